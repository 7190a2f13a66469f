#pragma once

#include "app/EditorScene.h"
#include "scenarios/Scenario.h"
#include "support/editor/FakeDevice.h"
#include "support/ui/User.h"

#include <gtest/gtest.h>

namespace ostrel::editor {

/// The whole editor in a shown window, on a fake device and an empty data folder. Controls are named as a screen
/// reader names them, and are scrolled to as needed.
class EditorTest : public testing::Test
{
protected:
    ~EditorTest() override;

    /// Starts the editor, after closing the one that runs. The settings stay, as they would on disk.
    void Start(EditorLayout layout = EditorLayout::Mobile, QSize size = {1280, 720});
    /// Starts the editor if need be, and goes from the Main Menu to the Overview of a new scenario.
    void NewScenario();

    QWidget& Control(const QString& name);
    void Click(const QString& name);
    void Enter(const QString& name, const QString& text) { user::Replace(Control(name), text); }
    void Choose(const QString& name, const QString& option) { user::Choose(Control(name), option); }
    /// Presses a button of the popup and waits for the work that this starts.
    void Answer(const QString& button);

    /// Through the page chooser.
    void OpenPage(const QString& name);
    void EnablePage(const QString& name);
    /// Through the edit menu.
    void Command(const QString& name);
    /// Waits until no popup with a spinning wheel is open.
    void AwaitWork();
    /// Also waits for the online list of the Load page, which is asked for once the folders have been read.
    void AwaitList();
    /// Whether the left column shows a spinning wheel in place of rows that are still to come.
    bool IsListWaiting() const;
    void OpenList();
    /// Starts the editor anew at the same size, and opens the scenario that was open from its card on the Load page.
    void RestartAndLoad(EditorLayout layout);

    QString Title() const;
    bool Shows(const QString& name) { return screen::Find(*editor, name) != nullptr; }
    Scenario& Open() const { return *editor->OpenScenario(); }
    /// A file of the open scenario's folder.
    QByteArray Saved(const QString& file) const;

    const std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
    std::unique_ptr<DudiveroDovorid> editor;
};

} // namespace ostrel::editor

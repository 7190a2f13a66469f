/*
 * Drives the editor by the names on its screen. Click, Answer and Command each end in AwaitWork,
 * so the next step meets a settled window, and longer steps such as OpenPage and RestartAndLoad
 * are chains of these. An editor must have been started, by Start or NewScenario, before any
 * control is sought.
 */
#include "support/editor/EditorTest.h"

#include "editor/native/NativeTools.h"
#include "foundation/tasks/AsyncTools.h"
#include "scenarios/attributes/DisplayAttributes.h"
#include "support/Files.h"

#include <QApplication>
#include <QTest>

namespace ostrel::editor {

EditorTest::~EditorTest()
{
    // Workers finish while the editor still exists, so none of them outlasts it.
    AsyncTools::WaitForWorkers();
    editor.reset();
    screen::Settle();
}

void EditorTest::Start(EditorLayout layout, QSize size)
{
    if (!editor)
        Theme::Apply(*qApp);
    // Without this the old editor would live on until the new one had been built, since assignment
    // destroys it last.
    editor.reset();
    NativeTools::Install(device);

    editor = CreateEditorScene(layout);
    editor->resize(size);
    editor->show();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    screen::Settle();
}

void EditorTest::NewScenario()
{
    if (!editor)
        Start();
    Click("New Scenario");
    // The popup does not have to appear, so it is answered only when it offers the tutorial.
    if (screen::OpenPopup().buttons.contains("Tutorial"))
        Answer("Continue");
}

QWidget& EditorTest::Control(const QString& name)
{
    QWidget* control = user::ScrollTo(*editor, name);
    // A reference cannot be null, so a missing name ends the test here.
    if (!control)
        throw std::runtime_error("Nothing on screen is named " + name.toStdString());
    return *control;
}

void EditorTest::Click(const QString& name)
{
    user::Click(Control(name));
    AwaitWork();
}

void EditorTest::Answer(const QString& button)
{
    user::Answer(button);
    AwaitWork();
}

void EditorTest::OpenPage(const QString& name)
{
    Click("Pages");
    Click(name);
}

void EditorTest::EnablePage(const QString& name)
{
    OpenPage(name);
    Click("Enable Editor");
}

void EditorTest::Command(const QString& name)
{
    Click("Menu");
    user::Click(*editor->findChild<QWidget*>("EditMenu"), name);
    AwaitWork();
}

void EditorTest::AwaitWork()
{
    // In milliseconds, so two minutes.
    constexpr int patience = 120'000;
    ASSERT_TRUE(QTest::qWaitFor([] { return !screen::OpenPopup().isBusy; }, patience));
    AsyncTools::WaitForWorkers();
    screen::Settle();
}

void EditorTest::AwaitList()
{
    AwaitWork();
    constexpr int patience = 120'000;
    ASSERT_TRUE(QTest::qWaitFor([this] { return !IsListWaiting(); }, patience));
    AwaitWork();
}

bool EditorTest::IsListWaiting() const
{
    // Rows are read from index 0 until one is missing.
    for (int index = 0; const auto row = editor->left->GetAttribute(index); ++index)
        if (row->bundle->MetaAs<SpinnerAttribute>())
            return true;
    return false;
}

void EditorTest::OpenList()
{
    Click("Load & Publish");
    AwaitList();
}

void EditorTest::RestartAndLoad(EditorLayout layout)
{
    // Both are copied before Start destroys the editor that holds the scenario.
    const QString title = Open().meta.title;
    const QString folder = Open().GetDirectory();
    Start(layout, editor->size());
    OpenList();
    Click(title);
    Click("Load");
    ASSERT_TRUE(editor->OpenScenario());
    // Titles can repeat, so the folder shows that the same scenario was opened.
    ASSERT_EQ(Open().GetDirectory(), folder);
}

QString EditorTest::Title() const
{
    return editor->topBar->labTitle->label->Text();
}

QByteArray EditorTest::Saved(const QString& file) const
{
    return ReadFile(Open().GetDirectory() + '/' + file);
}

} // namespace ostrel::editor

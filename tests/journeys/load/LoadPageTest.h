#pragma once

#include "online/PublishItem.h"
#include "scenarios/ScenarioSaver.h"
#include "scenarios/rows/ScenarioAttribute.h"
#include "support/editor/EditorTest.h"
#include "support/online/Archives.h"
#include "support/online/Await.h"

#include <QApplication>
#include <QDir>

namespace ostrel::editor {

/// The editor, with what it takes to fill the list of scenarios and to read it.
class LoadPageTest : public EditorTest
{
protected:
    /// What a save leaves behind when it is killed.
    static constexpr const char* leftover = ".0123456789abcdef0123456789abcdef.tmp";

    static QString Root() { return ScenarioSaver::GetScenarioSaveRoot(); }
    static QStringList Folders()
    {
        return QDir(Root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    /// Saves a scenario in a folder that is named like it. The editor must have been started.
    static ScenarioPtr Store(const QString& title)
    {
        const ScenarioPtr scenario = Scenario::CreateNew(title);
        scenario->meta.title = title;
        const auto errors =
            Await<std::vector<Error>>([&](auto done) { ScenarioSaver(scenario).Save(scenario->path, qApp, done); });
        EXPECT_TRUE(errors.empty());
        return scenario;
    }

    static void MarkPublished(const Scenario& scenario, const QString& id, std::optional<qint64> ticks = {})
    {
        ASSERT_EQ(PublishItem::SaveLocalItem(
                      scenario.path,
                      {{}, id, true, PublishItem::Visibility::Public, ticks.value_or(scenario.meta.ticksLastSaved)}),
                  Error::none);
    }

    void BackToList()
    {
        Click("Back");
        AwaitList();
    }

    /// Presses a button of a scenario's panel and confirms.
    void Confirm(const QString& command)
    {
        Click(command);
        Answer("Confirm");
        AwaitList();
    }

    /// The titles of all cards, from the top down; none while the list is hidden.
    QStringList Cards() const
    {
        QStringList titles;
        for (int index = 0; const auto row = editor->left->GetAttribute(index); ++index)
            if (editor->left->isVisible() && row->bundle->MetaAs<ScenarioAttribute>())
                titles.append(row->bundle->meta->title);
        return titles;
    }

    std::string TextOf(QWidget& root) const { return screen::Texts(root).join('|').toStdString(); }
    std::string Text() const { return TextOf(*editor); }
};

} // namespace ostrel::editor

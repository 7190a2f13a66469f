/*
 * Drives the editor in several languages and looks for texts that are cut off or still in English.
 * The language is chosen through the settings page, as a user would do it, except where name
 * lengths are measured straight from the translation table. After a switch, controls are looked up
 * by their translated labels, so the order of choosing and clicking matters. Other tests cover
 * relabelling an open page, the labels of Qt's file dialog, and a choice that cannot be written to
 * disk.
 */
#include "foundation/localisation/Locale.h"
#include "foundation/services/FoundationServices.h"
#include "platform/system/Application.h"
#include "support/editor/EditorTest.h"
#include "ui/toolkit/ScrollSurface.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace ostrel::editor {
namespace {

using testing::IsEmpty;

class LanguagesTest : public EditorTest
{
protected:
    void OpenScenarioWithEveryEditor()
    {
        NewScenario();
        Click("Editor Mode");
        // The assertion ends only this helper when it fails, and it needs a function that returns
        // void.
        ASSERT_EQ(Open().meta.variableLevel, VariableLevel::Advanced);
        Open().overview.scenario_governor_selection = sources::Governor::Type::General;
        Open().overview.scenario_map_selection = sources::Map::Type::HERAT;
        for (const char* page : {"Civilian Editor", "Military Editor", "Insurgent Editor", "Region Editor",
                                 "Zone Editor", "Initiative Editor"})
            EnablePage(page);
    }

    /// The texts that are cut off, and those that stand in English although the table translates them.
    QStringList FaultyTexts()
    {
        // Layout and pending changes must come to rest first, or texts would be measured at sizes
        // they do not keep.
        screen::Settle();
        QStringList faulty = screen::CutOffTexts(*editor);
        // A shown text that the table would still change is an untranslated key. Texts with a
        // brace are passed over, since they may be patterns with places to fill.
        for (const QString& text : screen::Texts(*editor))
            if (!text.contains(u'{') && Locale::Text(text) != text)
                faulty.append(text);
        return faulty;
    }

    QStringList FaultyTextsOfWholePage()
    {
        // The first reading covers the page as it opened; the loop adds what scrolling reveals. A
        // column 300 high with a maximum position of 500 takes two steps, to 300 and then to its
        // end. A text seen at several positions may be listed more than once, which does not
        // matter to a check for emptiness.
        QStringList faulty = FaultyTexts();
        for (ScrollSurface* column : editor->findChildren<ScrollSurface*>()) {
            while (column->isVisible() && column->ScrollPosition() < column->MaxScrollPosition()) {
                column->SetScrollPosition(column->ScrollPosition() + column->height());
                faulty += FaultyTexts();
            }
        }
        return faulty;
    }
};

class PagesInLanguage : public LanguagesTest, public testing::WithParamInterface<std::string>
{};

TEST_P(PagesInLanguage, AreTranslatedAndFitTheSmallestWindow)
{
    Start(EditorLayout::Mobile, {844, 390});
    OpenScenarioWithEveryEditor();
    // The labels are still English at this point, because the language is switched by the choice
    // that follows.
    Command("Settings");
    Choose("Language Select", Locale::FindLanguageByIdent(QString::fromStdString(GetParam()))->localizedname);

    for (Lab* page : editor->labs->GetAllLabs()) {
        editor->ShowLab(page);
        AwaitWork();
        // The object name tells which page failed, as one test walks through all of them.
        EXPECT_THAT(FaultyTextsOfWholePage(), IsEmpty()) << page->objectName().toStdString();
    }

    editor->ShowLab(editor->labs->zoneLab);
    // From here on the button carries its translated label, so the English word would not find it.
    Click(Locale::Text("Edit"));
    EXPECT_THAT(FaultyTextsOfWholePage(), IsEmpty()) << "The form of a zone";

    editor->ShowLab(editor->labs->initiativeLab);
    Click(Locale::Text("Hex {0}", 30));
    Click(Locale::Text("Edit"));
    EXPECT_THAT(FaultyTextsOfWholePage(), IsEmpty()) << "The form of an initiative";
}

// The parameter serves as the test's suffix, so a failure names its language code instead of a
// number.
INSTANTIATE_TEST_SUITE_P(, PagesInLanguage, testing::Values("de", "ru", "ja"),
                         [](const auto& language) { return language.param; });

TEST_F(LanguagesTest, ChoosingALanguageRelabelsThePageAtOnce)
{
    Start();
    Click("Settings");
    Choose("Language Select", "Deutsch");

    // The settings page is still open, so these texts show that it was relabelled in place.
    EXPECT_TRUE(Shows("Soundeffekte"));
    EXPECT_TRUE(Shows("Zurück"));
    EXPECT_THAT(FaultyTexts(), IsEmpty());
}

TEST_F(LanguagesTest, TheFileDialogSpeaksTheChosenLanguageAfterEverySwitch)
{
    /// What a new file dialog shows on its "Look in" label and its cancel button.
    const auto dialogTexts = [] {
        // A new dialog is built on each call, so its labels come from the translation in force at
        // that moment.
        QFileDialog dialog;
        // Only Qt's own dialog has child widgets to search; a native one would offer no label or
        // button to read.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        const auto* cancel = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
        return QStringList{dialog.findChild<QLabel*>("lookInLabel")->text(), cancel->text()};
    };
    Start();
    Click("Settings");
    for (const auto& [language, texts] : {std::pair{"Deutsch", QStringList{"Suchen in:", "Abbrechen"}},
                                          std::pair{"日本語", QStringList{"アドレス:", "キャンセル"}},
                                          std::pair{"English", QStringList{"Look in:", "Cancel"}}}) {
        // The page already speaks the language of the previous pass, so both the selector and the
        // entry are looked up through the current translation. Ending with English shows that
        // switching back works too.
        Choose(Locale::Text("Language Select"), Locale::Text(language));
        EXPECT_EQ(dialogTexts(), texts) << language;
    }
}

TEST_F(LanguagesTest, AChoiceThatCannotBeStoredAppliesAndSaysSo)
{
    Start();
    // A folder where the file belongs makes every write of it fail, whoever runs the test.
    const QString file = QDir(Application::PersistentDataPath()).filePath("gamesettings.bin");
    // A file left by an earlier run would stop the folder of the same name from being made.
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
    Click("Settings");
    Choose("Language Select", "Deutsch");

    // The message may come some time after the choice, so events are processed while waiting. Its
    // German title shows that the new language was already in force when saving failed.
    EXPECT_TRUE(QTest::qWaitFor([] { return screen::OpenPopup().title == "Einstellungen nicht gespeichert"; }));
    EXPECT_THAT(screen::OpenPopup().description.toStdString(), testing::HasSubstr("gamesettings.bin"));
    EXPECT_TRUE(Shows("Soundeffekte"));
}

TEST_F(LanguagesTest, TranslationsThatFillANameFieldFitIt)
{
    constexpr int longestName = 25;
    QStringList names{"Untitled Scenario"};
    // The governor object is declared inside the loop header so that it outlives the iteration
    // over its options.
    for (const sources::Governor governors; const DataOption& governor : governors.GetDataOptions())
        names.append(governor.title);

    Start();
    for (const Language* language : FoundationServices::sharedInstance().GetAvailableLanguages()) {
        // Switching directly is enough here, since only the length of the translations counts and
        // no page is read.
        Locale::SwitchLanguage(*language);
        for (const QString& name : names)
            EXPECT_LE(Locale::Text(name).size(), longestName) << Locale::Text(name).toStdString();
    }
}

} // namespace
} // namespace ostrel::editor

/*
 * Runs the editor against a `device` whose fields decide what the screen shows, and tries
 * DesktopDevice and Options on their own. The window tests set fields on `device`, call Start(),
 * click by visible text, and read geometry, texts or the open popup. Calling Start() a second time
 * lets one test compare two devices or layouts. The DesktopDevice tests launch real commands on
 * real paths or read the text returned when no command is set.
 */
#include "support/editor/EditorTest.h"

#include "editor/native/DesktopDevice.h"
#include "editor/settings/GameSettings.h"
#include "foundation/io/FileStreamStrategy.h"
#include "foundation/localisation/Locale.h"
#include "platform/system/Application.h"
#include "support/Files.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

namespace ostrel::editor {
namespace {

using OnADevice = EditorTest;

TEST_F(OnADevice, ACutOutInsetsBothSidesUntilTheSettingIsSwitchedOff)
{
    // Only the left side is cut out, yet the bar gives up 90 px on both sides to stay centred:
    // 1280 - 180 leaves 1100.
    device->cutout = Insets{.left = 90};
    Start();
    EXPECT_EQ(editor->topBar->geometry().left(), 90);
    EXPECT_EQ(editor->topBar->width(), 1280 - 2 * 90);

    Click("Settings");
    Click("Safe Areas");
    Click("Sound Effects");
    EXPECT_EQ(editor->topBar->width(), 1280);

    // Each poll opens the file anew, so this sees what reached the disk and not what the editor
    // holds in memory. Both switches must be off in the same read.
    EXPECT_TRUE(QTest::qWaitFor([] {
        const GameSettings stored(
            std::make_unique<FileStreamStrategy>("gamesettings.bin", Application::PersistentDataPath()));
        return !stored.useSafeArea && !stored.audio.UIVol;
    }));
}

TEST_F(OnADevice, TheMainMenuOffersTheGameOrOpensIt)
{
    Start();
    Click("Get Brask Inc.");
    EXPECT_EQ(screen::OpenPopup().buttons, QStringList{"Get it Now!"});
    EXPECT_THAT(device->startedPrograms, testing::IsEmpty());

    // The menu has to be built again to see the game. The list is compared whole, so a program
    // started twice would fail too.
    device->game = LaunchIntent{"game"};
    Start();
    Click("Open Brask Inc.");
    EXPECT_EQ(device->startedPrograms, QStringList{"game"});
}

TEST_F(OnADevice, TheInformationPageNamesVersionAndBuild)
{
    // Even when the build number cannot be read, the title must show a number and not the error
    // text.
    device->build = Error("No such method");
    Start();
    Click("Information");
    EXPECT_EQ(Title(), "Information (" + Application::Version() + ") (1993)");
}

TEST_F(OnADevice, TheInformationPageOfEachLayoutLeadsToItsLegalTexts)
{
    Start(EditorLayout::Mobile);
    Click("Information");
    EXPECT_TRUE(Shows("Legal"));
    EXPECT_TRUE(Shows("Rate App"));
    EXPECT_FALSE(Shows("Licensing"));

    Start(EditorLayout::Desktop);
    Click("Information");
    EXPECT_FALSE(Shows("Rate App"));
    for (const char* text : {"T's & C's", "Privacy Policy"})
        EXPECT_TRUE(Shows(text)) << text;
    Click("Licensing");
    EXPECT_EQ(screen::OpenPopup().title, "Licensing");
    EXPECT_THAT(screen::OpenPopup().description.toStdString(), testing::HasSubstr("Qt: GNU LGPL 3"));
    Answer("Close");
    EXPECT_FALSE(screen::OpenPopup());
}

TEST_F(OnADevice, AWindowThatIsTooSmallSaysSo)
{
    const auto notice = testing::Contains("This window is too small. Please make it larger.");
    // The width is one pixel short of 640 while the height is ample. The notice goes at 640 x 360,
    // although the window gets lower, so it was the width that set it off.
    Start(EditorLayout::Mobile, {639, 400});
    EXPECT_THAT(screen::Texts(*editor), notice);
    editor->resize(640, 360);
    screen::Settle();
    EXPECT_THAT(screen::Texts(*editor), testing::Not(notice));
}

TEST(DesktopDevice, HandsTheArchiveToTheGameCommandWithoutAShell)
{
    const QTemporaryDir folder;
    // A shell would split this name at the space and the semicolon and run what is in the
    // brackets. The file appears under this exact name only if the path arrives as one argument.
    const QString archive = folder.filePath("a b; $(c)");
    // The command itself is split, so `-m` reaches touch as an option ahead of the archive. An
    // empty text means there is nothing to tell the user.
    EXPECT_EQ(DesktopDevice("touch -m").LaunchScenario({}, archive).GetValue(), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(archive); }));

    EXPECT_TRUE(DesktopDevice({}).LaunchScenario({}, archive).GetValue().endsWith(archive));
    EXPECT_TRUE(DesktopDevice(folder.filePath("missing")).LaunchScenario({}, archive).HasError());
}

TEST_F(OnADevice, TheOptionThatSetsUpAGameIsNeverBrokenAcrossLines)
{
    // The editor sets the font that popups use.
    Start();
    /// Where each line of the text ends when it is wrapped at `width` as a popup wraps it.
    const auto lineEnds = [](const QString& text, int width) {
        QTextLayout layout(text, QApplication::font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        std::vector<int> ends;
        // The width must be set before the length is read, because it decides how many characters
        // the line takes. Each end is exclusive, the index at which the next line starts.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ends.push_back(line.textStart() + line.textLength());
        }
        layout.endLayout();
        return ends;
    };
    for (const char* language : {"en", "de", "ja"}) {
        Locale::SwitchLanguage(*Locale::FindLanguageByIdent(language));
        const QString shown = DesktopDevice({}).LaunchScenario({}, "/tmp/test.zip").GetValue();
        // The match begins at the second of the two leading hyphens, so one less is where the
        // option starts. `\W` also accepts hyphens other than the ASCII one. Without a match the
        // result is -2, which the assertion catches.
        const qsizetype option = shown.indexOf(QRegularExpression("\\Wgame\\Wcommand")) - 1;
        ASSERT_GE(option, 0) << language;
        // The option is 14 characters long. If it starts at 40, a line may end at 40 or 54, but an
        // end from 41 to 53 would cut it.
        for (int width = 200; width <= 600; width += 7)
            for (const int end : lineEnds(shown, width))
                EXPECT_FALSE(end > option && end < option + 14) << language << " at " << width << " px";
        // Without its letters the option leaves two leading hyphens and the one between the words.
        const QString hyphens = shown.mid(option, 14).remove(QRegularExpression("[a-z]"));
        ASSERT_EQ(hyphens.size(), 3) << language;
        for (const QChar hyphen : hyphens)
            EXPECT_TRUE(QFontMetrics(QApplication::font()).inFontUcs4(hyphen.unicode())) << language;
    }
    Locale::SwitchLanguage(Locale::EN);
}

TEST(Options, ComeFromTheCommandLineThenTheEnvironmentAndAreChecked)
{
    qputenv("SCENARIO_CREATOR_LAYOUT", "desktop");
    qputenv("SCENARIO_CREATOR_SIZE", "900x500");
    // The size is given in both places and the command line wins; the layout stands only in the
    // environment and still counts.
    const Options options = Options::Parse({"editor", "--size", "844x390"}).GetValue();
    EXPECT_EQ(options.layout, EditorLayout::Desktop);
    EXPECT_EQ(options.size, QSize(844, 390));

    for (const char* wrong : {"--size=big", "--layout=round", "--colour", "stray"})
        EXPECT_TRUE(Options::Parse({"editor", wrong}).HasError()) << wrong;
}

} // namespace
} // namespace ostrel::editor

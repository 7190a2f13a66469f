#include "support/editor/EditorTest.h"

#include "editor/native/DesktopDevice.h"
#include "editor/settings/GameSettings.h"
#include "foundation/io/FileStreamStrategy.h"
#include "platform/system/Application.h"
#include "support/Files.h"

#include <QTemporaryDir>
#include <QTest>

namespace ostrel::editor {
namespace {

using OnADevice = EditorTest;

TEST_F(OnADevice, ACutOutInsetsBothSidesUntilTheSettingIsSwitchedOff)
{
    device->cutout = Insets{.left = 90};
    Start();
    EXPECT_EQ(editor->topBar->geometry().left(), 90);
    EXPECT_EQ(editor->topBar->width(), 1280 - 2 * 90);

    Click("Settings");
    Click("Safe Areas");
    Click("Sound Effects");
    EXPECT_EQ(editor->topBar->width(), 1280);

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

    device->game = LaunchIntent{"game"};
    Start();
    Click("Open Brask Inc.");
    EXPECT_EQ(device->startedPrograms, QStringList{"game"});
}

TEST_F(OnADevice, TheInformationPageNamesVersionAndBuild)
{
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
    Start(EditorLayout::Mobile, {639, 400});
    EXPECT_THAT(screen::Texts(*editor), notice);
    editor->resize(640, 360);
    screen::Settle();
    EXPECT_THAT(screen::Texts(*editor), testing::Not(notice));
}

TEST(DesktopDevice, HandsTheArchiveToTheGameCommandWithoutAShell)
{
    const QTemporaryDir folder;
    const QString archive = folder.filePath("a b; $(c)");
    EXPECT_EQ(DesktopDevice("touch -m").LaunchScenario({}, archive).GetValue(), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(archive); }));

    EXPECT_TRUE(DesktopDevice({}).LaunchScenario({}, archive).GetValue().endsWith(archive));
    EXPECT_TRUE(DesktopDevice(folder.filePath("missing")).LaunchScenario({}, archive).HasError());
}

TEST(Options, ComeFromTheCommandLineThenTheEnvironmentAndAreChecked)
{
    qputenv("SCENARIO_CREATOR_LAYOUT", "desktop");
    qputenv("SCENARIO_CREATOR_SIZE", "900x500");
    const Options options = Options::Parse({"editor", "--size", "844x390"}).GetValue();
    EXPECT_EQ(options.layout, EditorLayout::Desktop);
    EXPECT_EQ(options.size, QSize(844, 390));

    for (const char* wrong : {"--size=big", "--layout=round", "--colour", "stray"})
        EXPECT_TRUE(Options::Parse({"editor", wrong}).HasError()) << wrong;
}

} // namespace
} // namespace ostrel::editor

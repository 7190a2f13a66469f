/*
 * Checks the rules by which a scenario derives paths, image names and other values from its meta
 * record, mostly without saving anything. Tests that need files build a small root in a
 * QTemporaryDir and pass it to the constructor, so that relative folder names resolve inside it.
 * Messages on the console count as results too: a ConsoleCapture is created before the calls whose
 * output is examined.
 */
#include "scenarios/Scenario.h"

#include "platform/system/Application.h"
#include "scenarios/attributes/AttributeBundleGenerator.h"
#include "support/ConsoleCapture.h"
#include "support/Files.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace ostrel {
namespace {

TEST(Scenario, ItsFolderFollowsFromTheMetaRecord)
{
    EXPECT_EQ(Scenario(MetaVariables("one")).path, Application::PersistentDataPath() + "/custom_scenarios/one");
    EXPECT_EQ(Scenario(MetaVariables("one"), "/root").GetImagesDirectory(), "/root/one/images");
    // An absolute folder name wins over the root that is passed.
    EXPECT_EQ(Scenario(MetaVariables("/full/one"), "/root").path, "/full/one");

    MetaVariables official("official/genie");
    official.officialScenario = MetaVariables::OfficialScenario::Genie;
    official.ticksLastSaved = 5;
    // The copy takes over the official mark and the save time of 5 but has a folder of its own.
    // Its path therefore stays relative in spite of the root, and it does not count as never
    // saved.
    const Scenario copy(MetaVariables(official, "official/copy"), "/root");
    EXPECT_EQ(copy.path, "official/copy");
    EXPECT_FALSE(copy.HasNeverBeenSaved());
    // Of "a/b.png" only the base name "b" is left, without folder or extension.
    EXPECT_EQ(Scenario::GetOfficialScenarioPreviewFilepath(copy.path, "a/b.png"), "official/copy/images/b");
}

TEST(Scenario, ItsTemporaryCopyLiesInsideTheCacheWhateverItsFolderIsCalled)
{
    const QTemporaryDir cache;
    Application::SetTemporaryCachePath(cache.path());
    const QString copies = cache.filePath("scenarios");
    // Only the last part of the folder name is used, and a slash at the end does not matter. ".."
    // would lead out of the cache and "/" has no last part, so both fall back to "scenario".
    const std::pair<QString, QString> cases[]{
        {"scenario_1", "scenario_1"},
        {"/home/me/custom_scenarios/ridge", "ridge"},
        {"/home/me/ridge/", "ridge"},
        {"..", "scenario"},
        {"/", "scenario"},
    };
    for (const auto& [folder, copy] : cases)
        EXPECT_EQ(Scenario(MetaVariables(folder)).GetTemporarySaveDirectoryAndroid(), copies + "/" + copy)
            << folder.toStdString();
}

TEST(Scenario, EveryControlHasHelpAndAnInitialValueThatFitsItsField)
{
    const auto scenario = Scenario::CreateNew("new");
    // The lists of a new scenario are empty. One record of each kind lets the loop below reach the
    // fields of perks, zones, techs and actions as well.
    scenario->overview.perks.push_back(std::make_shared<PerkVariables>());
    scenario->zone.zones.push_back(std::make_shared<ZoneVariables>());
    scenario->initiative.techs.push_back(std::make_shared<TechVariables>());
    scenario->initiative.actions.push_back(std::make_shared<ZoneActionVariables>());

    const ConsoleCapture console;
    for (const RecordRef& record : scenario->GetAllRecords()) {
        AttributeBundleGenerator::Extract(record.Fields());
        AttributeBundleGenerator::AssignInitialValues(record);
    }
    EXPECT_THAT(console.Lines().filter(QRegularExpression("Wrong constructor|initial")), testing::IsEmpty());
    EXPECT_EQ(scenario->zone.GetZoneVariables(0).value()->initial_population, 100);
    // With one zone in the list only index 0 is valid; -1 and 1 give an error instead of reading
    // beyond the list.
    EXPECT_FALSE(scenario->zone.GetZoneVariables(-1).HasValue());
    EXPECT_FALSE(scenario->zone.GetZoneVariables(1).HasValue());
}

TEST(Scenario, TellsItsOwnImagesFromBuiltInOnes)
{
    // The extension decides, in upper or lower case. "png" alone has no dot and so counts as a
    // built-in name.
    for (const char* name : {"a.PNG", "a.jpg", "folder/a.jpeg"})
        EXPECT_TRUE(Scenario::IsCustomImage(name)) << name;
    for (const char* name : {"", "icons/help", "png"})
        EXPECT_FALSE(Scenario::IsCustomImage(name)) << name;
    // An image of the scenario's own loses its folder and takes the suffix before the last dot. A
    // built-in name keeps its folder and takes the suffix at the end.
    EXPECT_EQ(Scenario::AddSuffix("any/my.pic.png", "_off"), "my.pic_off.png");
    EXPECT_EQ(Scenario::AddSuffix("icons/pic", "_off"), "icons/pic_off");
}

TEST(Scenario, NoImageNameLeadsOutOfTheImagesFolder)
{
    const QTemporaryDir root;
    const Scenario scenario(MetaVariables("one"), root.path());
    // The files outside the images folder really exist, so an empty result below comes from the
    // place a name leads to and not from a missing file.
    WriteFile(root.filePath("one/images/mine.png"), "mine");
    WriteFile(root.filePath("secret.png"), "secret");
    WriteFile(root.filePath("secret"), "secret");
    // Makes link/secret.png look like a path inside the images folder although it ends in the
    // root, so comparing the text of the path is not enough.
    ASSERT_TRUE(QFile::link(root.path(), root.filePath("one/images/link")));

    EXPECT_EQ(scenario.ResolveImage("mine.png"), root.filePath("one/images/mine.png"));
    EXPECT_EQ(scenario.ResolveImage("icons/help"), "icons/help");
    // Traced from one/images, "a/../../../secret.png" goes into a, back to images, then up to one
    // and to the root. Backslashes and absolute paths, with or without an extension, are refused
    // as well.
    for (const QString& name : QStringList{"../../secret.png", "a/../../../secret.png", "link/secret.png",
                                           "..\\..\\secret.png", root.filePath("secret.png"), root.filePath("secret")})
        EXPECT_EQ(scenario.ResolveImage(name), "") << name.toStdString();
}

TEST(Scenario, EncodesItsEnabledPages)
{
    Scenario scenario(MetaVariables("one"));
    scenario.meta.hasMilitaryLab = scenario.meta.hasZoneLab = true;
    // Every page has a fixed position, and a disabled one leaves a space there: M stands second
    // and Z fourth of six.
    EXPECT_EQ(scenario.GetLabsEnabledEncodedAsString(), " M Z  ");
}

TEST(Scenario, ChecksAScriptAgainstItsKeyedSum)
{
    const QTemporaryDir root;
    const Scenario scenario(MetaVariables("one"), root.path());
    WriteFile(root.filePath("one/events.lua"), "The quick brown fox jumps over the lazy dog");
    // The key comes from the environment and has to be set before the first check.
    qputenv("SCENARIO_CREATOR_CHECKSUM_KEY", "key");

    const ConsoleCapture console;
    EXPECT_TRUE(scenario.ValidateChecksum({"/events.lua", "80070713463e7749b90c2dc24911e275"}));
    // The same sum in capitals is refused, so the comparison depends on case.
    EXPECT_FALSE(scenario.ValidateChecksum({"/events.lua", "80070713463E7749B90C2DC24911E275"}));
    // Without its leading slash the name does not lead to the file. This is the one call that
    // reports a file as not found.
    EXPECT_FALSE(scenario.ValidateChecksum({"events.lua", "80070713463e7749b90c2dc24911e275"}));
    EXPECT_EQ(console.Count("File not found: "), 1);
}

} // namespace
} // namespace ostrel

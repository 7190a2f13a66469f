/*
 * Drives the zone page through editing, saving, restarting and changing regions, in both layouts.
 * The tests compare three views of the same zones: the map widgets, the open scenario and the
 * saved JSON. Zones belong to a position on the map, so an index taken before a rename or restart
 * still finds the same zone afterwards.
 */
#include "support/editor/ZonePageTest.h"

#include "editor/uiwidgets/minimap/ZoneIcons.h"
#include "ui/toolkit/UiMeshRenderer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ostrel::editor {
namespace {

using testing::Contains;
using testing::ElementsAre;

QStringList NamesOf(const std::vector<Sprite>& sprites)
{
    QStringList names;
    std::ranges::transform(sprites, std::back_inserter(names), &Sprite::Name);
    return names;
}

struct ZoneJourney : ZonePageTest, testing::WithParamInterface<EditorLayout>
{
    void SetUp() override { Start(GetParam()); }

    // The assertion ends only this helper when it fails; the calling test goes on.
    void Save()
    {
        Command("Save");
        ASSERT_FALSE(editor->HasUnsavedChanges());
    }

    // Hides the inherited method of the same name, which therefore has to be called with its class
    // name.
    void RestartAndLoad() { EditorTest::RestartAndLoad(GetParam()); }

    // Text that does not parse as JSON gives an empty array here, not an error.
    QJsonArray SavedZones() const { return QJsonDocument::fromJson(Saved("zones.json"))["zones"].toArray(); }
};

TEST_P(ZoneJourney, AnEditedZoneShowsOnTheMapAndComesBackAfterARestart)
{
    NewScenario();
    EnablePage("Zone Editor");
    // The page needs a region first. The popup leads to where one is chosen, and only the second
    // attempt opens the page.
    EXPECT_EQ(screen::OpenPopup().title, "Lab Unavailable");
    Answer("Configure");
    ChooseRegion("Azure Dam");
    EnablePage("Zone Editor");

    user::Tap(Control("Spillway"));
    // Kept because the zone's name, by which it was found, is about to change.
    const int index = SelectedIndex();
    // Cuts the title at the first " (" and compares the part before it.
    EXPECT_EQ(Title().section(" (", 0, 0), GetParam() == EditorLayout::Mobile ? "Spillway" : "Zone Editor");

    Click("Edit");
    Enter("Zone Name", "Red Spillway");
    Choose("Initial Control", "Insurgents");
    Enter("Number of People", "4321");
    EXPECT_TRUE(Control("Government Supporters Modifier").accessibleDescription().endsWith("[0.00 to 0.0024]"));
    for (const char* structure : {"Embassy", "Blockade", "Minefield", "Tunnel"})
        Click(structure);
    Click("Back");

    // Looks up each widget when called, so the same checks serve before saving and after the
    // restart. The next zone is included to show that the edits touched one zone only.
    const auto expectTheEditsOnTheMap = [&] {
        EXPECT_EQ(&Control("Red Spillway"), &Zone(index));
        EXPECT_EQ(Zone(index).controlMesh->GetColor(), WidgetMinimapZone::colorBraskControl);
        EXPECT_TRUE(Zone(index).iconsRoot->isVisible());
        EXPECT_THAT(NamesOf(Zone(index).iconsRoot->TopIcons()), ElementsAre("vip_icon", "minefield", "tunnel"));
        EXPECT_THAT(NamesOf(Zone(index).iconsRoot->BottomIcons()), ElementsAre("blockade"));
        EXPECT_EQ(Zone(index + 1).controlMesh->GetColor().a, 0);
        EXPECT_FALSE(Zone(index + 1).iconsRoot->isVisible());
    };
    expectTheEditsOnTheMap();

    Save();
    const QJsonArray zones = SavedZones();
    ASSERT_EQ(zones.size(), std::ssize(Minimap().Zones()));
    const QJsonObject edited = zones[index].toObject();
    EXPECT_EQ(edited.size(), 32);
    EXPECT_EQ(edited["real_zone_name"].toString(), "Red Spillway");
    EXPECT_EQ(edited["zone_control"].toInt(), 2);
    EXPECT_EQ(edited["initial_population"].toInt(), 4321);
    EXPECT_TRUE(edited["has_vip"].toBool());
    EXPECT_EQ(zones[0]["real_zone_name"].toString(), "Lazhvard");
    EXPECT_GE(zones[0]["initial_population"].toInt(), 2000);

    RestartAndLoad();
    OpenPage("Zone Editor");
    expectTheEditsOnTheMap();
    // Loading alone must not count as a change.
    EXPECT_FALSE(editor->HasUnsavedChanges());

    OpenPage("Scenario Overview");
    ChooseRegion("Black Caves");
    EnablePage("Zone Editor");
    // Another region replaces the zones, so their number has to match the new map and the first
    // has its name from there.
    EXPECT_EQ(Open().zone.zones.size(), Minimap().Zones().size());
    EXPECT_EQ(Open().zone.zones[0]->real_zone_name, "Siyahkar");
}

TEST_P(ZoneJourney, ZonesThatDoNotFitTheMapAreSavedAsTheyCame)
{
    OpenMapOf("Saffron Fields");
    for (const size_t count : {50, 3}) {
        SCOPED_TRACE(count);
        auto& zones = Open().zone.zones;
        // When the list grows, the added entries all point to one and the same new zone. The
        // reference is taken anew in each round, as the restart loads the scenario again.
        zones.resize(count, std::make_shared<ZoneVariables>());
        Save();
        const QByteArray stored = Saved("zones.json");

        RestartAndLoad();
        OpenPage("Zone Editor");
        user::Click(Zone(29));
        // The map has a zone 29 in both rounds, but only the list of 50 has data for it; with 3
        // there is nothing to edit.
        EXPECT_EQ(Control("Edit").isEnabled(), count > 29);
        Save();
        EXPECT_EQ(Saved("zones.json"), stored);
    }
}

TEST_P(ZoneJourney, WithoutARegionThePageSaysSoAndKeepsTheZones)
{
    OpenMapOf("Golden Sands");
    Save();
    const QJsonArray stored = SavedZones();

    // As another program may leave it: the page on, with the zones of a region that is no longer chosen.
    Open().overview.scenario_map_selection = sources::Map::Type::Any;
    // The first round sees the region vanish in the running editor. Its save stores that state, so
    // the second round meets it freshly loaded.
    for (int round = 0; round < 2; ++round) {
        OpenPage("Zone Editor");
        EXPECT_THAT(screen::Texts(*editor),
                    Contains("This Editor cannot be activated until a Region is chosen in Scenario Overview."));
        EXPECT_FALSE(Shows("Naftel"));
        Save();
        EXPECT_EQ(SavedZones(), stored);
        RestartAndLoad();
    }
}

TEST_P(ZoneJourney, ASecondScenarioShowsNothingOfTheFirst)
{
    OpenMapOf("Opium Trail");
    Click("Edit");
    Enter("Zone Name", "First");
    Choose("Initial Control", "Government");
    Click("Garrison");
    EXPECT_EQ(Zone(0).controlMesh->GetColor(), WidgetMinimapZone::colorGovControl);

    // The same region, but no zones yet.
    const auto second = Scenario::CreateNew("second");
    // Marks the page as enabled already, so OpenPage suffices below and no popup asks for a
    // region.
    second->meta.hasZoneLab = true;
    second->overview.scenario_map_selection = sources::Map::Type::OPIUM;
    editor->BeginEditing(second);
    OpenPage("Zone Editor");

    EXPECT_EQ(Zone(0).accessibleName(), "Koknarel");
    EXPECT_EQ(Zone(0).controlMesh->GetColor().a, 0);
    EXPECT_FALSE(Zone(0).iconsRoot->isVisible());
    Click("Edit");
    Click("Embassy");
    // Opening the page has filled the empty list, and the click has to land in this scenario and
    // not in the first. Without a zone there, at() would throw.
    EXPECT_TRUE(second->zone.zones.at(0)->has_vip);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ZoneJourney, testing::Values(EditorLayout::Mobile, EditorLayout::Desktop),
                         [](const auto& info) { return info.index == 0 ? "Mobile" : "Desktop"; });

} // namespace
} // namespace ostrel::editor

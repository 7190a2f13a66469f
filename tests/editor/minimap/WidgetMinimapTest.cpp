/*
 * Tests the minimap of the zone page: its proportions, the pulse of the selected zone, the
 * predicted picture size, and selection by touch and keyboard. Animation is stepped by hand, so a
 * test decides how many frames pass. Selection is observed through the page's title and index as
 * well as the zones themselves. The parameterised tests repeat touch and arrow-key selection on
 * ten regions, alternating between two window sizes.
 */
#include "support/editor/ZonePageTest.h"

#include "editor/labs/ZoneLab.h"
#include "editor/uiwidgets/minimap/ZoneIcons.h"
#include "scenarios/maps/MapScenarioData.h"
#include "support/ConsoleCapture.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/UiMeshRenderer.h"

namespace ostrel::editor {
namespace {

using testing::IsEmpty;

TEST(MinimapSize, KeepsTheMapBetweenItsAspectRatios)
{
    // A width of 1000 at the ratio 1.85 gives about 540.5. For 1200 by 600 the height stays at
    // 550, below the 558 that even the ratio 2.15 would ask for, so the available height limits
    // it.
    EXPECT_NEAR(WidgetMinimap::HeightIn({1000, 600}), 540.5, 0.1);
    EXPECT_EQ(WidgetMinimap::HeightIn({1200, 600}), 550);
    EXPECT_EQ(WidgetMinimap::HeightIn({0, 0}), 0);

    // At a height of 400 the width stays between 740 and 860, ratios of 1.85 and 2.15. A space of
    // 600 still gives 740, so the map can be wider than the room it was offered.
    EXPECT_EQ(WidgetMinimap::MapWidthIn({860, 400}), 860);
    EXPECT_EQ(WidgetMinimap::MapWidthIn({1000, 400}), 860);
    EXPECT_EQ(WidgetMinimap::MapWidthIn({600, 400}), 740);
}

using MinimapTest = ZonePageTest;

TEST_F(MinimapTest, OnlyTheSelectedZonePulsesAndNoMeshIsRebuilt)
{
    // With a manual clock the pulse moves only when a frame is stepped, which makes the brightness
    // repeatable.
    FrameClock::SetManual(true);
    OpenMapOf("Devil's Peak");
    const auto glowOf = [&](int index) { return Zone(index).selectionMesh->GetColor().a; };
    // A pulse may be dark at any single frame, so the highest opacity over a run of frames is
    // taken. The loop reads before it steps, so the current frame counts too.
    const auto brightestOver = [&](int frames, int index) {
        float brightest = 0;
        for (; frames > 0; --frames, FrameClock::Step())
            brightest = std::max(brightest, glowOf(index));
        return brightest;
    };
    EXPECT_NEAR(brightestOver(70, 0), 0.25, 0.01);

    // The mesh is remembered before the click and compared at the end, after a selection, a resize
    // and 140 frames. Animating may change its colour but must not replace it.
    const auto mesh = Zone(5).selectionMesh->sharedMesh();
    user::Click(Zone(5));
    EXPECT_TRUE(Zone(5).hasFocus());
    editor->resize(1000, 600);
    screen::Settle();
    EXPECT_NEAR(brightestOver(70, 5), 0.25, 0.01);
    EXPECT_EQ(brightestOver(70, 0), 0);
    EXPECT_EQ(Zone(5).selectionMesh->sharedMesh(), mesh);

    // Once the map is off the page nothing should ask for frames, so the clock has to come to a
    // stop.
    OpenPage("Scenario Overview");
    for (int frame = 0; frame < 60; ++frame)
        FrameClock::Step();
    EXPECT_FALSE(FrameClock::IsRunning());
}

TEST_F(MinimapTest, ForetellsTheSizeOfItsPictureOnThePage)
{
    OpenMapOf("Mountain Pass");
    for (const QSize window : {QSize(1280, 720), QSize(844, 390), QSize(1920, 1080), QSize(1000, 700)}) {
        SCOPED_TRACE(window.width());
        editor->resize(window);
        OpenPage("Scenario Overview");
        screen::Settle();
        // The prediction is made while another page is open, from the size of the left area alone.
        // Only afterwards is the map opened and its picture measured.
        const QSize predicted = WidgetMinimap::PicturePixelsOnPage(editor->left->size(), editor->devicePixelRatioF());
        OpenPage("Zone Editor");
        screen::Settle();
        const auto* picture = Minimap().findChild<Image*>();
        ASSERT_TRUE(picture);
        // The widget's size is in logical pixels, so it is multiplied by the device ratio before
        // it is compared with the prediction.
        EXPECT_EQ(predicted, picture->size() * picture->devicePixelRatioF());
    }
}

TEST_F(MinimapTest, TheKeyboardGoesToTheMapAndIntoAZoneAndBack)
{
    OpenMapOf("Mountain Pass");
    // The limit of 12 ends the search if the focus never reaches the map.
    for (int tabs = 0; tabs < 12 && !Zone(0).hasFocus(); ++tabs)
        user::Press(Qt::Key_Tab);
    user::Press(Qt::Key_Down);
    const int index = SelectedIndex();
    // Map positions grow upwards, so moving down leads to a smaller y.
    EXPECT_LT(Zone(index).Position().y, Zone(0).Position().y);

    // Tab leaves the map for the button, and going back must land on the same zone, because Return
    // then opens the form whose garrison setting is checked for that index.
    user::Press(Qt::Key_Tab);
    EXPECT_EQ(screen::Focused(), "Edit");
    user::Press(Qt::Key_Backtab, Qt::ShiftModifier);
    user::Press(Qt::Key_Return);
    Click("Garrison");
    EXPECT_TRUE(Open().zone.zones[index]->start_with_garrison);

    user::Press(Qt::Key_Escape);
    EXPECT_TRUE(Minimap().Selected()->hasFocus());
}

TEST_F(MinimapTest, AnUnknownIconIsLeftOut)
{
    OpenMapOf("Mountain Pass");
    const ConsoleCapture console;
    Zone(0).ToggleIcons({"icons/save", "zoneicons/tunnel"});
    EXPECT_EQ(Zone(0).iconsRoot->TopIcons().size(), 1u);
    EXPECT_EQ(console.Count(R"(Failed to set icon sprite, invalid zone icon "icons/save".)"), 1);
}

struct EveryMinimap : ZonePageTest, testing::WithParamInterface<int>
{
    void SetUp() override
    {
        // Odd parameters use the larger window and even ones the smaller, both in the mobile
        // layout.
        Start(EditorLayout::Mobile, GetParam() % 2 ? QSize(1280, 720) : QSize(844, 390));
        OpenMapOf(sources::Map().GetOption(region)->title);
    }

    // Set during construction, so it is ready when SetUp opens the map.
    const sources::Map::Type region = static_cast<sources::Map::Type>(GetParam());
};

TEST_P(EveryMinimap, ATouchInsideAZoneSelectsItAndNoOther)
{
    const auto map = ZoneLab::LoadMapData(region);
    QWidget& area = *Zone(0).parentWidget();
    // Zone 0 is selected when a map opens, so counting down leaves it for last and makes its tap a
    // real change of selection.
    for (int index = std::ssize(map->zones) - 1; index >= 0; --index) {
        // Just inside the border, where the bounding boxes of the neighbours reach.
        const SvgPolygon inner = map->zones[index].outline.ShrinkSlowAndAccurate(8);
        // The remainder varies the corner from zone to zone and keeps it in range: zone 7 with
        // five corners uses corner 2.
        const Vector2 point = inner.WorldCorner(index % inner.coordinates.size());
        // Outline points are measured from the centre of the picture with y upwards, widget points
        // from the top left with y downwards. A point a quarter of the picture right of and above
        // the centre lands at 0.75 of the width and 0.25 of the height.
        user::Tap(area, QPoint(qRound((0.5 + point.x / map->textureSize.x) * area.width()),
                               qRound((0.5 - point.y / map->textureSize.y) * area.height())));

        EXPECT_EQ(SelectedIndex(), index);
        EXPECT_EQ(std::ranges::count_if(Minimap().Zones(), &WidgetMinimapZone::IsSelected), 1);
        EXPECT_EQ(Title(), map->zones[index].real_zone_name);
        EXPECT_THAT(screen::CutOffTexts(*editor), IsEmpty());
    }
}

TEST_P(EveryMinimap, TheArrowKeysReachEveryZone)
{
    // A breadth-first search from zone 0. The list grows while it is walked, hence the index
    // instead of iterators, and it ends when no key leads to a new zone. Since no zone is entered
    // twice, its size can be compared with the number of zones.
    std::vector<int> reached{0};
    for (size_t next = 0; next < reached.size(); ++next)
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
            // The previous key may have moved the selection, so the starting zone is selected and
            // focused again before each key.
            Minimap().OnSelect(reached[next], WidgetMinimap::Sound::Silent);
            Minimap().Selected()->setFocus();
            user::Press(key);
            if (std::ranges::count(reached, SelectedIndex()) == 0)
                reached.push_back(SelectedIndex());
        }
    EXPECT_EQ(reached.size(), Minimap().Zones().size());
}

// The end of the range is excluded, so the parameters are 1 to 10.
INSTANTIATE_TEST_SUITE_P(Regions, EveryMinimap, testing::Range(1, 11));

} // namespace
} // namespace ostrel::editor

/*
 * Works the hex grid of the initiative editor by tap, key, drag and raw touch, then reads the
 * result from the tiles, the title, the offered buttons and the scenario. The fixture opens the
 * grid before each test. A test that changes an initiative directly through Tech() calls Reopen()
 * to bring the change on screen, and the drag tests call it so that the scenario counts as saved
 * beforehand. Tiles are addressed by hex index, and a tile without an initiative has a null Tech.
 */
#include "editor/uiwidgets/hex/HexTile.h"
#include "platform/frames/FrameClock.h"
#include "platform/scene/Scene.h"
#include "support/ConsoleCapture.h"
#include "support/editor/InitiativeTest.h"
#include "ui/toolkit/Dropdown.h"

#include <QTest>
#include <QWindow>

namespace ostrel::editor {
namespace {

using testing::ElementsAre;

// On the Civilian tab.
constexpr int meetings = 27;
constexpr int schools = 39;
constexpr int emptyHex = 0;
// Sides are counted from above, round by the left, so 3 is below and 5 the upper right. The
// opposite side is three away.
constexpr int upperRight = 5;

TEST(HexLayout, NeighboursGoRoundFromAboveAndEndWithTheGrid)
{
    constexpr std::optional<int> none;
    // Every side keeps its place in the list, with an empty entry where the grid ends. Hex 0 has
    // neighbours only on side 0, which is 11, and on side 5, which is 1.
    EXPECT_THAT(HexLayout::GetNeighbours(0), ElementsAre(11, none, none, none, none, 1));
    EXPECT_THAT(HexLayout::GetNeighbours(60), ElementsAre(none, none, 53, 54, none, none));
    EXPECT_THAT(HexLayout::GetNeighbours(47), ElementsAre(none, 56, 46, 36, 48, 57));
}

struct HexGrid : InitiativeTest
{
    HexGrid() { OpenGrid(); }

    /// Saves the scenario, and shows what a test has changed in it.
    void Reopen()
    {
        // After saving, an unsaved change can only come from what the test does next.
        Command("Save");
        editor->RefreshContent();
        screen::Settle();
    }

    // Inactive tiles are included, so a resting grid gives exactly numHexes. While one is dragged
    // there is one more, at the end.
    std::vector<HexTile*> Tiles() const { return Scene::FindBelow<HexTile>(*editor, Scene::Inactive::Include); }
};

TEST_F(HexGrid, TheSelectionDecidesTheTitleAndTheButtons)
{
    EXPECT_THAT(Offered(), ElementsAre());
    Click("Hex 0");
    EXPECT_EQ(Title(), "Empty Hex");
    EXPECT_THAT(Offered(), ElementsAre("New"));

    user::Tap(Hex(meetings));
    // Resizing lays the page out again, and the selection has to survive that.
    editor->resize(900, 500);
    EXPECT_THAT(Offered(), ElementsAre("Edit", "Duplicate", "Delete"));
    EXPECT_EQ(Title(), "Community Meetings");

    // Another tab drops the selection and puts its own initiatives on the same indices.
    Click("Military");
    EXPECT_TRUE(Title().startsWith("Initiative Editor ("));
    EXPECT_THAT(Offered(), ElementsAre());
    EXPECT_EQ(NameOn(meetings), "Watchtowers");
}

TEST_F(HexGrid, NoDependencyShowsTheSignForNoneAmongTheInitiativesPictures)
{
    user::Tap(Hex(meetings));
    Click("Edit");
    const std::vector<Dropdown::Option>& options = dynamic_cast<Dropdown&>(Control("And: Requirement 1")).Options();
    // The list needs a first entry to look at, and a second so that "No dependency" is seen next
    // to real initiatives.
    ASSERT_GT(options.size(), 1u);
    EXPECT_EQ(options.front().text, "No dependency");
    EXPECT_EQ(options.front().image.Name(), "categoryicons/none");
}

TEST_F(HexGrid, TheKeyboardWalksTheHexesAndReachesTheirButtons)
{
    Control("Military").setFocus();
    user::Press(Qt::Key_Tab);
    EXPECT_EQ(screen::Focused(), "Hex 27");
    user::Press(Qt::Key_Space);
    EXPECT_EQ(Title(), "Community Meetings");

    // The arrows carry the selection along with the focus, so the title changes without another
    // press of Space.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Left})
        user::Press(key);
    EXPECT_EQ(screen::Focused(), "Hex 57");
    EXPECT_EQ(Title(), "Ambulance Service");

    // One Tab leaves the grid for the buttons of the selected hex instead of stepping through the
    // remaining hexes. Escape must bring the focus back to where it was.
    user::Press(Qt::Key_Tab);
    user::Press(Qt::Key_Return);
    EXPECT_TRUE(Shows("Initiative Setup"));
    user::Press(Qt::Key_Escape);
    EXPECT_EQ(screen::Focused(), "Hex 57");
}

TEST_F(HexGrid, AnEdgeLeadsFromTheRequiredHexAndGoesWhenTheyPart)
{
    EXPECT_TRUE(Hex(meetings).Edges()[upperRight]);
    // Side 5 - 3 = 2 is the same border seen from the other hex. The edge belongs to the required
    // hex alone, so it is not drawn twice.
    EXPECT_FALSE(Hex(schools).Edges()[upperRight - 3]);

    Reopen();
    DragHex(schools, emptyHex, user::Pointer::Finger);

    EXPECT_FALSE(Hex(meetings).Edges()[upperRight]);
    EXPECT_EQ(Tech("primary_schools").grid_location, emptyHex);
    EXPECT_EQ(Title(), "Primary Schools");
    EXPECT_TRUE(editor->HasUnsavedChanges());
}

TEST_F(HexGrid, ADropOnATakenHexOrBesideTheGridMovesNothing)
{
    Reopen();
    // Three drags that must come to nothing: onto a taken hex, 520 px sideways off the grid, and
    // from a hex that holds no initiative.
    DragHex(schools, meetings);
    user::Drag(Hex(schools), Hex(schools).rect().center(), {520, 0}, user::Pointer::Mouse);
    DragHex(emptyHex, 1);

    EXPECT_EQ(NameOn(schools), "Primary Schools");
    EXPECT_FALSE(Hex(schools).IsLifted());
    EXPECT_FALSE(editor->HasUnsavedChanges());
    EXPECT_EQ(std::ssize(Tiles()), HexLayout::numHexes);
}

TEST_F(HexGrid, TheTileFollowsTheFingerAndACancelledTouchPutsItBack)
{
    const auto centreOf = [&](const QWidget& widget) { return widget.mapTo(editor.get(), widget.rect().center()); };
    // Noted before the drag, to check at the end that a cancelled touch leaves the frame rate as
    // it was.
    const int usualRate = FrameClock::TargetFrameRate();
    const std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice());
    QWindow* window = editor->windowHandle();
    Reopen();

    // The touch sequence is sent when the temporary is destroyed at the end of the statement, so
    // each step has arrived before the next line runs.
    QTest::touchEvent(window, touchScreen.get()).press(0, centreOf(Hex(schools)));
    // The last stop is an empty hex, where letting go would have moved the initiative. Only the
    // cancel keeps it in place.
    for (const int hex : {meetings, emptyHex}) {
        const QPoint finger = centreOf(*Tiles()[hex]);
        QTest::touchEvent(window, touchScreen.get()).move(0, finger);
        // The lifted tile is expected under the finger after a single frame.
        FrameClock::Step();
        ASSERT_EQ(std::ssize(Tiles()), HexLayout::numHexes + 1);
        EXPECT_LE((centreOf(*Tiles().back()) - finger).manhattanLength(), 4);
    }
    // QTest's touch sequences can press, move and release but not cancel, so this event is built
    // and sent by hand.
    QTouchEvent cancel(QEvent::TouchCancel, touchScreen.get());
    QCoreApplication::sendEvent(window, &cancel);
    screen::Settle();

    EXPECT_EQ(Tech("primary_schools").grid_location, schools);
    EXPECT_FALSE(Hex(schools).IsLifted());
    EXPECT_FALSE(editor->HasUnsavedChanges());
    EXPECT_EQ(std::ssize(Tiles()), HexLayout::numHexes);
    EXPECT_EQ(FrameClock::TargetFrameRate(), usualRate);
}

TEST_F(HexGrid, DeletingAnInitiativeUncoversTheNextOnItsHex)
{
    // Two initiatives now share hex 27, and the tile shows only one of them.
    Tech("primary_schools").grid_location = meetings;
    Reopen();
    Click("Hex 27");

    Click("Delete");
    EXPECT_EQ(screen::OpenPopup().description,
              "One or more initiatives have a dependency connected to Community Meetings. Would you like to proceed?");
    Answer("Confirm");
    EXPECT_EQ(Title(), "Primary Schools");
    EXPECT_THAT(Offered(), ElementsAre("Edit", "Duplicate", "Delete"));

    Click("Delete");
    Answer("Confirm");
    EXPECT_THAT(Offered(), ElementsAre("New"));
}

TEST_F(HexGrid, AFullGridRefusesADuplicate)
{
    Click("Hex 27");
    // Each duplicate takes a free hex, so the number of empty tiles falls until the loop ends.
    while (std::ranges::count(Tiles(), nullptr, &HexTile::Tech) > 0)
        Click("Duplicate");
    const std::size_t count = Open().initiative.techs.size();

    Click("Duplicate");

    EXPECT_EQ(screen::OpenPopup().description, "Could not place duplicate, grid is full");
    EXPECT_EQ(Open().initiative.techs.size(), count);
}

TEST_F(HexGrid, AMissingPictureOrAnUnknownStyleOnlyWarns)
{
    const ConsoleCapture console;
    Tech("primary_schools").tech_icon = "gone.png";
    Tech("primary_schools").hex_style = sources::HexBackground::Type(99);
    Reopen();

    EXPECT_EQ(NameOn(schools), "Primary Schools");
    // The picture may be asked for more than once, so the exact count does not matter.
    EXPECT_GT(console.Count("Failed to load image name 'gone.png'"), 0);
}

TEST_F(HexGrid, AnotherScenarioShowsNothingOfTheLast)
{
    // Leaves a tab and a selection behind that would show if the next scenario took them over.
    Click("Military");
    Click("Hex 27");

    const ScenarioPtr next = Scenario::CreateNew("next");
    next->meta.hasInitiativeLab = true;
    next->initiative.techs = {std::make_shared<TechVariables>()};
    editor->BeginEditing(next);
    OpenPage("Initiative Editor");

    EXPECT_EQ(std::ranges::count(Tiles(), nullptr, &HexTile::Tech), HexLayout::numHexes);
    EXPECT_TRUE(Title().startsWith("Initiative Editor ("));
    EXPECT_THAT(Offered(), ElementsAre());
}

TEST_F(HexGrid, EveryHexIsATouchTargetAndOnlyALowWindowScrolls)
{
    // A tile's rectangle takes in its share of the gaps; the hex drawn in it is smaller.
    constexpr qreal faceShare = HexLayout::tileSize.height() / HexLayout::cellSize.height();
    // Each size is paired with whether the grid has to scroll there: at a height of 390 it does,
    // at 768 and 1440 it does not.
    for (const auto& [size, scrolls] :
         {std::pair{QSize(844, 390), true}, {QSize(1024, 768), false}, {QSize(2560, 1440), false}}) {
        editor->resize(size);
        screen::Settle();
        EXPECT_EQ(editor->right->scroller->MaxScrollPosition() > 0, scrolls) << size.height();
        EXPECT_THAT(screen::CutOffTexts(*editor), ElementsAre());
        for (const HexTile* tile : Tiles()) {
            EXPECT_TRUE(tile->parentWidget()->rect().contains(tile->geometry())) << tile->index;
            // Only the drawn part counts as the target. If the face were 0.8 of its cell, a tile
            // 60 px high would offer 48.
            EXPECT_GE(tile->height() * faceShare, Theme::touchTarget) << tile->index;
        }
    }
}

} // namespace
} // namespace ostrel::editor

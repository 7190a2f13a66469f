/*
 * Checks two layout helpers without showing a window. The grid tests set its public fields,
 * trigger the layout through setGeometry and read back counts and child geometry; the state test
 * switches between named sets of widgets and reads which are hidden, what is remembered and what
 * is logged.
 */
#include "support/ConsoleCapture.h"
#include "ui/toolkit/FlexibleGridLayout.h"
#include "ui/toolkit/StateLayout.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

// The grid is made with the parent, so it lives no longer than that widget.
FlexibleGridLayout& MakeGrid(QWidget& parent, int children)
{
    auto* grid = new FlexibleGridLayout(&parent);
    for (int index = 0; index < children; ++index)
        grid->addWidget(new QWidget);
    return *grid;
}

TEST(FlexibleGridLayout, CountsRowsAndColumnsByItsFitType)
{
    using enum FlexibleGridLayout::FitType;
    // Ten children by Width give the square root rounded up, 4 columns, and then 10 / 4 rounded
    // up, 3 rows; Height swaps the two. Nine in 4 fixed columns need 3 rows. A fixed count of 0 is
    // treated as 1, and no children give 0 by 0.
    const struct
    {
        FlexibleGridLayout::FitType fitType;
        int fixed, children, rows, columns;
    } cases[] = {{Uniform, 0, 5, 2, 3},      {Width, 0, 10, 3, 4},    {Height, 0, 10, 4, 3},
                 {FixedColumns, 4, 9, 3, 4}, {FixedRows, 2, 9, 2, 5}, {FixedColumns, 0, 3, 3, 1},
                 {FixedRows, 0, 3, 1, 3},    {Uniform, 0, 0, 0, 0}};
    for (const auto& expected : cases) {
        QWidget parent;
        FlexibleGridLayout& grid = MakeGrid(parent, expected.children);
        grid.fitType = expected.fitType;
        // The layout overwrites these fields with its result: with FixedColumns and 4, columns
        // stays 4 while rows becomes 3.
        grid.rows = grid.columns = expected.fixed;
        grid.setGeometry({0, 0, 300, 300});
        EXPECT_EQ(std::pair(grid.rows, grid.columns), std::pair(expected.rows, expected.columns));
    }
}

TEST(FlexibleGridLayout, PlacesShownChildrenWithinPaddingAndSpacing)
{
    QWidget parent;
    FlexibleGridLayout& grid = MakeGrid(parent, 5);
    // A hidden child takes up no cell, which leaves four children in two rows of two.
    grid.itemAt(0)->widget()->hide();
    grid.fitType = FlexibleGridLayout::FitType::FixedColumns;
    grid.columns = 2;
    grid.fitX = true;
    grid.cellSize.y = 30;
    grid.spacing = {10, 4};
    grid.setContentsMargins(5, 7, 15, 1);
    grid.setGeometry({0, 0, 230, 500});

    ASSERT_EQ(grid.GetChildren().size(), 4u);
    // Cells are (230 - 5 - 15 - 10) / 2 = 100 wide. The last starts at x 5 + 100 + 10 = 115 and y
    // 7 + 30 + 4 = 41.
    EXPECT_EQ(grid.GetChildren().back()->geometry(), QRect(115, 41, 100, 30));
    // Padding 7 + 1, two rows of 30 and one gap of 4.
    EXPECT_EQ(grid.sizeHint().height(), 72);
}

NAMED_ENUM(Bar, "Bar", Menu, Page, Overlay, Unknown);

TEST(StateLayout, ShowsOneStateAndRemembersTheLastThree)
{
    const ConsoleCapture console;
    QWidget parent;
    QWidget title(&parent), back(&parent), close(&parent), info(&parent);
    // Asks isHidden because the parent is never shown, so isVisible would be false for all four.
    const auto shown = [&] {
        return std::vector{!title.isHidden(), !back.isHidden(), !close.isHidden(), !info.isHidden()};
    };
    StateLayout<Bar> layout;
    layout.Add(Bar::Menu, {&title});
    layout.Add(Bar::Page, {&title, &back});
    layout.Add(Bar::Overlay, {&close});
    layout.AddSelectable(Bar::Overlay, Selectables::Enabled, {&back});
    layout.AddSelectable(Bar::Overlay, Selectables::Disabled, {&title, &info});
    layout.AddSelectable(Bar::Unknown, Selectables::Enabled, {&info});
    info.hide();

    layout.Switch(Bar::Page);
    EXPECT_THAT(shown(), ElementsAre(true, true, false, false));
    // Taking an object out of a state that is not current leaves the display alone; taking one out
    // of the current state hides it at once.
    layout.DisableObject(Bar::Menu, &back);
    layout.DisableObject(Bar::Page, &title);
    EXPECT_THAT(shown(), ElementsAre(false, true, false, false));

    layout.Switch(Bar::Overlay);
    // Overlay was given selectables twice. Those of the second call, title and info, are shown,
    // title being disabled, while back from the first call is hidden.
    EXPECT_THAT(shown(), ElementsAre(true, false, true, true));
    EXPECT_FALSE(title.isEnabled());

    layout.Switch(Bar::Menu);
    layout.Switch(Bar::Unknown);
    EXPECT_THAT(shown(), ElementsAre(false, false, false, true));
    // Four switches were made and Page, the oldest, has dropped out. Unknown is recorded although
    // changing to it failed.
    EXPECT_THAT(layout.stateHistory(), ElementsAre(Bar::Overlay, Bar::Menu, Bar::Unknown));
    EXPECT_EQ(console.Count("Failed to find state Unknown, cannot add selectable(s)"), 1);
    EXPECT_EQ(console.Count("Failed to change state to Unknown"), 1);
}

} // namespace
} // namespace ostrel

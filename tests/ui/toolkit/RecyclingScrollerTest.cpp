/*
 * Tests a list that keeps cells for just the rows near the view and reuses them as it scrolls. The
 * fixture is itself the scroller's delegate: Fill prepares the rows and reloads, and the scroller
 * calls back for the count, an estimated height, a key and a bound cell. Tests then scroll, type,
 * drag or reload and check positions, focus and identity of cells. The last part puts a paging
 * layer on top, with a delegate that holds back its answers until told to deliver.
 */
#include "ui/toolkit/RecyclingScroller.h"

#include "support/ui/User.h"
#include "ui/toolkit/Buttons.h"
#include "ui/toolkit/InfiniteScroller.h"
#include "ui/toolkit/NumberField.h"

#include <QBoxLayout>
#include <QScrollBar>
#include <QTest>

namespace ostrel {
namespace {

// The kind decides which control the row's cell holds, and the name serves both as the row's key
// and as that control's accessible name.
struct Entry
{
    enum Kind { Text, Field, Action };

    QString name;
    Kind kind = Text;
    QString help;
};

class EntryCell : public CellView
{
public:
    explicit EntryCell(Entry::Kind kind)
    {
        auto* row = new QHBoxLayout(this);
        row->addWidget(help, 1);
        if (kind == Entry::Field)
            control = new NumberField;
        else if (kind == Entry::Action)
            control = new Button;
        if (control)
            row->addWidget(control);
        // Equal to the height the delegate estimates, so a row with short text measures as
        // estimated and one with long text grows beyond it.
        setMinimumHeight(60);
    }

    // Both members are initialised before the constructor's body runs, which adds the label to the
    // row and tests control for null. Text rows keep a null control.
    Label* const help = new Label;
    QWidget* control = nullptr;
};

class RecyclingScrollerTest : public testing::Test, public IScrollerDelegate
{
protected:
    // The entries must be complete before the reload, as the scroller reads them while it binds.
    // Settling then lets the layout measure the cells.
    void Fill(int count, Entry::Kind kind = Entry::Text, const QString& help = {})
    {
        entries.clear();
        for (int index = 0; index < count; ++index)
            entries.push_back({"Row " + QString::number(index), kind, help});
        scroller.SetDelegate(this);
        scroller.ReloadData();
        screen::Settle();
    }

    int GetNumberOfCells(RecyclingScroller&) override { return static_cast<int>(entries.size()); }
    // A fixed estimate, too low for rows with long text. Several tests rest on that difference.
    int GetCellViewSize(RecyclingScroller&, int) override { return 60; }
    // The key is the name and not the index, so a reload can recognise a row that has moved.
    QString GetCellKey(int index) override { return entries.at(index).name; }

    CellView& GetCellView(RecyclingScroller&, int index) override
    {
        const Entry entry = entries.at(index);
        // The kind is the template's identifier, so a recycled cell goes to a row of the same kind
        // and already holds the right sort of control. The function builds a new cell if one is
        // needed.
        const CellTemplate cellTemplate{QString::number(entry.kind), [&] { return new EntryCell(entry.kind); }};
        auto& cell = static_cast<EntryCell&>(scroller.GetCellView(cellTemplate));
        cell.help->SetText(entry.help);
        // Set at each binding because a reused cell still carries the name of its earlier row. The
        // focus tests read this name.
        if (cell.control)
            cell.control->setAccessibleName(entry.name);
        // The cast gives null for a field and also for a missing control, so both pass this by.
        if (auto* button = qobject_cast<Button*>(cell.control))
            button->SetOnClick([this] { ++clicks; });
        // Runs once the cell is filled, but still inside the scroller's request for it. Tests use
        // this to reload in the middle of a binding.
        if (onBind)
            onBind(index);
        return cell;
    }

    // The row must have a cell at that moment, since the pointer is dereferenced unchecked.
    EntryCell& Cell(int index) { return static_cast<EntryCell&>(*scroller.GetCellViewAtDataIndex(index)); }
    int FirstRow() const { return scroller.ActiveCellViews().front()->DataIndex(); }

    const QString longText = QString("A long explanation. ").repeated(30);
    std::vector<Entry> entries;
    std::function<void(int)> onBind;
    int clicks = 0;
    // Declared after the rows and onBind, so it is destroyed before the data that the delegate's
    // methods read, and before scroller, which needs it, is initialised.
    TestWindow window;
    RecyclingScroller& scroller = window.Add(new RecyclingScroller, {0, 60, 1280, 600});
};

TEST_F(RecyclingScrollerTest, KeepsOnlyAScreenfulOfCellsInACentredColumn)
{
    Fill(10'000);
    for (int page = 0; page < 20; ++page)
        scroller.ScrollByKey(Qt::Key_PageDown);
    scroller.ScrollByKey(Qt::Key_End);

    // Rows of 60 fill the height of 600 with ten, and an eleventh can be cut by an edge. Spare
    // cells that are children of the scroller count too.
    EXPECT_LE(scroller.findChildren<CellView*>().size(), 11);
    EXPECT_EQ(Cell(9'999).width(), Theme::columnWidth);
    EXPECT_EQ(Cell(9'999).x(), (1280 - Theme::columnWidth) / 2);
}

TEST_F(RecyclingScrollerTest, RowsGrowToTheirTextAtEveryWidth)
{
    Fill(50, Entry::Field, longText);
    // The second width makes the text wrap into more lines without a reload, so the rows must be
    // measured again because of the resize alone.
    for (const int width : {1280, 400}) {
        scroller.resize(width, 600);
        screen::Settle();
        EXPECT_THAT(screen::CutOffTexts(scroller), testing::IsEmpty());
        EXPECT_EQ(Cell(1).y(), Cell(0).y() + Cell(0).height() + Theme::gap);
    }
}

TEST_F(RecyclingScrollerTest, MeasuringRowsAboveDoesNotMoveWhatIsInView)
{
    Fill(200, Entry::Text, longText);
    // Jumping leaves the rows above without having been shown, with heights that are still
    // estimates.
    scroller.JumpToDataIndex(100);
    EXPECT_EQ(Cell(100).y(), 0);

    for (int step = 0; step < 30; ++step) {
        const int row = FirstRow();
        const int y = Cell(row).y();
        // The position is read anew at each step. When a row above proves taller than 60, the row
        // in view must still move by exactly the 50 asked for.
        scroller.SetScrollPosition(scroller.ScrollPosition() - 50);
        ASSERT_EQ(Cell(row).y(), y + 50);
    }
}

TEST_F(RecyclingScrollerTest, ReachesBothEndsAtOnceThoughEstimatesFallShort)
{
    Fill(200, Entry::Text, longText);
    // The click gives the scroller the focus, so that the End and Home keys reach it.
    user::Click(scroller, QPoint(20, 20));
    user::Press(Qt::Key_End);
    // A single key press must bring the last row to the bottom edge, though the rows met there are
    // taller than the estimates that gave the first target.
    EXPECT_EQ(Cell(199).y() + Cell(199).height(), 600 - scroller.Padding().bottom());
    user::Press(Qt::Key_Home);
    EXPECT_EQ(Cell(0).y(), scroller.Padding().top());
}

TEST_F(RecyclingScrollerTest, ACellThatChangesIsMeasuredAgain)
{
    Fill(5);
    const int before = Cell(2).y();
    // The text changes behind the scroller's back, with no reload; the cell's new size has to be
    // noticed through the layout.
    Cell(1).help->SetText(longText);
    screen::Settle();
    EXPECT_GT(Cell(2).y(), before);
    EXPECT_THAT(screen::CutOffTexts(scroller), testing::IsEmpty());
}

TEST_F(RecyclingScrollerTest, TheWheelOverAFieldAndTheBarScrollThePage)
{
    Fill(100, Entry::Field);
    user::Wheel(*Cell(2).control, 2);
    const int afterWheel = scroller.ScrollPosition();
    EXPECT_GT(afterWheel, 100);

    // A click near the bottom of the bar, below the handle, moves by one page, which is the
    // scroller's height of 600.
    user::Click(scroller.Scrollbar(), QPoint(7, 590));
    EXPECT_EQ(scroller.ScrollPosition(), afterWheel + 600);
    scroller.SetScrollbarVisibility(ScrollSurface::ScrollbarVisibility::Never);
    EXPECT_FALSE(scroller.Scrollbar().isVisible());
}

TEST_F(RecyclingScrollerTest, ADragScrollsWithoutClickingAndATapClicks)
{
    Fill(100, Entry::Action);
    for (const auto pointer : {user::Pointer::Finger, user::Pointer::Mouse}) {
        // Back to the top for each pointer, so that row 6 is in view and the distance is measured
        // from 0.
        scroller.SetScrollPosition(0);
        user::Drag(*Cell(6).control, {20, 20}, {0, -240}, pointer);
        QTest::qWait(100);
        EXPECT_NEAR(scroller.ScrollPosition(), 240, 35);
        // The press landed on a button, but turning into a drag must cancel its click.
        EXPECT_EQ(clicks, 0);
    }
    user::Tap(*Cell(6).control);
    EXPECT_EQ(clicks, 1);
}

TEST_F(RecyclingScrollerTest, AFlickKeepsGoing)
{
    Fill(1000);
    // On a busy machine a flick can be too slow to count as one.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        scroller.ScrollByKey(Qt::Key_Home);
        user::Flick(scroller, {100, 500}, {0, -300});
        // The finger travels 300 pixels, so a position above 400 can come only from motion that
        // goes on after it lifts.
        return QTest::qWaitFor([&] { return scroller.ScrollPosition() > 400; }, 1000);
    }));
}

TEST_F(RecyclingScrollerTest, AChildCanClaimADrag)
{
    Fill(100, Entry::Action);
    auto& button = static_cast<Button&>(*Cell(6).control);
    // The claim is made on the press, before any movement, so the scroller has not yet begun to
    // follow the finger.
    QObject::connect(&button, &Button::pressed, [&] { ScrollSurface::ClaimDrag(button); });
    user::Drag(button, {20, 20}, {0, -240}, user::Pointer::Finger);
    EXPECT_EQ(scroller.ScrollPosition(), 0);
}

TEST_F(RecyclingScrollerTest, TabVisitsEveryControlInOrderAndLeavesAtTheEnds)
{
    window.Add(new LabelButton(Button::Kind::Neutral, "Outside"), {0, 0, 200, 48}).setFocus();
    Fill(80);
    const QStringList stops{"Row 1", "Row 2", "Row 40", "Row 70"};
    // Just these four of the 80 rows have a control. Rows 40 and 70 are far out of view and have
    // no cell when Tab has to find them.
    for (const int index : {1, 2, 40, 70})
        entries[index].kind = index == 40 ? Entry::Action : Entry::Field;
    scroller.ReloadData();

    for (const QString& name : stops) {
        user::Press(Qt::Key_Tab);
        ASSERT_EQ(screen::Focused(), name);
        // Tabbing must also scroll the control into view in full, not just give it the focus.
        EXPECT_EQ(window.focusWidget()->visibleRegion().boundingRect(), window.focusWidget()->rect());
    }
    const int position = scroller.ScrollPosition();
    user::Press(Qt::Key_Tab);
    EXPECT_EQ(screen::Focused(), "Outside");
    EXPECT_EQ(scroller.ScrollPosition(), position);

    // Focus is on the outside button again, so going backwards enters the list at its last
    // control, Row 70.
    for (const QString& name : stops | std::views::reverse) {
        user::Press(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(screen::Focused(), name);
    }
}

TEST_F(RecyclingScrollerTest, AFocusedRowSurvivesScrollingAndComesBackForTheTypist)
{
    Fill(100, Entry::Field);
    auto& field = static_cast<NumberField&>(*Cell(1).control);
    user::Replace(field, "12");
    // Takes row 1 out of view. Its cell must not be given to another row while its field has the
    // focus, or the next key would go astray.
    user::Wheel(scroller, 30);
    user::Type("3");

    EXPECT_EQ(screen::Focused(), "Row 1");
    EXPECT_EQ(field.text(), "123");
    EXPECT_FALSE(field.visibleRegion().isEmpty());
}

TEST_F(RecyclingScrollerTest, AReloadKeepsPlaceAndFocusWhenRowsAreAddedAbove)
{
    Fill(100, Entry::Field, longText);
    scroller.JumpToDataIndex(50);
    QWidget& field = *Cell(51).control;
    user::Click(field);
    const int y = Cell(51).y();

    // Three rows above turn row 51 into row 54. Its key is unchanged, so the reload must keep the
    // same widget, at the same height on screen and with the focus.
    entries.insert(entries.begin(), 3, {"New", Entry::Field});
    scroller.ReloadInPlace();
    EXPECT_EQ(Cell(54).y(), y);
    EXPECT_EQ(Cell(54).control, &field);
    EXPECT_TRUE(field.hasFocus());
}

TEST_F(RecyclingScrollerTest, APositionMeansTheSameAfterAReloadAtTheTop)
{
    Fill(100, Entry::Text, longText);
    // Scrolls past rows that turn out taller than their estimate, so the position includes
    // measured heights.
    user::Wheel(scroller, 7);
    user::Wheel(scroller, 7);
    const int position = scroller.ScrollPosition();
    const int row = FirstRow();
    const int y = Cell(row).y();

    scroller.ReloadData();
    scroller.SetScrollPosition(position);
    // The same position must lead to the same row after both reloads, which fails if measured
    // heights fall back to 60.
    scroller.ReloadData(scroller.NormalizedScrollPosition());
    ASSERT_EQ(FirstRow(), row);
    EXPECT_EQ(Cell(row).y(), y);
}

TEST_F(RecyclingScrollerTest, AnEditEndsBeforeItsCellShowsAnotherRow)
{
    Fill(5, Entry::Field);
    auto& field = static_cast<NumberField&>(*Cell(1).control);
    QStringList ended;
    // Reads the name when the signal arrives. Had the cell been bound to its next row first, the
    // name would be that row's and not "Row 1".
    QObject::connect(&field, &NumberField::EditingEnded, &window, [&] { ended << field.accessibleName(); });
    user::Click(field);

    entries.erase(entries.begin() + 1);
    scroller.ReloadInPlace();
    EXPECT_EQ(ended, QStringList{"Row 1"});
}

TEST_F(RecyclingScrollerTest, ABindingMayReplaceTheRows)
{
    onBind = [&](int index) {
        // Binding row 3 cuts the rows to two and reloads while the first load is still under way.
        // The size check prevents a second cut.
        if (index == 3 && entries.size() > 2) {
            entries.resize(2);
            scroller.ReloadData();
        }
    };
    Fill(50);
    EXPECT_EQ(scroller.ActiveCellViews().size(), 2u);
    Fill(0);
    // Jumping in an empty list, to a row that does not exist, must leave it without cells.
    scroller.JumpToDataIndex(4);
    EXPECT_THAT(scroller.ActiveCellViews(), testing::IsEmpty());
}

TEST_F(RecyclingScrollerTest, ARebuildFromInsideABindingKeepsThePlace)
{
    Fill(100);
    // The flag lives in the lambda itself. std::exchange returns its old value, so the rebuild
    // happens at the first binding of row 50 and not again when the rebuild binds that row.
    onBind = [&, isDone = false](int index) mutable {
        if (index == 50 && !std::exchange(isDone, true)) {
            const int position = scroller.ScrollPosition();
            scroller.ReloadData();
            scroller.SetScrollPosition(position);
            scroller.ReloadData(scroller.NormalizedScrollPosition());
        }
    };
    scroller.SetScrollPosition(3200);
    EXPECT_EQ(scroller.ScrollPosition(), 3200);
}

// A paging delegate that stores each request's callback and answers later, so a test can look at
// the state while a page is still loading.
struct Pages : IInfiniteScrollerDelegate
{
    int GetTotalScrollerItems() override { return total; }
    int GetItemSize() override { return 100; }
    CellView& GetItem(int, const CellGenerator& generator) override
    {
        return generator({"Row", [] { return new CellView; }});
    }
    void OnRequestItems(int, OnItemsLoadedCallback onItemsLoaded) override { requests.push_back(onItemsLoaded); }

    void Deliver(int count)
    {
        // The total must include the new items before the callback runs, since the scroller asks
        // for the total again.
        total += count;
        // Calls a copy: the callback can lead to another request, and growing the vector would
        // destroy the stored function while it runs.
        OnItemsLoadedCallback(requests.back())(count);
    }

    int total = 0;
    std::vector<OnItemsLoadedCallback> requests;
};

TEST_F(RecyclingScrollerTest, PagingAsksWhenTheLoadingRowAppearsAndEndsWithAShortPage)
{
    auto& paging = *new InfiniteScroller(scroller);
    // Without a delegate there is just the loading row.
    paging.Refresh();
    EXPECT_TRUE(qobject_cast<InfiniteScrollerLoadingItem*>(paging.GetCellViewAt(0)));

    Pages pages;
    paging.Delegate = &pages;
    paging.Refresh();
    pages.Deliver(10);
    // Ten items and the loading row after them.
    EXPECT_EQ(scroller.NumberOfCells(), 11);
    EXPECT_EQ(pages.requests.size(), 1u);

    // The first End brings the loading row into view and asks for a page. Leaving it and coming
    // back must not ask again while that request is open.
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Home, Qt::Key_End})
        scroller.ScrollByKey(key);
    EXPECT_EQ(pages.requests.size(), 2u);

    const int position = scroller.ScrollPosition();
    pages.Deliver(9);
    // Nine is fewer than the ten of the page before, so it counts as the last page and the loading
    // row goes: 10 + 9 = 19.
    EXPECT_EQ(scroller.NumberOfCells(), 19);
    EXPECT_EQ(scroller.ScrollPosition(), position);
    // pages is a local and is destroyed before the fixture's scroller, so the link is cut first.
    paging.Delegate = nullptr;
}

} // namespace
} // namespace ostrel

/*
 * Shows a long list with few widgets: `rows` holds the key, height and top of every row, `active`
 * maps row indexes to living cells, and `pool` keeps cells for reuse. Most public calls store a
 * pending reload or anchor and then call Arrange, which repeats ArrangeOnce until nothing more is
 * asked for. A pass picks the point that must stay still, binds the rows in view one at a time
 * through the delegate, and places the cells last.
 */
#include "ui/toolkit/RecyclingScroller.h"

#include "ui/toolkit/Layouts.h"

#include <QScrollBar>

#include <algorithm>
#include <ranges>

namespace ostrel {

RecyclingScroller::RecyclingScroller(QWidget* parent) : ScrollSurface(parent) {}

void RecyclingScroller::SetDelegate(IScrollerDelegate* value)
{
    delegate = value;
}

CellView& RecyclingScroller::GetCellView(const CellTemplate& cellTemplate)
{
    // The cell that showed this row before is best: it may have the focus, and has the least to change.
    const auto suitability = [&](const CellView* cell) {
        // With row 7 being bound, pooled cells of the right kind last used for rows 7, 5 and 9
        // score 3, 2 and 1, so the first is taken. If all score 0, a new cell is made.
        if (cell->cellIdentifier != cellTemplate.cellIdentifier)
            return 0;
        return cell->dataIndex == rowBeingBound ? 3 : cell->dataIndex < rowBeingBound ? 2 : 1;
    };
    CellView* cell = nullptr;
    if (const auto best = std::ranges::max_element(pool, {}, suitability); best != pool.end() && suitability(*best)) {
        cell = *best;
        pool.erase(best);
    } else {
        cell = cellTemplate.create();
        cell->cellIdentifier = cellTemplate.cellIdentifier;
        cell->setParent(this);
        cell->stackUnder(&Scrollbar());
    }
    cell->dataIndex = rowBeingBound;
    cell->resize(ColumnWidth(), cell->height());
    cell->show();
    return *cell;
}

void RecyclingScroller::ReloadData(double normalizedPosition)
{
    StopMomentum();
    pendingReload = Reload{normalizedPosition};
    // ArrangeOnce prefers a pending anchor to the reload's own position, so a jump asked for
    // earlier must be dropped.
    pendingAnchor.reset();
    Arrange();
}

void RecyclingScroller::ReloadInPlace()
{
    if (!pendingReload)
        pendingReload = Reload{};
    Arrange();
}

void RecyclingScroller::RefreshActiveCellViews()
{
    for (CellView* cell : ActiveCellViews())
        cell->RefreshCellView();
}

void RecyclingScroller::JumpToDataIndex(int dataIndex)
{
    StopMomentum();
    // Row 0 is held at the top padding, which gives scroll position 0 and leaves the padding in
    // view.
    pendingAnchor = Anchor{dataIndex, dataIndex > 0 ? 0 : padding.top()};
    Arrange();
}

CellView* RecyclingScroller::GetCellViewAtDataIndex(int dataIndex) const
{
    const auto found = active.find(dataIndex);
    return found == active.end() ? nullptr : found->second;
}

std::vector<CellView*> RecyclingScroller::ActiveCellViews() const
{
    const auto cells = active | std::views::values;
    return {cells.begin(), cells.end()};
}

void RecyclingScroller::SetPadding(QMargins value)
{
    padding = value;
    StackRows();
    Arrange();
}

void RecyclingScroller::SetSpacing(int value)
{
    spacing = value;
    StackRows();
    Arrange();
}

void RecyclingScroller::SetMaxColumnWidth(int value)
{
    maxColumnWidth = value;
    Arrange();
}

int RecyclingScroller::ColumnWidth() const
{
    return std::max(std::min(width() - padding.left() - padding.right(), maxColumnWidth), 1);
}

bool RecyclingScroller::StepFocus(QWidget* from, TabDirection direction)
{
    const bool forward = direction == TabDirection::Forward;
    const int step = forward ? 1 : -1;
    int index = forward ? 0 : NumberOfCells() - 1;
    if (const CellView* cell = CellOf(from))
        index = cell->dataIndex;
    else if (from)
        index = RowAt(ScrollPosition() + (forward ? 0 : height() - 1));

    // Only a living row can tell whether it has a control, so the search scrolls, and returns if it finds none.
    const Anchor start = AnchorAt(ScrollPosition());
    for (; index >= 0 && index < NumberOfCells(); index += step) {
        if (!active.contains(index))
            BringIntoView(index);
        CellView* cell = GetCellViewAtDataIndex(index);
        // Only the first living row asked gets `from`; later rows get null, as the widget is not
        // theirs.
        if (!cell || !TabOrder::Step(*cell, std::exchange(from, nullptr), direction))
            continue;
        if (const CellView* focused = FocusedCell())
            Reveal(*(focused->height() < height() ? focused : window()->focusWidget()));
        return true;
    }
    pendingAnchor = start;
    Arrange();
    return false;
}

void RecyclingScroller::BringIntoView(int index)
{
    const bool isAbove = rows[index].top < ScrollPosition();
    // One line of pixels at the bottom edge is enough to get bound: in a view 400 high, a row with
    // top 1000 gives position 601, and IsInView finds 1000 < 1001.
    pendingAnchor = Anchor{index, isAbove ? 0 : height() - 1};
    Arrange();
}

void RecyclingScroller::Arrange()
{
    needsArranging = true;
    if (isArranging)
        return;

    // A binding may ask for a reload; that waits here until the binding has returned.
    isArranging = true;
    while (std::exchange(needsArranging, false))
        ArrangeOnce();
    isArranging = false;

    // The list is emptied before the signals go out, so a handler may arrange again; a row that
    // has gone meanwhile is passed over.
    for (const int index : std::exchange(newlyShown, {}))
        if (active.contains(index))
            emit CellShown(index);
}

void RecyclingScroller::ArrangeOnce()
{
    Anchor anchor = pendingReload ? LoadRows(*std::exchange(pendingReload, std::nullopt)) : CurrentAnchor();
    // Taken after LoadRows, because a binding made there may set an anchor too.
    anchor = std::exchange(pendingAnchor, std::nullopt).value_or(anchor);

    for (CellView* cell : ActiveCellViews())
        Measure(*cell);
    HoldStill(anchor);
    // Hidden cells go to the pool first, so that the bindings below can reuse them. The second
    // call catches rows that measured heights have pushed out of view.
    RecycleHiddenRows();
    while (!pendingReload && BindNextVisibleRow())
        HoldStill(anchor);
    RecycleHiddenRows();
    PlaceCells();
    arrangedPosition = ScrollPosition();
}

RecyclingScroller::Anchor RecyclingScroller::CurrentAnchor() const
{
    const int position = ScrollPosition();
    // The view was scrolled to the very end since the last layout, so the end is held while newly
    // bound rows change the content's height.
    if (position != arrangedPosition && position > 0 && position == MaxScrollPosition())
        return {};
    // A row that the user already sees must not move when new ones above it turn out higher than estimated.
    for (const int index : active | std::views::keys)
        if (position > 0 && IsInView(index))
            return {index, rows[index].top - position};
    return AnchorAt(position);
}

RecyclingScroller::Anchor RecyclingScroller::AnchorAt(int scrollPosition) const
{
    if (rows.empty())
        return {0, padding.top()};
    const int index = RowAt(scrollPosition);
    return {index, rows[index].top - scrollPosition};
}

RecyclingScroller::Anchor RecyclingScroller::LoadRows(Reload reload)
{
    Anchor place = AnchorAt(ScrollPosition());
    const QString placeKey = rows.empty() ? QString() : rows[*place.row].key;
    CellView* focused = FocusedCell();
    const QString focusKey = focused ? rows[focused->dataIndex].key : QString();

    for (CellView* cell : ActiveCellViews())
        pool.push_back(cell);
    active.clear();
    newlyShown.clear();
    rows.assign(delegate ? std::max(delegate->GetNumberOfCells(*this), 0) : 0, {});
    for (int index = 0; Row & row : rows) {
        row.key = delegate->GetCellKey(index);
        const auto known = measuredHeights.constFind(row.key);
        row.height = known != measuredHeights.cend() ? *known : std::max(delegate->GetCellViewSize(*this, index), 0);
        ++index;
    }
    StackRows();

    if (focused) {
        // The focused row is bound here even when out of view, since BindNextVisibleRow reaches
        // only rows in view.
        if (const std::optional<int> index = FindRow(focusKey, focused->dataIndex)) {
            focused->dataIndex = *index;
            Bind(*index);
        }
        // An edit must end while its cell is still bound to the old row.
        if (std::ranges::count(pool, focused) > 0)
            setFocus();
    }

    if (!reload.normalizedPosition)
        return {FindRow(placeKey, *place.row).value_or(*place.row), place.y};
    // With content 2000 high in a view of 400, 0.5 gives position 800. From 1 upwards the end
    // itself is the anchor, so it holds while estimates give way to measured heights.
    const int range = std::max(ContentHeight() - height(), 0);
    if (*reload.normalizedPosition >= 1)
        return {};
    return AnchorAt(qRound(std::max(0.0, *reload.normalizedPosition) * range));
}

// With the key at rows 2 and 8 and `near` at 6, row 8 is found; on a tie the lower index wins.
std::optional<int> RecyclingScroller::FindRow(const QString& key, int near) const
{
    std::optional<int> nearest;
    for (int index = 0; index < NumberOfCells(); ++index)
        if (rows[index].key == key && (!nearest || std::abs(index - near) < std::abs(*nearest - near)))
            nearest = index;
    // Without a key, the index is all that a row is known by.
    return key.isEmpty() && nearest != near ? std::nullopt : nearest;
}

// Binds at most one row, since its measured height can change which rows are in view; the caller
// holds the anchor again before the next.
bool RecyclingScroller::BindNextVisibleRow()
{
    if (!delegate)
        return false;
    for (int index = RowAt(ScrollPosition()); index < NumberOfCells() && IsInView(index); ++index) {
        if (!active.contains(index)) {
            Bind(index);
            return true;
        }
    }
    return false;
}

void RecyclingScroller::Bind(int index)
{
    // GetCellView reads this and stores it as the cell's dataIndex, which Measure uses to find the
    // row. The delegate must therefore return a cell that it took from there during this call.
    rowBeingBound = index;
    CellView& cell = delegate->GetCellView(*this, index);
    active[index] = &cell;
    newlyShown.push_back(index);
    Measure(cell);
}

void RecyclingScroller::Measure(CellView& cell)
{
    Row& row = rows[cell.dataIndex];
    const int height = MeasureHeight(cell, ColumnWidth());
    if (height < 0)
        return;
    if (!row.key.isEmpty())
        measuredHeights[row.key] = height;
    if (std::exchange(row.height, height) != height)
        StackRows();
}

// Padding 10, spacing 5 and heights 40 and 60 give tops 10 and 55. It must run after a change of
// any of these, as RowAt and ContentHeight read the stored tops.
void RecyclingScroller::StackRows()
{
    int top = padding.top();
    for (Row& row : rows) {
        row.top = top;
        top += row.height + spacing;
    }
}

void RecyclingScroller::HoldStill(const Anchor& anchor)
{
    // A position asked for from inside a binding has the last word.
    if (ScrollPosition() != arrangedPosition && needsArranging)
        return SetExtent(ContentHeight(), ScrollPosition());
    // If a row with top 1000 sits 50 below the view's top and the rows above grow by 40, the
    // position becomes 1040 - 50 = 990 and the row stays put. Without a row, or with an index past
    // the last, SetExtent clamps the content height to the end.
    const bool holdsRow = anchor.row && std::max(*anchor.row, 0) < NumberOfCells();
    SetExtent(ContentHeight(), holdsRow ? rows[std::max(*anchor.row, 0)].top - anchor.y : ContentHeight());
    arrangedPosition = ScrollPosition();
}

void RecyclingScroller::RecycleHiddenRows()
{
    const CellView* focused = FocusedCell();
    for (CellView* cell : ActiveCellViews()) {
        if (cell != focused && !IsInView(cell->dataIndex)) {
            active.erase(cell->dataIndex);
            pool.push_back(cell);
        }
    }
}

void RecyclingScroller::PlaceCells()
{
    // Cells are hidden only now, so one that is recycled and reused within the same pass stays
    // visible throughout.
    for (CellView* cell : pool)
        cell->hide();
    const int left = padding.left() + (width() - padding.left() - padding.right() - ColumnWidth()) / 2;
    for (const auto& [index, cell] : active)
        cell->setGeometry(left, rows[index].top - ScrollPosition(), ColumnWidth(), rows[index].height);
}

int RecyclingScroller::RowAt(int y) const
{
    // Finds the last row whose top is not below `y`: with tops 10 and 55, 52 gives row 0. Above
    // the first row, and for an empty list, the result is 0 too, so callers must check that a row
    // exists.
    const auto below = std::ranges::upper_bound(rows, y, {}, &Row::top);
    return std::max(static_cast<int>(below - rows.begin()) - 1, 0);
}

int RecyclingScroller::ContentHeight() const
{
    return rows.empty() ? 0 : rows.back().top + rows.back().height + padding.bottom();
}

bool RecyclingScroller::IsInView(int index) const
{
    return index >= RowAt(ScrollPosition()) && rows[index].top < ScrollPosition() + height();
}

CellView* RecyclingScroller::CellOf(const QWidget* widget) const
{
    for (CellView* cell : active | std::views::values)
        if (cell->isAncestorOf(widget))
            return cell;
    return nullptr;
}

CellView* RecyclingScroller::FocusedCell() const
{
    return CellOf(window()->focusWidget());
}

} // namespace ostrel

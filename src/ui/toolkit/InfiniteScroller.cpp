/*
 * Adds paging to a recycling scroller by standing between it and `Delegate`, with one loading row
 * at the end while more may come. Showing that row makes `OnCellShown` ask for a page, and the
 * answer reaches `OnItemsLoaded`, which reloads in place. `moreItemsAvailable` decides the number
 * of rows, so it is set before each reload.
 */
#include "ui/toolkit/InfiniteScroller.h"

#include "ui/toolkit/SpinningWheel.h"

#include <QBoxLayout>

namespace ostrel {
namespace {

constexpr int loadingCellHeight = Theme::wheelSize + 2 * Theme::largeGap;

} // namespace

InfiniteScrollerLoadingItem::InfiniteScrollerLoadingItem() : loadingWheel(new SpinningWheel)
{
    setFixedHeight(loadingCellHeight);
    (new QHBoxLayout(this))->addWidget(loadingWheel, 0, Qt::AlignCenter);
    loadingWheel->Show();
}

InfiniteScroller::InfiniteScroller(RecyclingScroller& scroller) : QObject(&scroller), scroller(scroller)
{
    scroller.SetDelegate(this);
    connect(&scroller, &RecyclingScroller::CellShown, this, &InfiniteScroller::OnCellShown);
}

// Dropping `request` expires the weak pointer held by the earlier callback, which then does
// nothing.
void InfiniteScroller::Refresh()
{
    request.reset();
    moreItemsAvailable = true;
    scroller.ReloadData();
}

void InfiniteScroller::OnItemsLoaded(int numItemsLoaded)
{
    request.reset();
    // With 10 asked for, 7 end the paging. A last page of exactly 10 leads to one more request,
    // which ends it by bringing 0.
    moreItemsAvailable = numItemsLoaded >= itemsPerLoad;
    scroller.ReloadInPlace();
}

CellView* InfiniteScroller::GetCellViewAt(int dataIndex) const
{
    return scroller.GetCellViewAtDataIndex(dataIndex);
}

int InfiniteScroller::GetNumberOfCells(RecyclingScroller&)
{
    return (Delegate ? Delegate->GetTotalScrollerItems() : 0) + (moreItemsAvailable ? 1 : 0);
}

int InfiniteScroller::GetCellViewSize(RecyclingScroller&, int dataIndex)
{
    return IsLoadingCell(dataIndex) ? loadingCellHeight : Delegate->GetItemSize();
}

CellView& InfiniteScroller::GetCellView(RecyclingScroller&, int dataIndex)
{
    if (IsLoadingCell(dataIndex))
        return scroller.GetCellView({"Loading", [] { return new InfiniteScrollerLoadingItem; }});
    return Delegate->GetItem(dataIndex, [this](const CellTemplate& cellTemplate) -> CellView& {
        return scroller.GetCellView(cellTemplate);
    });
}

// Without a `Delegate` every index counts as loading, so callers may use `Delegate` once this
// returns false.
bool InfiniteScroller::IsLoadingCell(int dataIndex) const
{
    return !Delegate || (moreItemsAvailable && dataIndex >= Delegate->GetTotalScrollerItems());
}

void InfiniteScroller::OnCellShown(int dataIndex)
{
    // Asking again while a page is on its way would load that page twice.
    if (!Delegate || !IsLoadingCell(dataIndex) || request)
        return;
    // Only the lifetime of this token matters, not its content. It is set before the call, so a
    // delegate that answers at once can clear it again. It also dies with this object, and a late
    // answer then never touches `this`.
    request = std::make_shared<char>();
    Delegate->OnRequestItems(itemsPerLoad, [this, pending = std::weak_ptr(request)](int numItemsLoaded) {
        if (!pending.expired())
            OnItemsLoaded(numItemsLoaded);
    });
}

} // namespace ostrel

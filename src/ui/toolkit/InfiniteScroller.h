// Library code: no program uses it yet.
#pragma once

#include "ui/toolkit/RecyclingScroller.h"

namespace ostrel {

class SpinningWheel;

/// Supplies the rows of an `InfiniteScroller`, a page at a time.
class IInfiniteScrollerDelegate
{
public:
    using CellGenerator = std::function<CellView&(const CellTemplate&)>;
    using OnItemsLoadedCallback = std::function<void(int numItemsLoaded)>;

    virtual ~IInfiniteScrollerDelegate() = default;

    /// The rows loaded so far.
    virtual int GetTotalScrollerItems() = 0;
    virtual int GetItemSize() = 0;
    virtual CellView& GetItem(int dataIndex, const CellGenerator& generator) = 0;
    /// Loads further rows, then calls back on the main thread.
    virtual void OnRequestItems(int maxExpectedItems, OnItemsLoadedCallback onItemsLoaded) = 0;
};

/// The last row while more may come.
class InfiniteScrollerLoadingItem : public CellView
{
    Q_OBJECT

public:
    InfiniteScrollerLoadingItem();

    SpinningWheel* const loadingWheel;
};

/// Feeds a scroller, which owns it, and asks for more rows whenever the loading row comes into view.
class InfiniteScroller : public QObject, public IScrollerDelegate
{
public:
    explicit InfiniteScroller(RecyclingScroller& scroller);

    /// Starts again from the top; an answer to an earlier request is dropped.
    void Refresh();
    /// Fewer rows than were asked for end the paging.
    void OnItemsLoaded(int numItemsLoaded);
    CellView* GetCellViewAt(int dataIndex) const;

    int GetNumberOfCells(RecyclingScroller& scroller) override;
    int GetCellViewSize(RecyclingScroller& scroller, int dataIndex) override;
    CellView& GetCellView(RecyclingScroller& scroller, int dataIndex) override;

    int itemsPerLoad = 10;
    bool moreItemsAvailable = true;
    IInfiniteScrollerDelegate* Delegate = nullptr;

private:
    bool IsLoadingCell(int dataIndex) const;
    void OnCellShown(int dataIndex);

    RecyclingScroller& scroller;
    /// Lives while a request is unanswered.
    std::shared_ptr<void> request;
};

} // namespace ostrel

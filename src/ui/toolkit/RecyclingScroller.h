#pragma once

#include "ui/theme/Theme.h"
#include "ui/toolkit/ScrollSurface.h"
#include "ui/toolkit/TabOrder.h"

#include <QHash>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace ostrel {

class RecyclingScroller;

/// One row on screen. The scroller owns it and hands it out for one row after another.
/// Its height is what its layout, `heightForWidth` or `sizeHint` asks for, and is taken again whenever that layout
/// changes or `updateGeometry` is called. A cell that asks for nothing keeps the estimate.
class CellView : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    /// The row that it shows, or showed last.
    int DataIndex() const { return dataIndex; }
    /// Called by `RecyclingScroller::RefreshActiveCellViews`.
    virtual void RefreshCellView() {}

    /// The kind of cell, taken from its template.
    QString cellIdentifier;

private:
    friend RecyclingScroller;
    int dataIndex = -1;
};

/// How to make one kind of cell.
struct CellTemplate
{
    QString cellIdentifier;
    std::function<CellView*()> create;
};

class IScrollerDelegate
{
public:
    virtual ~IScrollerDelegate() = default;

    virtual int GetNumberOfCells(RecyclingScroller& scroller) = 0;
    /// An estimate in pixels, which holds until the row has been shown.
    virtual int GetCellViewSize(RecyclingScroller& scroller, int dataIndex) = 0;
    /// Takes a cell from `scroller.GetCellView` and binds it to the row.
    virtual CellView& GetCellView(RecyclingScroller& scroller, int dataIndex) = 0;
    /// What the row shows, such as a field's name. A row with a key keeps its measured height across reloads, and the
    /// focus follows it to a new index; without keys the focus stays at its index.
    virtual QString GetCellKey(int /*dataIndex*/) { return {}; }
};

/// A centred column of rows of which only the visible ones, and the one with the focus, exist.
/// Every operation may be called from inside a binding or a cell's own handler.
class RecyclingScroller : public ScrollSurface, public ITabScope
{
    Q_OBJECT

public:
    explicit RecyclingScroller(QWidget* parent = nullptr);

    /// The delegate must outlive the scroller or be taken away first. Nothing is asked of it before the next reload.
    void SetDelegate(IScrollerDelegate* value);
    /// For the delegate: a recycled or new cell of the template's kind.
    CellView& GetCellView(const CellTemplate& cellTemplate);

    /// Asks for all rows again and binds the visible ones, at a position from 0, the top, to 1, the bottom.
    void ReloadData(double normalizedPosition = 0);
    /// The same, leaving the row at the top of the view where it is.
    void ReloadInPlace();
    void RefreshActiveCellViews();

    /// Puts a row at the top of the view, as far as the content allows.
    void JumpToDataIndex(int dataIndex);

    int NumberOfCells() const { return static_cast<int>(rows.size()); }
    /// Null while the row is not alive.
    CellView* GetCellViewAtDataIndex(int dataIndex) const;
    /// In the order of their rows.
    std::vector<CellView*> ActiveCellViews() const;

    QMargins Padding() const { return padding; }
    void SetPadding(QMargins value);
    void SetSpacing(int value);
    void SetMaxColumnWidth(int value);
    /// The width of a row.
    int ColumnWidth() const;

    bool StepFocus(QWidget* from, TabDirection direction) override;

signals:
    /// A row has come alive. It is sent once the layout is done.
    void CellShown(int dataIndex);

protected:
    void Arrange() override;

private:
    struct Row
    {
        QString key;
        int height = 0;
        int top = 0;
    };

    /// What stays still while rows are measured: a row at a distance from the view's top, or else the content's end.
    struct Anchor
    {
        std::optional<int> row;
        int y = 0;
    };

    struct Reload
    {
        /// None keeps the place.
        std::optional<double> normalizedPosition;
    };

    void ArrangeOnce();
    Anchor CurrentAnchor() const;
    Anchor AnchorAt(int scrollPosition) const;
    Anchor LoadRows(Reload reload);
    std::optional<int> FindRow(const QString& key, int near) const;
    bool BindNextVisibleRow();
    void Bind(int index);
    void Measure(CellView& cell);
    void StackRows();
    void HoldStill(const Anchor& anchor);
    void RecycleHiddenRows();
    void PlaceCells();

    int RowAt(int y) const;
    int ContentHeight() const;
    bool IsInView(int index) const;
    CellView* CellOf(const QWidget* widget) const;
    CellView* FocusedCell() const;
    void BringIntoView(int index);

    IScrollerDelegate* delegate = nullptr;
    QMargins padding{Theme::largeGap, Theme::largeGap, Theme::largeGap, Theme::largeGap};
    int spacing = Theme::gap;
    int maxColumnWidth = Theme::columnWidth;

    std::vector<Row> rows;
    QHash<QString, int> measuredHeights;
    std::map<int, CellView*> active;
    std::vector<CellView*> pool;

    bool isArranging = false;
    bool needsArranging = false;
    std::optional<Reload> pendingReload;
    std::optional<Anchor> pendingAnchor;
    /// The position that the last layout ended with.
    int arrangedPosition = 0;
    int rowBeingBound = -1;
    std::vector<int> newlyShown;
};

} // namespace ostrel

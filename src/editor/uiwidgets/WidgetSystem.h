#pragma once

#include "editor/uiwidgets/FieldBinding.h"
#include "ui/toolkit/RecyclingScroller.h"

namespace ostrel::editor {

class WidgetFactory;

/// Where a column stands after its rows have changed.
enum class Scroll { ToTop, Keep };
/// Whether a change to a column's bundles binds its rows again at once, or leaves that to a later refresh.
enum class Refresh { Now, Later };

/// One scrolling column of form rows: a row for each bundle of its contexts, in order.
class WidgetSystem : public QWidget, private IScrollerDelegate
{
    Q_OBJECT

public:
    /// The factory must outlast the column's last reload.
    explicit WidgetSystem(const WidgetFactory& widgetFactory, QWidget* parent = nullptr);
    ~WidgetSystem() override;

    void SetAttributes(AttributesContexts newAttributes, Scroll scroll = Scroll::ToTop);
    /// Refreshes to the top.
    void Clear(Refresh refresh);

    /// These append to the last context, and refresh in place.
    void AddAttribute(const BundlePtr& attribute, Refresh refresh);
    void AddAttributes(const Bundles& newAttributes, Refresh refresh);
    bool RemoveAttribute(const BundlePtr& attribute, Refresh refresh);
    /// Counts the bundles that were there.
    int RemoveAttributes(const Bundles& removeAttributes, Refresh refresh);

    /// Binds the rows again, so that they show what is stored now.
    void RefreshContent(Scroll scroll);
    /// The same, with the first row for the same field at the top.
    void RefreshContent(const AttributeBundle& focus);

    /// From 0 at the top to 1 at the bottom.
    double GetNormalizedScrollPosition() const { return scroller->NormalizedScrollPosition(); }
    void SetNormalizedScrollPosition(double position) { scroller->ReloadData(position); }
    int GetScrollPosition() const { return scroller->ScrollPosition(); }
    void SetScrollPosition(int position);

    /// A scroll bar that may be shown still appears only when it is needed.
    void ShowScrollbar(bool visibility);
    void ShowScrollbarLayoutElement(bool visibility);
    QMargins GetPadding() const { return scroller->Padding(); }

    int CountTotalAttributes() const;
    /// None for an index outside the rows.
    std::optional<FieldBinding> GetAttribute(int index);

    void OnWidgetChangedValue(const WidgetEvent& edit) { emit onWidgetChangedValue(edit); }

    RecyclingScroller* const scroller;

signals:
    void onWidgetChangedValue(const ostrel::editor::WidgetEvent& edit);
    /// The field keeps its earlier value, while its row shows the one that was refused.
    void onWidgetRefusedValue(const ostrel::editor::FieldBinding& field);
    /// Enter ended the editing of a text row, which has stored its value.
    void onWidgetSubmitted(const ostrel::editor::FieldBinding& field);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int GetNumberOfCells(RecyclingScroller&) override { return CountTotalAttributes(); }
    int GetCellViewSize(RecyclingScroller&, int dataIndex) override;
    CellView& GetCellView(RecyclingScroller&, int dataIndex) override;
    QString GetCellKey(int dataIndex) override;

    bool IsOnCard(int index);

    const WidgetFactory& widgetFactory;
    AttributesContexts attributes;
};

/// One of the editor's two columns, which may have a colour behind its rows.
class BGLayoutWidgetSystem : public WidgetSystem
{
public:
    using WidgetSystem::WidgetSystem;

    void SetBackground(const QColor& color);
    /// The column's share of the width, when it has a neighbour.
    void SetFlexibleWidth(float share);
    /// While the zone is off, the column is a canvas for one row that takes the touches itself: that row gets the
    /// whole width.
    void SetRaycastZoneActive(bool isActive);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background = Qt::transparent;
};

} // namespace ostrel::editor

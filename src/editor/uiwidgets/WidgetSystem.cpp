/*
 * Presents the bundles of several contexts to a recycling scroller as one flat run of rows. The
 * scroller calls back for the number of rows and for the height, view and key of a row, and these
 * calls find their bundle through `GetAttribute`. Changes edit `attributes` first and then reload
 * the scroller; after a change with `Refresh::Later`, the caller must refresh before the rows on
 * screen match the contents. The derived column adds a background, a share of the width and its
 * padding.
 */
#include "editor/uiwidgets/WidgetSystem.h"

#include "editor/settings/Links.h"
#include "editor/uiwidgets/WidgetFactory.h"
#include "foundation/localisation/Locale.h"
#include "foundation/logging/Log.h"
#include "platform/math/Numbers.h"

#include <QPainter>

namespace ostrel::editor {
namespace {

// In canvas units, like the estimates of the widgets that it stands in for.
constexpr float missingRowHeight = 60;

/// What a column shows if no page ever fills it.
AttributesContexts Apology()
{
    // `SetAttributes` and `Clear` remove this row. `AddAttributes` alone would append below it, as
    // the column is not empty.
    const QString text = Locale::Text(
        "An error has occurred. Please restart the scenario creator. If the issue persists please contact ");
    return {AttributesContext(AttributeBundle::CreateSubHeader(text + Links::SupportAddress()))};
}

} // namespace

WidgetSystem::WidgetSystem(const WidgetFactory& widgetFactory, QWidget* parent)
    : QWidget(parent), scroller(new RecyclingScroller(this)), widgetFactory(widgetFactory), attributes(Apology())
{
    scroller->SetSpacing(0);
    scroller->SetDelegate(this);
    setFocusProxy(scroller);
    // Binding the rows again lets them fetch their texts in the new language, without losing the
    // user's place.
    Locale::OnLanguageSwitched(*this, [this] { RefreshContent(Scroll::Keep); });
}

WidgetSystem::~WidgetSystem()
{
    // The scroller is a child widget, deleted by the base class after the members here are gone.
    // Without this line it could still call back into a column that is half destroyed.
    scroller->SetDelegate(nullptr);
}

void WidgetSystem::SetAttributes(AttributesContexts newAttributes, Scroll scroll)
{
    attributes = std::move(newAttributes);
    RefreshContent(scroll);
}

void WidgetSystem::Clear(Refresh refresh)
{
    attributes.clear();
    if (refresh == Refresh::Now)
        RefreshContent(Scroll::ToTop);
}

void WidgetSystem::AddAttribute(const BundlePtr& attribute, Refresh refresh)
{
    AddAttributes({attribute}, refresh);
}

void WidgetSystem::AddAttributes(const Bundles& newAttributes, Refresh refresh)
{
    // `back()` needs a context to exist. One is made only when there are rows to put in it, so
    // adding nothing leaves no empty context behind.
    if (attributes.empty() && !newAttributes.empty())
        attributes.emplace_back(Bundles());
    for (const BundlePtr& attribute : newAttributes)
        attributes.back().attributes.push_back(attribute);
    if (refresh == Refresh::Now)
        RefreshContent(Scroll::Keep);
}

// Removes at most one occurrence from each context, comparing pointers and not contents.
bool WidgetSystem::RemoveAttribute(const BundlePtr& attribute, Refresh refresh)
{
    bool wasThere = false;
    for (auto context = attributes.end(); context != attributes.begin();) {
        Bundles& rows = (--context)->attributes;
        const auto row = std::ranges::find(rows, attribute);
        if (row == rows.end())
            continue;
        wasThere = true;
        rows.erase(row);
        if (rows.empty()) {
            // Walking backwards keeps the loop valid: `erase` returns the context after the
            // removed one, and the next step back lands on the one before it. With A, B and C,
            // emptying B gives C, and then A follows.
            context = attributes.erase(context);
            Log::Info("Removed now empty AttributesContext pairing.");
        }
    }
    if (refresh == Refresh::Now)
        RefreshContent(Scroll::Keep);
    return wasThere;
}

int WidgetSystem::RemoveAttributes(const Bundles& removeAttributes, Refresh refresh)
{
    int removed = 0;
    // The removals are deferred so that the column reloads once at the end. A bundle found in two
    // contexts still counts as one.
    for (const BundlePtr& attribute : removeAttributes)
        removed += RemoveAttribute(attribute, Refresh::Later);
    if (refresh == Refresh::Now && removed > 0)
        RefreshContent(Scroll::Keep);
    return removed;
}

void WidgetSystem::RefreshContent(Scroll scroll)
{
    if (scroll == Scroll::Keep)
        scroller->ReloadInPlace();
    else
        scroller->ReloadData();
}

void WidgetSystem::RefreshContent(const AttributeBundle& focus)
{
    RefreshContent(Scroll::ToTop);
    // Rows are compared by field and not by bundle, so a bundle from an earlier build of the page
    // still finds its row. The loop ends at the first index without a row.
    for (int index = 0; const std::optional<FieldBinding> row = GetAttribute(index); ++index)
        if (row->bundle->info == focus.info)
            return scroller->JumpToDataIndex(index);
    Log::Warning("Could not focus on attribute with title '{0}', it is not found.", focus.meta->title);
}

void WidgetSystem::SetScrollPosition(int position)
{
    scroller->SetScrollPosition(position);
    RefreshContent(Scroll::Keep);
}

void WidgetSystem::ShowScrollbar(bool visibility)
{
    ShowScrollbarLayoutElement(visibility);
}

void WidgetSystem::ShowScrollbarLayoutElement(bool visibility)
{
    using enum ScrollSurface::ScrollbarVisibility;
    scroller->SetScrollbarVisibility(visibility ? OnlyIfNeeded : Never);
}

int WidgetSystem::CountTotalAttributes() const
{
    std::size_t total = 0;
    for (const AttributesContext& context : attributes)
        total += context.attributes.size();
    return static_cast<int>(total);
}

std::optional<FieldBinding> WidgetSystem::GetAttribute(int index)
{
    // The index shrinks by the size of each context passed. With contexts of 3 and 2 rows, index 4
    // becomes 1 in the second; index 5 passes both and gives none. A negative index only falls
    // further, so it never matches.
    for (const AttributesContext& context : attributes) {
        if (index >= 0 && index < std::ssize(context.attributes))
            return FieldBinding{this, context.attributes[index], context.context};
        index -= static_cast<int>(context.attributes.size());
    }
    return std::nullopt;
}

void WidgetSystem::resizeEvent(QResizeEvent*)
{
    // Some rows take their height from the column's size.
    scroller->setGeometry(rect());
    RefreshContent(Scroll::Keep);
}

int WidgetSystem::GetCellViewSize(RecyclingScroller&, int dataIndex)
{
    const std::optional<FieldBinding> row = GetAttribute(dataIndex);
    if (!row)
        Log::Error("Cannot compute cell size at index {0} of {1}, it's out-of-bounds.", dataIndex,
                   CountTotalAttributes());

    // The height comes from the prototype of the widget, so no view has to be made or bound to
    // measure a row.
    const WidgetFactory::Entry* entry = row ? widgetFactory.GetWidget(*row->bundle) : nullptr;
    return Theme::FromCanvasUnits(entry ? entry->Prototype().EstimateHeight(*row->bundle, *this) : missingRowHeight);
}

CellView& WidgetSystem::GetCellView(RecyclingScroller&, int dataIndex)
{
    const std::optional<FieldBinding> row = GetAttribute(dataIndex);
    if (!row)
        Log::Error("Cannot populate widget view at index {0} of {1}, it's out-of-bounds.", dataIndex,
                   CountTotalAttributes());

    const WidgetFactory::Entry* entry = row ? widgetFactory.GetWidget(*row->bundle) : nullptr;
    // The scroller needs a view for every index it asks about, so a divider fills in for a row
    // that cannot be shown. The factory must therefore have an entry for dividers.
    if (!entry)
        return scroller->GetCellView(widgetFactory.GetWidget(WidgetType::Divider)->Cell());

    auto& widget = static_cast<Widget&>(scroller->GetCellView(entry->Cell()));
    // The first row asks about index -1 and the last about one past the end; `IsOnCard` answers
    // false to both, which ends the card there.
    widget.SetJoins({.above = IsOnCard(dataIndex - 1), .below = IsOnCard(dataIndex + 1)});
    widget.SetAttribute(*row);
    return widget;
}

QString WidgetSystem::GetCellKey(int dataIndex)
{
    const std::optional<FieldBinding> row = GetAttribute(dataIndex);
    if (!row)
        return {};
    // The address of the storage tells apart rows for the same field of different objects. Rows
    // without a field have only their title, so equal titles give equal keys.
    if (row->bundle->info)
        return row->bundle->info->Name() + QString::number(reinterpret_cast<quintptr>(row->storage.Address()));
    return row->bundle->meta->title;
}

bool WidgetSystem::IsOnCard(int index)
{
    const std::optional<FieldBinding> row = GetAttribute(index);
    return row && Widget::StandsOnCard(row->bundle->meta->widgetType);
}

void BGLayoutWidgetSystem::SetBackground(const QColor& color)
{
    background = color;
    update();
}

void BGLayoutWidgetSystem::SetFlexibleWidth(float share)
{
    constexpr int stretchOfOne = 100;
    QSizePolicy policy = sizePolicy();
    // Qt takes whole stretch factors from 0 to 255, so a share of 0.5 becomes 50 and the share
    // must stay below about 2.5.
    policy.setHorizontalStretch(RoundToInt(share * stretchOfOne));
    setSizePolicy(policy);
}

void BGLayoutWidgetSystem::SetRaycastZoneActive(bool isActive)
{
    scroller->SetMaxColumnWidth(isActive ? Theme::columnWidth : QWIDGETSIZE_MAX);
    // Such a row leaves 50 canvas units of the column's height free, and must not scroll.
    const int edge = isActive ? Theme::largeGap : Theme::gap + Theme::smallGap;
    scroller->SetPadding({Theme::largeGap, edge, Theme::largeGap, edge});
}

void BGLayoutWidgetSystem::paintEvent(QPaintEvent*)
{
    // The default background is transparent and skips the fill.
    if (background.alpha() > 0)
        QPainter(this).fillRect(rect(), background);
}

} // namespace ostrel::editor

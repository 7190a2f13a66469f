/*
 * Builds the rows that show something and take no input. Each constructor lays out the parts that
 * depend only on the row's type and passes the base a height; `SetTypedAttribute` later fills in
 * what depends on the bound attribute. Since rows are recycled, that second step has to replace
 * whatever the previous binding left behind.
 */
#include "editor/uiwidgets/DisplayWidgets.h"

#include "editor/uiwidgets/WidgetSystem.h"
#include "foundation/logging/Log.h"
#include "platform/resources/Resources.h"
#include "ui/toolkit/Buttons.h"
#include "ui/toolkit/FlexibleGridLayout.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/SpinningWheel.h"

#include <QPainter>

namespace ostrel::editor {
namespace {

constexpr QMargins cardMargins{Theme::cardPadding, Theme::cardPadding, Theme::cardPadding, Theme::cardPadding};

} // namespace

WidgetSection::WidgetSection(WidgetType type) : GenericWidget(type, 100)
{
    // Only the top rank has a style of its own; the other two ranks share the heading style.
    title = new Label(type == WidgetType::Header ? Theme::TextStyle::Display : Theme::TextStyle::Heading);
    title->SetColor(Theme::textOnDark);
    description = new Label(Theme::TextStyle::Help);
    description->SetColor(Theme::mutedOnDark);

    auto* texts = new QVBoxLayout(this);
    texts->setContentsMargins(Theme::smallGap, Theme::gap + Theme::smallGap, Theme::smallGap, Theme::gap);
    texts->setSpacing(Theme::smallGap);
    texts->addWidget(title);
    texts->addWidget(description);
}

// The light form is 1 high, just enough for its line, and the others are as high as a small gap.
// Both are converted, since row heights are counted in canvas units.
WidgetDivider::WidgetDivider(WidgetType type)
    : GenericWidget(type, Theme::ToCanvasUnits(type == WidgetType::DividerLight ? 1 : Theme::smallGap))
{}

void WidgetDivider::paintEvent(QPaintEvent* event)
{
    GenericWidget::paintEvent(event);
    // Painted after the base, so that the line lies on top of the card. It is inset on both sides:
    // in a row 400 wide, a padding of 16 would leave a line of 368.
    if (type == WidgetType::DividerLight)
        QPainter(this).fillRect(Theme::cardPadding, 0, width() - 2 * Theme::cardPadding, 1, Theme::line);
}

WidgetCopy::WidgetCopy(WidgetType type) : GenericWidget(type, 70)
{
    title = new Label(type == WidgetType::CopyDescription ? Theme::TextStyle::Help : Theme::TextStyle::Body);
    ApplyCustomStyling(*title);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(cardMargins);
    row->setSpacing(Theme::largeGap);
    row->addWidget(title, 1);
}

float WidgetCopy::EstimateHeight(const AttributeBundle& data, const WidgetSystem& column) const
{
    // Works from the data passed in and not from this row's binding, so one row can answer for
    // data it does not show. The text is measured at the column's width, converted to the canvas
    // units of `cellHeight`.
    return cellHeight + Widget::EstimateHeight(data.meta->title, Theme::ToCanvasUnits(column.width()));
}

WidgetContextual::WidgetContextual(WidgetType type) : WidgetCopy(type), image(Image::Icon({}, Theme::largeIconSize))
{
    image->SetTint(Theme::accent);
    // The base constructor has already made the layout and added the title, so position 0 puts the
    // icon in front of the text. The cast relies on that layout being a box layout.
    static_cast<QBoxLayout*>(layout())->insertWidget(0, image);
}

void WidgetContextual::SetTypedAttribute()
{
    const auto contextual = binding.bundle->MetaAs<ContextualAttribute>();
    // An attribute of another kind gets an empty sprite, which also clears the icon of an earlier
    // binding.
    image->SetSprite(contextual ? Resources::LoadSprite(contextual->image) : Sprite());
}

WidgetGrid::WidgetGrid(WidgetType type) : GenericWidget(type, 230), grid(new FlexibleGridLayout(this))
{
    grid->setContentsMargins(Theme::gap, Theme::gap, Theme::gap, Theme::gap);
    grid->fitType = FlexibleGridLayout::FitType::FixedRows;
    grid->rows = 1;
    grid->fitX = true;
    grid->cellSize.y = Theme::gridCellSize;
}

void WidgetGrid::SetTypedAttribute()
{
    // The cells of the last binding go first, or the new ones would be added to them. Only direct
    // children are listed, because a nested one would already be deleted along with its parent.
    qDeleteAll(findChildren<LabelIcon*>(Qt::FindDirectChildrenOnly));
    for (int index = 0; const GridAttribute::Cell& cell : attribute->cells) {
        auto* shown = new LabelIcon(this);
        shown->setObjectName("Cell " + QString::number(index++));
        // A label of two lines must not make its icon smaller than the others.
        shown->icon->setFixedHeight(Theme::controlHeight);
        shown->icon->SetSprite(cell.sprite);
        shown->icon->SetTint(cell.sprite.IsWhiteGlyph() ? Theme::accent : QColor(Qt::white));
        shown->label->SetText(cell.label);
        shown->canvasGroup().SetAlpha(cell.alpha);
        grid->addWidget(shown);
        // A child added to a parent that is already visible stays hidden until it is shown.
        shown->show();
    }
}

WidgetSingleImage::WidgetSingleImage(WidgetType type) : GenericWidget(type, 300), image(new Image)
{
    image->setFixedHeight(Theme::mapPreviewHeight);
    auto* row = new QVBoxLayout(this);
    row->setContentsMargins(cardMargins);
    row->addWidget(image);
}

void WidgetSingleImage::SetTypedAttribute()
{
    if (!attribute->sprite)
        Log::Warning("Failed to find image to load on Single Sprite widget!");
    // An empty sprite is set as well, so that a recycled row does not go on showing its former
    // picture.
    image->SetSprite(attribute->sprite);
    image->SetTint(attribute->sprite.IsWhiteGlyph() ? Theme::accent : QColor(Qt::white));
}

WidgetSpinner::WidgetSpinner(WidgetType type) : GenericWidget(type)
{
    auto* row = new QVBoxLayout(this);
    row->setContentsMargins(cardMargins);
    row->addWidget(new SpinningWheel(Theme::accentOnDark), 0, Qt::AlignCenter);
}

} // namespace ostrel::editor

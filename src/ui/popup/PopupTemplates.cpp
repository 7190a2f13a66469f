/*
 * Builds dialogs out of widgets. `Load` matches a path to a build function, and calling that
 * function makes a popup under the given parent, with a `PopupPanel` that stacks a header, a
 * scrolling body and a footer. `Build` makes the parts that the templates share and enters them in
 * the popup's fields, where the popup's steps find them; the grid template then adds its tiles
 * below the message. Heights are measured for a given width and summed by the panel, which then
 * shares out the height it really gets.
 */
#include "ui/popup/PopupTemplates.h"

#include "foundation/localisation/Locale.h"
#include "foundation/logging/Log.h"
#include "platform/resources/Resources.h"
#include "ui/popup/GridPopup.h"
#include "ui/toolkit/ClickSound.h"
#include "ui/toolkit/FlexibleGridLayout.h"
#include "ui/toolkit/Panel.h"
#include "ui/toolkit/ScrollArea.h"
#include "ui/toolkit/SpinningWheel.h"

#include <QBoxLayout>
#include <QPainter>

namespace ostrel::PopupTemplates {
namespace {

/// Lines up the bodies of buttons, rather than their focus rings, with the text.
constexpr int controlInset = Theme::popupPadding - Theme::focusMargin;

/// A header, a body and a row of buttons. The body alone gives way in a low window, by scrolling.
class PopupPanel : public Panel
{
public:
    PopupPanel(int preferredWidth, QWidget* parent)
        : Panel(Theme::card, Theme::popupRadius, parent), preferredWidth(preferredWidth)
    {
        SetTextColor(*this, Theme::text);
    }

    // The height is left at 0 because it depends on the width and comes from `heightForWidth`.
    QSize sizeHint() const override { return {preferredWidth, 0}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        // The body counts with its full content, so the panel asks for enough height to need no
        // scrolling.
        return HeaderHeight(width) + body->ContentHeight(width) + FooterHeight(width);
    }

    QWidget* const header = new QWidget(this);
    ScrollArea* const body = new ScrollArea(this);
    QWidget* const footer = new QWidget(this);

protected:
    bool event(QEvent* event) override
    {
        // The panel has no layout of its own and places its three children here. Qt sends
        // `LayoutRequest` to such a parent when a visible child's size needs change, for example
        // after a longer text.
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
            const int top = HeaderHeight(width());
            // The header keeps its height and the footer starts no higher than the header's end.
            // With a height of 100, a header of 60 and a footer of 80, `bottom` is 60 and not 20,
            // so the body gets 0 and the footer 40.
            const int bottom = std::max(height() - FooterHeight(width()), top);
            header->setGeometry(0, 0, width(), top);
            body->setGeometry(0, top, width(), bottom - top);
            footer->setGeometry(0, bottom, width(), height() - bottom);
            update();
        }
        // New content may need another height, so whatever arranges the panel must ask again. A
        // resize changes no such need and is not passed on.
        if (event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return Panel::event(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        Panel::paintEvent(event);
        if (body->MaxScrollPosition() == 0)
            return;
        // Lines give a scrolling body edges to vanish behind.
        QPainter painter(this);
        // The upper line takes the header's last row of pixels and the lower one the footer's
        // first, so the body, a child painted over the panel, covers neither.
        painter.fillRect(0, body->y() - 1, width(), 1, Theme::line);
        painter.fillRect(0, footer->y(), width(), 1, Theme::line);
    }

private:
    // The minimum keeps the body away from the panel's edge even where the row measures less.
    int HeaderHeight(int width) const { return std::max(MeasureHeight(*header, width), Theme::popupPadding); }
    int FooterHeight(int width) const { return std::max(MeasureHeight(*footer, width), Theme::popupPadding); }

    int preferredWidth;
};

/// Square tiles, as many to a row as fit.
class TileLayout : public FlexibleGridLayout
{
public:
    explicit TileLayout(QWidget* parent) : FlexibleGridLayout(parent) { fitType = FitType::FixedColumns; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const int across = ColumnsIn(width);
        // Rounds the number of rows up. Seven tiles at 3 across give (7 + 2) / 3 = 3 rows, and at
        // a width of 300 each is 100 high, so the result is 300. No tiles give 0.
        return (static_cast<int>(ShownItems().size()) + across - 1) / across * (width / across);
    }

    void setGeometry(const QRect& rect) override
    {
        // Columns and cell size must be set before the base class places the items. Both follow
        // the same division as `heightForWidth`; if they differed, the tiles would not fill the
        // height that was asked for.
        columns = ColumnsIn(rect.width());
        // Cells are a whole number of pixels wide, so that the columns line up.
        const int side = rect.width() / columns;
        cellSize = {static_cast<float>(side), static_cast<float>(side)};
        FlexibleGridLayout::setGeometry(rect);
    }

private:
    // At least one column, which also keeps the divisions above from dividing by zero. A width
    // below one cell gives a single, smaller tile.
    static int ColumnsIn(int width) { return std::max(width / Theme::gridCellSize, 1); }
};

void BuildHeader(Popup& popup, QWidget& header)
{
    popup.title = new Label(Theme::TextStyle::Heading);
    popup.title->setMinimumHeight(Theme::controlHeight);
    popup.closeButton = new IconButton(Button::Kind::Flat, Resources::LoadSprite("icons/close"), Locale::T("Close"));
    new ClackSound(*popup.closeButton);

    auto* row = new QHBoxLayout(&header);
    row->setContentsMargins(Theme::popupPadding, Theme::popupPadding / 2, Theme::popupPadding / 2, Theme::smallGap);
    row->addWidget(popup.title, 1);
    row->addWidget(popup.closeButton, 0, Qt::AlignTop | Qt::AlignRight);
}

void BuildMessage(Popup& popup, QWidget& content)
{
    popup.image = new Image;
    popup.image->setFixedSize(Theme::popupImageSize, Theme::popupImageSize);
    popup.image->SetCornerRadius(Theme::cardRadius);
    popup.image->SetPlate(Theme::barRaised, Theme::controlPadding);
    popup.spinningWheel = new SpinningWheel;
    // Container and wheel are one widget here, so hiding either hides both.
    popup.spinningWheelContainer = popup.spinningWheel;
    popup.description = new Label;

    auto* row = new QHBoxLayout;
    // Together with the column's `controlInset` these margins add up to `popupPadding`, which
    // lines the message up with the title. Whatever is added to the column itself starts further
    // out by `focusMargin`.
    row->setContentsMargins(Theme::focusMargin, 0, Theme::focusMargin, 0);
    row->setSpacing(Theme::largeGap);
    row->addWidget(popup.image, 0, Qt::AlignTop);
    row->addWidget(popup.spinningWheelContainer);
    row->addWidget(popup.description, 1);

    auto* column = new QVBoxLayout(&content);
    column->setContentsMargins(controlInset, Theme::gap, controlInset, Theme::gap);
    // The widgets were added to a row without a parent, and they become children of `content` only
    // now that the row joins its layout.
    column->addLayout(row);
}

void BuildButtonRow(Popup& popup, QWidget& footer)
{
    auto* row = new ButtonRowLayout(&footer);
    row->setContentsMargins(controlInset, Theme::popupPadding / 2, controlInset, controlInset);
    const auto addTemplate = [&](Button::Kind kind, const char* name) {
        auto* button = new LabelIconButton(kind);
        button->setObjectName(name);
        // Callers pass texts that are already translated.
        button->label->neverLocalize = true;
        row->addWidget(button);
        return button;
    };
    popup.buttonNegative = addTemplate(Button::Kind::Neutral, "Button Negative");
    popup.buttonNeutral = addTemplate(Button::Kind::Neutral, "Button Neutral");
    popup.buttonPositive = addTemplate(Button::Kind::Primary, "Button Positive");
}

template <class T>
T* Build(QWidget* parent, const char* name, int width)
{
    // The parent owns the popup and the popup owns the panel, so deleting the popup takes all the
    // parts with it.
    auto* popup = new T(parent);
    auto* panel = new PopupPanel(width, popup);
    popup->setObjectName(name);
    popup->panel = panel;
    popup->scrollRect = panel->body;
    BuildHeader(*popup, *panel->header);
    // This gives the content its layout, which `BuildGridPopup` relies on.
    BuildMessage(*popup, panel->body->Content());
    BuildButtonRow(*popup, *panel->footer);
    return popup;
}

Popup* BuildDefaultPopup(QWidget* parent)
{
    return Build<Popup>(parent, "DefaultPopup", Theme::popupWidth);
}

Popup* BuildScrollingTextPopup(QWidget* parent)
{
    return Build<Popup>(parent, "ScrollingTextPopup", Theme::widePopupWidth);
}

GridPopup* BuildGridPopup(QWidget* parent)
{
    auto* popup = Build<GridPopup>(parent, "GridPopup", Theme::widePopupWidth);
    auto* grid = new QWidget;
    popup->cell = new GridPopupCell;
    (new TileLayout(grid))->addWidget(popup->cell);
    // Goes below the message. The layout exists only because `Build` has run `BuildMessage`, so
    // this has to come after it.
    popup->scrollRect->Content().layout()->addWidget(grid);
    return popup;
}

bool Names(const QString& resource, const char* path)
{
    return resource.compare(QLatin1StringView(path), Qt::CaseInsensitive) == 0;
}

void ReportMissing(const QString& resource)
{
    Log::Error("There is no popup template '{0}'.", resource);
}

} // namespace

template <>
PopupTemplate<Popup> Load(const QString& resource)
{
    if (Names(resource, scrollingTextPopup))
        return BuildScrollingTextPopup;
    // A grid popup is a `Popup` too, so this path is valid here, but the caller then gets no
    // access to the grid's own steps.
    if (Names(resource, gridPopup))
        return BuildGridPopup;
    // The default path reaches this point as well and must not be reported.
    if (!Names(resource, defaultPopup))
        ReportMissing(resource);
    return BuildDefaultPopup;
}

template <>
PopupTemplate<GridPopup> Load(const QString& resource)
{
    // The paths of the other templates are reported too, since they build no `GridPopup`.
    if (!Names(resource, gridPopup))
        ReportMissing(resource);
    return BuildGridPopup;
}

} // namespace ostrel::PopupTemplates

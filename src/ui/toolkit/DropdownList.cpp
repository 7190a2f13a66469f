/*
 * Builds the open list of a dropdown, places it beside its control and turns clicks and keys into
 * a choice. The constructor makes one row per option, `Open` shows the list and focuses the chosen
 * row, and `Arrange` sizes the panel to the space around the control. Key presses go through
 * `eventFilter` to `Steer`, which only moves the focus; the value changes in a row's click
 * handler. Choosing, Escape, a press outside the panel, a resized window and being covered all end
 * in the dropdown's `Close`. `rows` is in the order of the options, so an index means the same in
 * both.
 */
#include "ui/toolkit/DropdownList.h"

#include "platform/resources/Resources.h"
#include "ui/theme/Painting.h"
#include "ui/toolkit/AlternateDropdownColor.h"
#include "ui/toolkit/Dropdown.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/Label.h"
#include "ui/toolkit/Panel.h"
#include "ui/toolkit/ScrollArea.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPainter>

namespace ostrel {
namespace {

/// Half a row at the end shows that there is more.
constexpr int maxListHeight = Theme::controlHeight * 17 / 2;
// `Arrange` squeezes the list into the space beside the control only if at least this much, four
// and a half rows, is left there.
constexpr int minListHeight = Theme::controlHeight * 9 / 2;
constexpr int rowsPerPage = 7;

class OptionRow : public Button
{
public:
    OptionRow() : Button(Kind::Flat) {}

    bool isChosen = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor fill = Shaded(isChosen ? Theme::accentSoft : NormalColor(), Theme::accent);
        Theme::PaintPanel(painter, rect(), Theme::controlRadius, fill);
        if (ShowsFocus())
            Theme::PaintFocusRing(painter, Theme::BodyOf(rect()), Theme::controlRadius - Theme::focusMargin,
                                  Theme::focusRing);
    }
};

} // namespace

// The image comes without a parent. The caller must place it in a layout, as `AddRow` does, or own
// it.
Image* MakeOptionImage(const Dropdown::Option& option)
{
    auto* image = new Image;
    image->setFixedSize(Theme::optionImageSize, Theme::optionImageSize);
    image->SetCornerRadius(Theme::controlRadius - 2);
    ShowOptionImage(*image, option);
    return image;
}

void ShowOptionImage(Image& image, const Dropdown::Option& option)
{
    // An empty `std::function` would throw when called, so an option without a tint gets white,
    // which leaves its colours alone.
    const QColor tint = option.tint ? option.tint() : Qt::white;
    image.SetSprite(option.image);
    image.SetTint(tint);
    // A panorama would shrink to a sliver, so its middle is shown.
    const QSize size = option.image.Size();
    // A picture must be more than twice as wide as high to be cropped: 401 by 200 is covered, 400
    // by 200 is still shown whole.
    image.SetFit(size.width() > 2 * size.height() ? Image::Fit::Cover : Image::Fit::Contain);
    image.SetPlate(tint.lightnessF() < 0.5f ? Theme::cardSunken : Theme::barRaised, Theme::focusMargin);
}

// The parent is the dropdown's window rather than the dropdown, so that the list can extend past
// the control; `eventFilter` relies on this when it compares the receiver with `parent()`. `panel`
// has to be initialised before `area`, which is built inside it.
DropdownList::DropdownList(Dropdown& dropdown)
    : Overlay(dropdown.window()), dropdown(dropdown), panel(new Panel(Theme::field, Theme::cardRadius, this)),
      area(new ScrollArea(panel))
{
    setAccessibleName(dropdown.accessibleName());
    panel->SetFill(Theme::field, Theme::line);
    SetTextColor(*panel, Theme::text);

    auto* column = new QVBoxLayout(&area->Content());
    column->setContentsMargins(Theme::smallGap, 0, Theme::smallGap, 0);
    column->setSpacing(0);
    const auto& options = dropdown.Options();
    // One option with an image is enough to give every row an image widget, so that the labels
    // stay in line.
    const bool hasImages = std::ranges::any_of(options, [](const auto& option) { return bool{option.image}; });
    for (int index = 0; index < std::ssize(options); ++index)
        AddRow(index, hasImages);

    auto* stripes = new AlternateDropdownColor(area->Content());
    stripes->evenColor = Color(Theme::field);
    stripes->oddColor = Color(Theme::card);
}

// Must be called in the order of the options, since it appends to `rows` and the other methods
// look rows up by option index.
void DropdownList::AddRow(int index, bool leavesRoomForImage)
{
    const Dropdown::Option& option = dropdown.Options()[index];
    auto* row = new OptionRow;
    auto* label = new Label(Theme::TextStyle::Body, option.text);
    row->isChosen = index == dropdown.Value();
    // `FindByInitial` matches typed letters against this name, so it holds the text without
    // markup.
    row->setAccessibleName(label->PlainText());
    row->setMinimumHeight(Theme::touchTarget);

    auto* content = new QHBoxLayout(row);
    content->setContentsMargins(Theme::controlPadding - Theme::focusMargin - Theme::smallGap, Theme::gap,
                                Theme::controlPadding, Theme::gap);
    if (leavesRoomForImage)
        content->addWidget(MakeOptionImage(option));
    content->addWidget(label, 1);
    if (row->isChosen) {
        Image* tick = Image::Icon(Resources::LoadSprite("icons/check"), Theme::iconSize);
        tick->SetTint(Theme::accent);
        content->addWidget(tick);
    }

    // The list goes first, so that a popup opened by the change gives the focus back to the dropdown.
    row->SetOnClick([&control = dropdown, index] {
        control.Close();
        control.SetValue(index);
    });
    area->Content().layout()->addWidget(row);
    rows << row;
}

// Needs at least one option, because the value is used as an index into `rows`.
void DropdownList::Open()
{
    show();
    Button& chosen = *rows[dropdown.Value()];
    // Puts the middle of the row at the middle of the view: a row centred at 500 in an area 300
    // high asks for position 350.
    area->SetScrollPosition(chosen.geometry().center().y() - area->height() / 2);
    chosen.setFocus();
}

void DropdownList::Arrange()
{
    const QRect room = rect().adjusted(Theme::gap, Theme::gap, -Theme::gap, -Theme::gap);
    const QRect control = Theme::BodyOf(QRectF(dropdown.mapTo(window(), QPoint()), dropdown.size())).toRect();
    // The width is settled before the height, which depends on it through `ContentHeight`.
    const int width = std::min(std::max(control.width(), Theme::dropdownWidth - 2 * Theme::focusMargin), room.width());
    const int needed = area->ContentHeight(width) + 2 * Theme::smallGap;
    const int wanted = std::min(needed, maxListHeight);

    // Below the control if that has room, else on the roomier side; in a low window the list covers the control.
    const int below = room.bottom() - control.bottom() - Theme::smallGap;
    const int above = control.top() - room.top() - Theme::smallGap;
    // With 340 wanted, 200 below and 300 above, the list opens upward; with 200 on both sides it
    // opens downward.
    const bool opensDown = below >= wanted || below >= above;
    const int side = opensDown ? below : above;
    // A side of at least `minListHeight` shortens the list to fit. A smaller one is ignored: the
    // list keeps the wanted height, and the clamping of its top below slides it over the control.
    const int height = std::min({wanted, side >= minListHeight ? side : wanted, room.height()});
    const int top = opensDown ? control.bottom() + 1 + Theme::smallGap : control.top() - Theme::smallGap - height;

    // `QRect::right()` is the last pixel inside, hence the 1: a control ending at 299 and a width
    // of 200 give a left edge of 100, so both end at 299.
    panel->setGeometry(std::max(std::min(control.right(), room.right()) + 1 - width, room.left()),
                       std::max(std::min(top, room.bottom() + 1 - height), room.top()), width, height);
    if (height < needed)
        area->Content().layout()->setContentsMargins(Theme::smallGap, 0, Theme::scrollBarWidth, 0);
    area->setGeometry(panel->rect().adjusted(0, Theme::smallGap, 0, -Theme::smallGap));
    // The shadow is painted by this widget and not by the panel, so it has to be repainted when
    // the panel moves.
    update();
}

void DropdownList::OnEscape()
{
    dropdown.Close();
}

void DropdownList::OnCovered()
{
    dropdown.Close();
}

// A receiver that is not a widget casts to null, which `isAncestorOf` answers with false.
// Returning false after a resize lets the window still handle its own event.
bool DropdownList::eventFilter(QObject* receiver, QEvent* event)
{
    // The control moves with the window's size, and the list would be left behind.
    if (event->type() == QEvent::Resize && receiver == parent()) {
        dropdown.Close();
        return false;
    }
    if (event->type() == QEvent::KeyPress && isAncestorOf(qobject_cast<QWidget*>(receiver)) &&
        Steer(static_cast<QKeyEvent&>(*event)))
        return true;
    return Overlay::eventFilter(receiver, event);
}

// Returns whether the key was used up; others, such as Space, go on to the usual handling.
bool DropdownList::Steer(const QKeyEvent& key)
{
    // `indexOf` gives -1 while no row has the focus, and steering then starts from the chosen row.
    const auto focused = static_cast<int>(rows.indexOf(focusWidget()));
    const int current = focused >= 0 ? focused : dropdown.Value();
    switch (key.key()) {
    case Qt::Key_Up: FocusRow(current - 1); break;
    case Qt::Key_Down: FocusRow(current + 1); break;
    case Qt::Key_PageUp: FocusRow(current - rowsPerPage); break;
    case Qt::Key_PageDown: FocusRow(current + rowsPerPage); break;
    case Qt::Key_Home: FocusRow(0); break;
    // One past the last row, which `FocusRow` brings back into range.
    case Qt::Key_End: FocusRow(static_cast<int>(rows.size())); break;
    default:
        if (key.text().isEmpty() || !key.text().front().isLetterOrNumber())
            return false;
        FocusRow(FindByInitial(key.text(), current));
    }
    return true;
}

// Starts after the given row and wraps round, so typing a letter again moves to the next match.
// With 5 rows and `after` 3 it tries 4, 0, 1 and 2; without a match it stays at 3.
int DropdownList::FindByInitial(const QString& letter, int after) const
{
    const auto count = static_cast<int>(rows.size());
    for (int step = 1; step < count; ++step)
        if (const int index = (after + step) % count;
            rows[index]->accessibleName().startsWith(letter, Qt::CaseInsensitive))
            return index;
    return after;
}

// Indexes beyond either end stop at the first or last row, so arrows and page keys do not wrap.
// `rows` must not be empty, or the clamp would have its bounds reversed.
void DropdownList::FocusRow(int index)
{
    Button& row = *rows[std::clamp(index, 0, static_cast<int>(rows.size()) - 1)];
    row.setFocus();
    TabOrder::BeginSteeringByKeyboard(row);
    area->Reveal(row);
}

void DropdownList::mousePressEvent(QMouseEvent* event)
{
    if (!panel->geometry().contains(event->pos()))
        dropdown.Close();
}

void DropdownList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Theme::PaintShadow(painter, panel->geometry(), panel->Radius());
}

} // namespace ostrel

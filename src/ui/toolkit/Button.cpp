/*
 * Paints and operates a themed push button. A kind picks fill, ink and border, and paintEvent
 * adapts them to the disabled, checked, hovered, held and focused states. Clicks from mouse,
 * keyboard or code all end in the clicked signal, and a connection made in the constructor passes
 * it on to the replaceable listeners.
 */
#include "ui/toolkit/Button.h"

#include "ui/theme/Painting.h"
#include "ui/theme/Theme.h"
#include "ui/toolkit/TabOrder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace ostrel {
namespace {

struct Look
{
    QColor fill;
    QColor ink;
    QColor border = Qt::transparent;
    bool isDark = false;
};

Look LookOf(Button::Kind kind)
{
    using enum Button::Kind;
    switch (kind) {
    case Primary: return {Theme::accent, Theme::textOnAccent};
    case Neutral: return {Theme::field, Theme::text, Theme::outline};
    case Danger: return {Theme::danger, Theme::textOnAccent};
    case Bar: return {Qt::transparent, Theme::textOnDark, Qt::transparent, true};
    case Dark: return {Theme::barRaised, Theme::textOnDark, Qt::transparent, true};
    case Card: return {Theme::card, Theme::text};
    case Flat:
    case Invisible: break;
    }
    return {Qt::transparent, Theme::text};
}

bool IsColored(Button::Kind kind)
{
    return kind == Button::Kind::Primary || kind == Button::Kind::Danger;
}

} // namespace

Button::Button(Kind kind, QWidget* parent) : QAbstractButton(parent), kind(kind)
{
    TabOrder::Install();
    // Makes Qt repaint when the pointer enters or leaves, which the hover shade in Shaded depends
    // on.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    SetKind(kind);

    // The loop walks a copy, so every listener present at the click still runs even if an earlier
    // one clears the list.
    connect(this, &QAbstractButton::clicked, this, [this] {
        // A listener may replace the listeners.
        for (const Action& listener : std::vector(listeners))
            listener();
    });
}

void Button::SetKind(Kind value)
{
    kind = value;
    const Look look = LookOf(kind);
    // Child labels inherit the ink through the palette. The disabled ink starts from the plain
    // text colour because paintEvent takes the coloured body away from a disabled Primary or
    // Danger button, where textOnAccent would no longer fit.
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, look.ink);
    colors.setColor(QPalette::Disabled, QPalette::WindowText,
                    Theme::Mix(Qt::transparent, look.isDark ? Theme::textOnDark : Theme::text, Theme::disabledOpacity));
    setPalette(colors);
    setCursor(kind == Kind::Invisible ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

void Button::SetNormalColor(const QColor& color)
{
    // The colour outlasts a later SetKind. The disabled look of Primary, Danger and Neutral still
    // replaces it, as does the checked look of light kinds.
    normalColor = color;
    update();
}

QColor Button::NormalColor() const
{
    return normalColor.value_or(LookOf(kind).fill);
}

void Button::AddListener(Action action)
{
    // Calling an empty std::function would throw at the next click.
    if (action)
        listeners.push_back(std::move(action));
}

void Button::RemoveAllListeners()
{
    listeners.clear();
}

void Button::SetOnClick(Action action)
{
    // An empty action therefore leaves the button without listeners.
    RemoveAllListeners();
    AddListener(std::move(action));
}

QSize Button::sizeHint() const
{
    // Wrapped content needs a height that fits the real width, but width() means something only
    // once the button has been given a size.
    QSize hint = QAbstractButton::sizeHint();
    if (hasHeightForWidth() && testAttribute(Qt::WA_Resized))
        hint.setHeight(heightForWidth(width()));
    return hint.expandedTo({Theme::controlHeight, Theme::controlHeight});
}

bool Button::ShowsFocus() const
{
    return hasFocus() && TabOrder::IsSteeringByKeyboard(*this);
}

QColor Button::Shaded(const QColor& color, const QColor& ink) const
{
    if (!isEnabled())
        return color;
    // Held wins over hovered, since the pointer is usually over a held button too.
    return Theme::Mix(color, ink, isDown() ? Theme::pressStrength : underMouse() ? Theme::hoverStrength : 0);
}

void Button::paintEvent(QPaintEvent*)
{
    if (kind == Kind::Invisible)
        return;

    Look look = LookOf(kind);
    look.fill = NormalColor();
    const QColor accent = look.isDark ? Theme::accentOnDark : Theme::accent;
    // Disabled is tested before checked. Card, Flat, Bar and Dark have no disabled body, so a
    // disabled one that is checked still shows the checked look.
    if (!isEnabled() && (IsColored(kind) || kind == Kind::Neutral)) {
        look.fill = Theme::cardSunken;
        look.border = Theme::line;
    } else if (isChecked() && !IsColored(kind)) {
        look.fill = look.isDark ? Theme::Mix(look.fill, accent, Theme::pressStrength) : Theme::accentSoft;
        look.border = accent;
    }
    QColor shade = look.isDark || IsColored(kind) ? look.ink : Theme::accent;
    // A coloured body darkens while held, which keeps its white text readable.
    if (IsColored(kind) && isDown())
        shade = Theme::shadow;

    QPainter painter(this);
    const QRectF body = Theme::BodyOf(rect());
    const int radius = kind == Kind::Card ? Theme::cardRadius : Theme::controlRadius;
    Theme::PaintPanel(painter, body, radius, Shaded(look.fill, shade), look.border);
    if (ShowsFocus())
        Theme::PaintFocusRing(painter, body, radius, kind == Kind::Bar ? Theme::accentOnDark : Theme::focusRing);
}

// A new width can change the height that the content needs. The height test also ends the cycle,
// because a resize to the hinted height asks for nothing more.
void Button::resizeEvent(QResizeEvent* event)
{
    // The layout is in the middle of its pass and would forget a request made now.
    if (hasHeightForWidth() && sizeHint().height() != height())
        QMetaObject::invokeMethod(this, &QWidget::updateGeometry, Qt::QueuedConnection);
    QAbstractButton::resizeEvent(event);
}

void Button::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return clicks on the press, while Space goes to QAbstractButton and clicks on release.
        // Repeats of a held key are swallowed, so one press gives one click.
        if (!event->isAutoRepeat())
            click();
        return;
    // The arrows belong to the page or list around the button.
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    // Ignoring sends the key on to the parent, whereas QAbstractButton would move the focus
    // itself.
    case Qt::Key_Right: return event->ignore();
    default: QAbstractButton::keyPressEvent(event);
    }
}

void Button::mouseReleaseEvent(QMouseEvent* event)
{
    // A lifted finger points at nothing.
    if (event->deviceType() == QInputDevice::DeviceType::TouchScreen)
        setAttribute(Qt::WA_UnderMouse, false);
    // Stored before the base call, which may emit clicked and run a listener that deletes the
    // button.
    lastReleaseTime = event->timestamp();
    QAbstractButton::mouseReleaseEvent(event);
}

// With an interval of 400 ms, a second press 300 ms after this button's last release counts as a
// press, and one 500 ms after it does not. Without the base call the button never goes down, so
// the following release makes no click.
void Button::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first click may have hit something else and brought this button under the pointer, unseen by the user.
    if (std::cmp_less_equal(event->timestamp() - lastReleaseTime, QApplication::doubleClickInterval()))
        QAbstractButton::mouseDoubleClickEvent(event);
}

} // namespace ostrel

/*
 * Keeps a vertical scroll position and a scroll bar in step with a content height that the
 * subclass supplies. Wheel, keys, bar and Reveal all go through SetScrollPosition, which calls the
 * subclass's Arrange; that lays out the content and reports back through SetExtent. Resizes and
 * layout requests lead to Arrange as well.
 */
#include "ui/toolkit/ScrollSurface.h"

#include "platform/scene/Scene.h"
#include "ui/theme/Theme.h"
#include "ui/toolkit/DragScroller.h"
#include "ui/toolkit/TabOrder.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace ostrel {
namespace {

constexpr int lineStep = 32;

} // namespace

ScrollSurface::ScrollSurface(QWidget* parent)
    : QWidget(parent), scrollbar(new QScrollBar(Qt::Vertical, this)), dragScroller(new DragScroller(*this))
{
    TabOrder::Install();
    // The filter sits on the application because key presses go to the focused descendant, not to
    // this widget.
    qApp->installEventFilter(this);
    setFocusPolicy(Qt::ClickFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    scrollbar->setSingleStep(lineStep);
    scrollbar->hide();
    connect(scrollbar, &QScrollBar::valueChanged, this, &ScrollSurface::SetScrollPosition);
    connect(scrollbar, &QScrollBar::actionTriggered, this, &ScrollSurface::StopMomentum);
}

void ScrollSurface::ClaimDrag(QWidget& child)
{
    if (auto* surface = Scene::FindInParents<ScrollSurface>(&child))
        surface->dragScroller->Stop();
}

void ScrollSurface::SetScrollPosition(int value)
{
    value = std::clamp(value, 0, MaxScrollPosition());
    // The position is stored before Arrange, which reads it. An unchanged value ends here, without
    // a layout or a signal.
    if (std::exchange(position, value) == value)
        return;
    Arrange();
    emit Scrolled();
}

double ScrollSurface::NormalizedScrollPosition() const
{
    return MaxScrollPosition() > 0 ? static_cast<double>(position) / MaxScrollPosition() : 0;
}

void ScrollSurface::Reveal(const QWidget& descendant)
{
    StopMomentum();
    const int top = descendant.mapTo(this, QPoint()).y() - Theme::gap;
    // With a gap of 10 and a view of 400, a widget 50 high at 500 gives top 490 and overhang 160,
    // so the view scrolls down by 160. At -30 they are -40 and -370, and it scrolls up by 40.
    // Opposite signs give 0.
    const int overhang = top + descendant.height() + 2 * Theme::gap - height();
    // What is higher than the view is left alone for as long as it fills it.
    SetScrollPosition(position + std::clamp(0, std::min(top, overhang), std::max(top, overhang)));
}

bool ScrollSurface::ScrollByKey(int key)
{
    // A page keeps one step of the old view in sight: 368 pixels for a height of 400.
    const int page = std::max(height() - lineStep, lineStep);
    switch (key) {
    case Qt::Key_Up: SetScrollPosition(position - 2 * lineStep); break;
    case Qt::Key_Down: SetScrollPosition(position + 2 * lineStep); break;
    case Qt::Key_PageUp: SetScrollPosition(position - page); break;
    case Qt::Key_PageDown: SetScrollPosition(position + page); break;
    case Qt::Key_Home: SetScrollPosition(0); break;
    case Qt::Key_End: SetScrollPosition(MaxScrollPosition()); break;
    default: return false;
    }
    StopMomentum();
    return true;
}

void ScrollSurface::SetScrollbarVisibility(ScrollbarVisibility value)
{
    scrollbarVisibility = value;
    SetExtent(contentHeight, position);
}

void ScrollSurface::SetExtent(int newContentHeight, int newPosition)
{
    contentHeight = newContentHeight;
    position = std::clamp(newPosition, 0, MaxScrollPosition());

    // Without this, setting range and value would call SetScrollPosition and start another Arrange
    // in the middle of a layout. The range comes before the value, as the bar limits its value to
    // the range.
    const QSignalBlocker quiet(scrollbar);
    scrollbar->setRange(0, MaxScrollPosition());
    scrollbar->setPageStep(height());
    scrollbar->setValue(position);
    scrollbar->setGeometry(width() - Theme::scrollBarWidth, 0, Theme::scrollBarWidth, height());
    scrollbar->setVisible(scrollbarVisibility == ScrollbarVisibility::OnlyIfNeeded && MaxScrollPosition() > 0);
}

void ScrollSurface::StopMomentum()
{
    dragScroller->StopMomentum();
}

bool ScrollSurface::event(QEvent* event)
{
    // Qt sends a LayoutRequest when a child's wanted size changes.
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
        Arrange();
    return QWidget::event(event);
}

bool ScrollSurface::eventFilter(QObject* receiver, QEvent* event)
{
    // Whoever types into a field that has been scrolled away gets to see it again.
    if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->text().isEmpty()) {
        const auto* field = qobject_cast<QWidget*>(receiver);
        if (isAncestorOf(field) && field->testAttribute(Qt::WA_InputMethodEnabled))
            Reveal(*field);
    }
    return false;
}

bool ScrollSurface::focusNextPrevChild(bool next)
{
    // Qt asks when the focused control is hidden or disabled, and would pick any other control.
    if (!isVisible() || !isEnabled())
        return QWidget::focusNextPrevChild(next);
    setFocus();
    return true;
}

void ScrollSurface::keyPressEvent(QKeyEvent* event)
{
    // A key that does not scroll is left unaccepted, so that Qt offers it to the parent.
    event->setAccepted(ScrollByKey(event->key()));
}

void ScrollSurface::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void ScrollSurface::wheelEvent(QWheelEvent* event)
{
    // One notch is 120 units, so with 3 lines per notch it gives 120 * 3 * 32 / 120 = 96 pixels.
    // Dividing last keeps parts of a notch: 30 units give 24.
    const int byNotches =
        event->angleDelta().y() * QApplication::wheelScrollLines() * lineStep / QWheelEvent::DefaultDeltasPerStep;
    StopMomentum();
    SetScrollPosition(position - (event->pixelDelta().isNull() ? byNotches : event->pixelDelta().y()));
}

} // namespace ostrel

/*
 * Turns left-button drags over a surface's content into scrolling. An application-wide filter
 * sends mouse events to Press, Move and Release, which lead the phase from Idle through Pressed to
 * Dragging and feed a QScroller. The scroller answers with prepare and scroll events to this
 * object, and event() turns those into steps of the surface's position.
 */
#include "ui/toolkit/DragScroller.h"

#include "platform/scene/Scene.h"
#include "ui/toolkit/ScrollSurface.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QScroller>

namespace ostrel {
namespace {

/// Rows change their heights as they are measured, so the scroller moves through an endless range and only its steps
/// are used.
constexpr int endless = 1'000'000;

QScroller* MakeKinetics(QObject& target)
{
    QScroller* scroller = QScroller::scroller(&target);
    QScrollerProperties properties = scroller->scrollerProperties();
    // Move has already waited for the drag distance, so the scroller must not wait for a second
    // one.
    properties.setScrollMetric(QScrollerProperties::DragStartDistance, 0.0);
    properties.setScrollMetric(QScrollerProperties::DecelerationFactor, 0.25);
    properties.setScrollMetric(QScrollerProperties::MaximumClickThroughVelocity, 0.0);
    scroller->setScrollerProperties(properties);
    return scroller;
}

qint64 TimeOf(const QMouseEvent& event)
{
    return static_cast<qint64>(event.timestamp());
}

} // namespace

DragScroller::DragScroller(ScrollSurface& surface) : QObject(&surface), surface(surface)
{
    // Mouse events go to whichever child lies under the pointer, so a filter on the surface alone
    // would miss them.
    qApp->installEventFilter(this);
}

void DragScroller::Stop()
{
    phase = Phase::Idle;
    if (kinetics)
        kinetics->stop();
}

void DragScroller::StopMomentum()
{
    // Only coasting ends here. A new press may have begun before the queued call arrives, and it
    // must survive.
    if (kinetics && kinetics->state() == QScroller::Scrolling)
        kinetics->stop();
}

bool DragScroller::event(QEvent* event)
{
    if (event->type() == QEvent::ScrollPrepare) {
        auto& prepare = static_cast<QScrollPrepareEvent&>(*event);
        prepare.setViewportSize(surface.size());
        // The position starts at 0 and may run 1,000,000 either way, so the surface sets the real
        // limits.
        prepare.setContentPosRange(QRectF(0, -endless, 0, 2 * endless));
        prepare.setContentPos({0, 0});
        travelled = 0;
        prepare.accept();
        return true;
    }
    if (event->type() == QEvent::Scroll) {
        const int reached = qRound(static_cast<QScrollEvent&>(*event).contentPos().y());
        // The scroller reports totals. If it reaches 10 and then 25, the steps are 10 and 15, each
        // added to wherever the surface is by then.
        const int step = reached - std::exchange(travelled, reached);
        const int target = surface.ScrollPosition() + step;
        surface.SetScrollPosition(target);
        // The scroller must not be stopped from inside its own step.
        if (target < 0 || target > surface.MaxScrollPosition())
            QMetaObject::invokeMethod(this, &DragScroller::StopMomentum, Qt::QueuedConnection);
        return true;
    }
    return QObject::event(event);
}

bool DragScroller::eventFilter(QObject* receiver, QEvent* event)
{
    // The window object receives the same mouse events before the widget does.
    if (!receiver->isWidgetType())
        return false;
    auto& widget = static_cast<QWidget&>(*receiver);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return Press(widget, static_cast<QMouseEvent&>(*event));
    // A phase other than Idle implies that Press has made the scroller, so Move and Release use it
    // without a check.
    case QEvent::MouseMove: return phase != Phase::Idle && Move(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease: return phase != Phase::Idle && Release(static_cast<QMouseEvent&>(*event));
    default: return false;
    }
}

bool DragScroller::IsContent(QWidget& widget) const
{
    // The scroll bar is left out because it handles its own dragging.
    return &widget != &surface.Scrollbar() && Scene::FindInParents<ScrollSurface>(&widget) == &surface;
}

bool DragScroller::Press(QWidget& receiver, const QMouseEvent& event)
{
    // A press that nobody accepts comes by again on its way up through the parents.
    const bool isRepeat = phase == Phase::Pressed && event.globalPosition() == pressPoint;
    if (isRepeat || event.button() != Qt::LeftButton || !IsContent(receiver) || surface.MaxScrollPosition() == 0)
        return false;

    // Read before Stop, which ends the coasting.
    const bool catchesMomentum = kinetics && kinetics->state() == QScroller::Scrolling;
    Stop();
    const bool isFinger = event.deviceType() == QInputDevice::DeviceType::TouchScreen;
    // Dragging a mouse across a text field selects text, so such a press is left alone. A finger
    // scrolls there as well.
    const bool selectsText = !isFinger && receiver.testAttribute(Qt::WA_InputMethodEnabled);
    if (selectsText && !catchesMomentum)
        return false;

    if (!kinetics)
        kinetics = MakeKinetics(*this);
    pressed = &receiver;
    pressPoint = event.globalPosition();
    // A press that catches coasting content is a drag from the start. It is swallowed, so the
    // control under it is not clicked.
    phase = catchesMomentum ? Phase::Dragging : Phase::Pressed;
    kinetics->handleInput(QScroller::InputPress, {0, pressPoint.y()}, TimeOf(event));
    return catchesMomentum;
}

bool DragScroller::Move(const QMouseEvent& event)
{
    // The button is up although its release never came by, so the press is dropped.
    if (!(event.buttons() & Qt::LeftButton)) {
        Stop();
        return false;
    }
    if (phase == Phase::Pressed) {
        const QPointF distance = event.globalPosition() - pressPoint;
        // With a start distance of 10, a move of 12 down and 5 across begins a drag, while 12 down
        // and 20 across does not. The phase stays Pressed, so a later move can still begin one.
        if (std::abs(distance.y()) < std::max<qreal>(QApplication::startDragDistance(), std::abs(distance.x())))
            return false;
        TakePressBack(event);
    }
    kinetics->handleInput(QScroller::InputMove, {0, event.globalPosition().y()}, TimeOf(event));
    return true;
}

bool DragScroller::Release(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return false;
    // The scroller needs the release even when no drag began. Only after a drag is the event
    // swallowed, so a plain click still reaches its control.
    kinetics->handleInput(QScroller::InputRelease, {0, event.globalPosition().y()}, TimeOf(event));
    return std::exchange(phase, Phase::Idle) == Phase::Dragging;
}

void DragScroller::TakePressBack(const QMouseEvent& event)
{
    // The made-up release passes through this same filter. While the phase is Idle it goes on to
    // the control instead of ending the drag in Release.
    phase = Phase::Idle;
    if (pressed) {
        // To a control, a release far outside itself is no click.
        const QPointF farAway(-endless, -endless);
        QMouseEvent release(QEvent::MouseButtonRelease, farAway, farAway, Qt::LeftButton, Qt::NoButton,
                            event.modifiers(), event.pointingDevice());
        QCoreApplication::sendEvent(pressed, &release);
    }
    phase = Phase::Dragging;
}

} // namespace ostrel

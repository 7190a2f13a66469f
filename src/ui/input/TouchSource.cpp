/*
 * Watches the whole application's events and keeps the fingers that are down in one map. Begin and
 * End send a frame at once, while Move gathers movement and subscribes to the clock, whose OnFrame
 * sends it. SendFrame copies the map, resets it for the next frame and then calls the listener.
 * The listener's answer to a press decides whether the widgets still get the event.
 */
#include "ui/input/TouchSource.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

#include <algorithm>
#include <ranges>

namespace ostrel {
namespace {

// Must sort below every touch id, since FollowTouches cancels all keys above it.
constexpr int mouseKey = -1;

Vector2 ToVector(QPointF point)
{
    return {float(point.x()), float(point.y())};
}

bool IsFromTouchScreen(const QPointerEvent& event)
{
    return event.deviceType() == QInputDevice::DeviceType::TouchScreen;
}

} // namespace

TouchSource::TouchSource(QWidget& window, Listener listener) : window(window), listener(std::move(listener))
{
    qApp->installEventFilter(this);
}

std::vector<Touch> TouchSource::Touches() const
{
    const auto touches = std::views::values(fingers);
    return {touches.begin(), touches.end()};
}

bool TouchSource::eventFilter(QObject* receiver, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        // The listener may destroy the receiver. Returning true then keeps Qt from delivering the
        // event to it.
        const QPointer<QObject> survivor = receiver;
        return FollowMouse(*receiver, static_cast<QMouseEvent&>(*event)) || !survivor;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // Touches are taken at the native window alone, so each event is followed once.
        if (receiver != window.windowHandle() || !IsFromTouchScreen(static_cast<QTouchEvent&>(*event)))
            return false;
        FollowTouches(static_cast<QTouchEvent&>(*event));
        return isWithholding;
    default: return false;
    }
}

/// One event passes by several times, for the window and for each widget that lets it go; only the first has an effect.
bool TouchSource::FollowMouse(QObject& receiver, const QMouseEvent& event)
{
    const auto* widget = qobject_cast<QWidget*>(&receiver);
    if (IsFromTouchScreen(event) || (widget ? widget->window() != &window : &receiver != window.windowHandle()))
        return false;

    const QPointF position = widget ? widget->mapTo(&window, event.position()) : event.position();
    // While the finger is down, a repeated event has the same position and changes nothing. If the
    // button is found up without its release having been seen, the finger is canceled.
    if (fingers.contains(mouseKey)) {
        Move(mouseKey, position);
        if (!event.buttons().testFlag(Qt::LeftButton))
            End(mouseKey, event.button() == Qt::LeftButton ? TouchPhase::Ended : TouchPhase::Canceled);
    } else if (widget && event.button() == Qt::LeftButton && event.type() != QEvent::MouseButtonRelease) {
        // A press that reaches no widget was used up in closing a menu.
        return Begin(mouseKey, position);
    }
    return false;
}

void TouchSource::FollowTouches(QTouchEvent& event)
{
    // A new sequence or a cancel clears the touch fingers left over, but not the mouse. The search
    // restarts each time because End erases from the map.
    if (event.type() == QEvent::TouchBegin || event.type() == QEvent::TouchCancel)
        for (auto finger = fingers.upper_bound(mouseKey); finger != fingers.end();
             finger = fingers.upper_bound(mouseKey))
            End(finger->first, TouchPhase::Canceled);

    bool isTaken = false;
    for (const QEventPoint& point : event.points()) {
        if (point.state() == QEventPoint::Pressed && event.type() != QEvent::TouchCancel)
            isTaken |= Begin(point.id(), window.mapFromGlobal(point.globalPosition()));
        // Runs before End, so the position of the release counts as movement.
        if (point.state() != QEventPoint::Stationary)
            Move(point.id(), window.mapFromGlobal(point.globalPosition()));
        if (point.state() == QEventPoint::Released)
            End(point.id(), TouchPhase::Ended);
    }
    // Decided by the first press and kept for the whole sequence; fingers that join later do not
    // change it.
    if (event.type() == QEvent::TouchBegin)
        isWithholding = isTaken;
    if (isWithholding)
        event.accept();
}

bool TouchSource::Begin(int key, QPointF position)
{
    int fingerId = 0;
    // Finds the lowest free number: with 0 and 2 down, the new finger gets 1.
    while (std::ranges::count(std::views::values(fingers), fingerId, &Touch::fingerId) > 0)
        ++fingerId;
    fingers.try_emplace(key, Touch{fingerId, ToVector(position), ToVector(position)});
    return SendFrame();
}

void TouchSource::Move(int key, QPointF position)
{
    const auto finger = fingers.find(key);
    if (finger == fingers.end() || finger->second.position == ToVector(position))
        return;
    Touch& touch = finger->second;
    // Several moves within one frame add up: 2 and then 3 to the right give 5.
    touch.deltaPosition += ToVector(position) - touch.position;
    touch.position = ToVector(position);
    touch.phase = TouchPhase::Moved;
    if (!frames)
        frames = FrameClock::Subscribe([this] { OnFrame(); });
}

void TouchSource::End(int key, TouchPhase phase)
{
    // A quick flick must still be a drag before it is a release.
    if (HasMovement())
        SendFrame();
    // Looked up only now, as the listener may have caused this finger to end during the frame just
    // sent.
    if (const auto finger = fingers.find(key); finger != fingers.end()) {
        finger->second.phase = phase;
        SendFrame();
    }
}

void TouchSource::OnFrame()
{
    // After the last movement one more frame goes out, with the fingers at rest, and the
    // subscription ends with it.
    if (!HasMovement())
        frames = {};
    SendFrame();
}

bool TouchSource::HasMovement() const
{
    return std::ranges::count(std::views::values(fingers), TouchPhase::Moved, &Touch::phase) > 0;
}

bool TouchSource::SendFrame()
{
    std::vector<Touch> frame = Touches();
    for (Touch& touch : frame)
        touch.deltaTime = FrameClock::DeltaTime();

    // Ended fingers are already in the copy, so they appear in exactly one frame.
    std::erase_if(fingers, [](const auto& finger) { return finger.second.HasEnded(); });
    for (Touch& touch : std::views::values(fingers)) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    if (fingers.empty())
        frames = {};
    // Called last, so that a listener which causes another frame finds the map already reset.
    return listener(frame);
}

} // namespace ostrel

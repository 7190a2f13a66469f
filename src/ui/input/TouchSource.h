#pragma once

#include "platform/frames/FrameClock.h"
#include "ui/input/Touch.h"

#include <map>
#include <vector>

class QMouseEvent;
class QTouchEvent;

namespace ostrel {

/// Turns a window's touch events, and its primary mouse button, into frames of fingers. Movement is gathered until the
/// clock's next frame; a finger that comes down or lifts makes a frame at once. Resting fingers let the clock sleep.
class TouchSource : public QObject
{
public:
    /// Takes all fingers of a frame, and tells whether a new one among them is now taken.
    using Listener = std::function<bool(const std::vector<Touch>& touches)>;

    TouchSource(QWidget& window, Listener listener);

    std::vector<Touch> Touches() const;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    /// Whether it was a press that the listener took.
    bool FollowMouse(QObject& receiver, const QMouseEvent& event);
    void FollowTouches(QTouchEvent& event);
    bool Begin(int key, QPointF position);
    void Move(int key, QPointF position);
    void End(int key, TouchPhase phase);
    void OnFrame();
    bool HasMovement() const;
    bool SendFrame();

    QWidget& window;
    Listener listener;
    /// By the system's own number for the finger.
    std::map<int, Touch> fingers;
    /// The touches under way began on a handler that took them, so the widgets must not scroll by them.
    bool isWithholding = false;
    FrameClock::Subscription frames;
};

} // namespace ostrel

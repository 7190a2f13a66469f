#pragma once

#include "platform/math/Vector.h"

#include <QPointer>
#include <QWidget>

namespace ostrel {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are in the window's coordinates.
struct Touch
{
    bool HasEnded() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

    /// The least number that was free when the finger came down.
    int fingerId = 0;
    Vector2 position;
    Vector2 startPosition;
    /// Since the finger's previous frame.
    Vector2 deltaPosition;
    float deltaTime = 0;
    TouchPhase phase = TouchPhase::Began;
};

/// Where a finger was last seen, and on what.
struct PointerEventData
{
    int pointerId = 0;
    Vector2 position;
    QPointer<QWidget> hit;
};

} // namespace ostrel

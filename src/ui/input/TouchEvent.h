#pragma once

#include "ui/input/Colliders.h"
#include "ui/input/Touch.h"

namespace ostrel {

class InputEvents;

/// A touch as handlers see it. It is made afresh for every dispatch and is not to be kept.
class TouchEvent
{
public:
    TouchEvent(InputEvents& system, const Touch& raw, TouchPhase phase);

    /// Whether the finger went further than `InputEvents::movementThreshold` along an axis in this one frame.
    bool HasMoved() const;
    /// Whether the finger is a drag's distance from where it came down, however slowly it got there.
    bool HasLeftStart() const;
    float DeltaTime() const { return raw.deltaTime; }
    /// The finger's position in the coordinates of a widget of the window.
    QPointF PositionIn(const QWidget& widget) const;

    std::optional<PointerEventData> GetPointerEventData() const;
    /// The widget under the finger, then its parents.
    const std::vector<QPointer<QWidget>>& RaycastGuiResults() const;
    bool IsOver(const Collider2D& collider) const;
    bool IsProbablyOver(const QObject& object) const;

    Vector2 world;
    /// By how much this frame's movement differs from the previous frame's.
    Vector2 displacement;
    bool isOverGui = false;
    /// In the window's coordinates, or as the UI camera sees them.
    Vector2 screen;
    Touch raw;
    /// How many stages of the dispatch have answered `Observed` and `Ignored` so far.
    int observations = 0;
    int ignores = 0;
    InputEvents& system;
    /// A made-up event carries another phase than its raw touch.
    TouchPhase phase;
    /// An entry is null once a handler has destroyed its object.
    std::vector<QPointer<Collider2D>> colliders2d;

private:
    mutable std::optional<std::vector<QPointer<QWidget>>> _raycastGuiResults;
};

} // namespace ostrel

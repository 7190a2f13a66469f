/*
 * Works out, when an event is made, where a finger is in the cameras' views, how its movement
 * changed and which colliders lie under it. The widgets under it are looked up on first request
 * and then kept, so all handlers of one event see the same list.
 */
#include "ui/input/TouchEvent.h"

#include "ui/input/InputEvents.h"

#include <QApplication>

namespace ostrel {

TouchEvent::TouchEvent(InputEvents& system, const Touch& raw, TouchPhase phase)
    : isOverGui(system.IsOverGui(raw)), raw(raw), system(system), phase(phase)
{
    screen = system.uiCamera ? system.uiCamera->ScreenToWorldPoint(raw.position) : raw.position;
    const std::optional<Camera>& camera = system.mainCamera ? system.mainCamera : Camera::main;
    world = camera ? camera->ScreenToWorldPoint(raw.position) : screen;
    // A move of (5, 0) after one of (3, 0) gives (2, 0). Without a previous touch the member keeps
    // its initial value.
    if (const auto previous = system.GetPreviousTouch(raw))
        displacement = raw.deltaPosition - previous->deltaPosition;

    // Window colliders come before world colliders, and the dispatch offers the touch in this
    // order.
    std::ranges::copy(Collider2D::InWindowAt(system.Window(), raw.position), std::back_inserter(colliders2d));
    std::ranges::copy(Collider2D::InWorldAt(screen), std::back_inserter(colliders2d));
}

bool TouchEvent::HasMoved() const
{
    // The larger axis decides, not the length: (3, 4) counts as 4, and must exceed the threshold.
    return std::max(std::abs(raw.deltaPosition.x), std::abs(raw.deltaPosition.y)) > InputEvents::movementThreshold;
}

bool TouchEvent::HasLeftStart() const
{
    return Distance(raw.position, raw.startPosition) >= float(QApplication::startDragDistance());
}

QPointF TouchEvent::PositionIn(const QWidget& widget) const
{
    return widget.mapFrom(widget.window(), QPointF(raw.position.x, raw.position.y));
}

std::optional<PointerEventData> TouchEvent::GetPointerEventData() const
{
    return system.GetPointerEventData(*this);
}

const std::vector<QPointer<QWidget>>& TouchEvent::RaycastGuiResults() const
{
    if (!_raycastGuiResults) {
        _raycastGuiResults.emplace();
        for (QWidget* hit = system.GetHoveredSceneObject(raw.fingerId); hit; hit = hit->parentWidget())
            _raycastGuiResults->emplace_back(hit);
    }
    return *_raycastGuiResults;
}

bool TouchEvent::IsOver(const Collider2D& collider) const
{
    return std::ranges::any_of(colliders2d, [&](const Collider2D* hit) { return hit == &collider; });
}

bool TouchEvent::IsProbablyOver(const QObject& object) const
{
    // Compares the collider's parent, whereas widgets are compared themselves.
    return std::ranges::any_of(colliders2d, [&](const Collider2D* hit) { return hit && hit->parent() == &object; }) ||
           std::ranges::any_of(RaycastGuiResults(), [&](const QWidget* hit) { return hit == &object; });
}

} // namespace ostrel

// Library code: no program uses it yet.
#pragma once

#include "platform/math/Bounds.h"

#include <QObject>

namespace ostrel {
class RectTransform;
class ScrollRect;
class Transform;
} // namespace ostrel

/// Helpers for scene objects, whose components are their direct children.
namespace ostrel::Extensions {
namespace detail {

template <class T>
T* FindComponent(const QObject& object)
{
    for (QObject* child : object.children())
        if (auto* component = dynamic_cast<T*>(child))
            return component;
    return nullptr;
}

void Destroy(QObject& object);

} // namespace detail

/// The object's component of that type, which is added if it has none.
template <std::derived_from<QObject> T, std::derived_from<QObject> Object>
T& AddComponentOnce(Object& obj)
{
    T* existing = detail::FindComponent<T>(obj);
    return existing ? *existing : *new T(&obj);
}

/// False when there is none. While the event loop runs, the component lives until control returns to it.
template <std::derived_from<QObject> T>
bool RemoveComponent(QObject& obj)
{
    T* component = detail::FindComponent<T>(obj);
    if (component)
        detail::Destroy(*component);
    return component != nullptr;
}

/// The box around the source's rectangle in the target's space; all zero for a null source.
Bounds TransformBoundsTo(const RectTransform* source, const ostrel::Transform& target);

/// Scrolls, as far as the content allows, until the target's top edge lies `padding` above the view's origin.
void ScrollTo(ScrollRect& scrollRect, const RectTransform* target, float padding = 0);

} // namespace ostrel::Extensions

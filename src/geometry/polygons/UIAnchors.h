#pragma once

#include "platform/math/Rect.h"

#include <array>
#include <functional>

namespace ostrel {

class RectTransform;

/// A rectangular area, given by the middles of its edges and its centre, with y up.
struct UIAnchors
{
    using Transform = std::function<Vector2(Vector2)>;

    UIAnchors() = default;
    UIAnchors(const Rect& rect, const Transform& transform);
    explicit UIAnchors(const RectTransform& element);
    /// From an element's corners: bottom left, top left, top right, bottom right. See `WorldCorners` for a widget's.
    explicit UIAnchors(const std::array<Vector3, 4>& worldCorners);

    float width() const { return std::abs(right.x - left.x); }
    float height() const { return std::abs(top.y - bottom.y); }
    Vector2 size() const { return {width(), height()}; }

    /// The edges themselves are outside. A positive inset enlarges the area.
    bool Contains(Vector2 uicoordinate, float inset = 0) const;

    Vector2 top;
    Vector2 right;
    Vector2 bottom;
    Vector2 left;
    Vector2 center;
};

} // namespace ostrel

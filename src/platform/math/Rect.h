#pragma once

#include "platform/math/Vector.h"

namespace ostrel {

/// An upright rectangle, given by its corner of least x and y and its size.
struct Rect
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }

    /// The least edges belong to the rectangle and the greatest do not, so neighbours never share a point.
    constexpr bool Contains(Vector2 point) const
    {
        return point.x >= x && point.x < Max().x && point.y >= y && point.y < Max().y;
    }

    constexpr bool Overlaps(const Rect& other) const
    {
        return other.Max().x > x && other.x < Max().x && other.Max().y > y && other.y < Max().y;
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace ostrel

#pragma once

#include "platform/math/Vector.h"

#include <cstddef>
#include <vector>

namespace ostrel {

// A loop is a list of corners whose last is joined to its first.

constexpr size_t NextInLoop(size_t index, size_t count)
{
    return index + 1 == count ? 0 : index + 1;
}

constexpr size_t PreviousInLoop(size_t index, size_t count)
{
    return (index == 0 ? count : index) - 1;
}

/// -1 for a counter-clockwise loop with y up, +1 for a clockwise or flat one. For 2D and 3D corners alike.
template <class Point>
int LoopDirection(const std::vector<Point>& loop)
{
    float sum = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Point& next = loop[NextInLoop(i, loop.size())];
        sum += (next.x - loop[i].x) * (loop[i].y + next.y);
    }
    return sum >= 0 ? 1 : -1;
}

/// Whether two points differ by no more than rounding.
template <AnyVector V>
bool Coincide(V a, V b)
{
    return (a - b).SqrMagnitude() < 9.9999994e-11f;
}

/// Multiplies component by component.
constexpr Vector2 Scale(Vector2 a, Vector2 b)
{
    return {a.x * b.x, a.y * b.y};
}

/// The direction turned a quarter, with y up.
constexpr Vector2 LeftOf(Vector2 direction)
{
    return {-direction.y, direction.x};
}

constexpr Vector2 RightOf(Vector2 direction)
{
    return {direction.y, -direction.x};
}

/// How a corner moves when both its edges move one unit to the right: by `direction` times `factor`.
struct Miter
{
    static Miter At(Vector2 previous, Vector2 corner, Vector2 next)
    {
        const Vector2 ahead = (next - corner).Normalized();
        const Vector2 bisector = (ahead + (previous - corner).Normalized()).Normalized();
        const float sine = Dot(RightOf(ahead), bisector);
        if (std::abs(sine) < 1e-4f)
            return {.direction = RightOf(ahead), .factor = 1, .isStraight = true};
        return {.direction = bisector, .factor = 1 / sine, .isStraight = false};
    }

    Vector2 direction;
    /// Its size grows without limit as the corner sharpens.
    float factor;
    bool isStraight;
};

} // namespace ostrel

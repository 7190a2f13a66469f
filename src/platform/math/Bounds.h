#pragma once

#include "platform/math/Vector.h"

#include <span>

namespace ostrel {

/// An upright box, given by its centre and half its size.
struct Bounds
{
    static constexpr Bounds MinMax(Vector3 min, Vector3 max) { return {min + (max - min) / 2, (max - min) / 2}; }
    /// The least box that holds the points; all zero when there are none.
    static Bounds Around(std::span<const Vector3> points);

    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr Vector3 Size() const { return extents * 2; }

    friend bool operator==(const Bounds&, const Bounds&) = default;

    Vector3 center;
    Vector3 extents;
};

} // namespace ostrel

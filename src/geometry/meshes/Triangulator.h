#pragma once

#include "platform/math/Vector.h"

#include <span>
#include <vector>

namespace ostrel {

/// Cuts a simple polygon into triangles by clipping its ears. Only x and y count. The points must outlive it.
class Triangulator
{
public:
    explicit Triangulator(std::span<const Vector3> points) : m_points(points) {}

    /// Three indices for each triangle, clockwise with y up. A loop that crosses itself may run out of ears: that is
    /// logged, and the triangles found so far are returned.
    std::vector<int> Triangulate() const;
    /// Positive for a counter-clockwise loop.
    float Area() const;

private:
    bool IsEar(std::span<const int> remaining, int a, int b, int c) const;

    std::span<const Vector3> m_points;
};

} // namespace ostrel

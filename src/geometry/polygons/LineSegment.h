#pragma once

#include "foundation/serialization/Serializable.h"
#include "platform/math/Vector.h"

#include <vector>

namespace ostrel {

struct LineSegment final : Serializable
{
    LineSegment() = default;
    LineSegment(Vector2 a, Vector2 b) : a(a), b(b) {}

    /// 0 gives `a` and 1 gives `b`. Any other index logs an error and gives `a`.
    Vector2 operator[](int index) const;

    /// Not normalised.
    Vector2 Direction() const { return b - a; }
    float Length() const { return Direction().Magnitude(); }
    float LengthSq() const { return Direction().SqrMagnitude(); }
    Vector2 Nearest(Vector2 point) const;

    void Serialize(Context& context, SerializationVersion version, Phase phase) override;

    Vector2 a;
    Vector2 b;
};

namespace Utils {

/// The points where a circle meets a segment, the one nearer to `b` first. A touching point is listed twice.
std::vector<Vector2> CircleLinesegment(Vector2 discPos, float radius, const LineSegment& line);

} // namespace Utils
} // namespace ostrel

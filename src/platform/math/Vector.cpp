/*
 * Gives vectors their unit form through one shared template, and their text through `Format`.
 */
#include "platform/math/Vector.h"

#include "platform/text/Format.h"

namespace ostrel {
namespace {

template <AnyVector V>
V Normalize(V vector)
{
    constexpr float shortest = 1e-5f;
    const float length = vector.Magnitude();
    // (3, 4) has length 5 and gives (0.6, 0.8). A NaN length fails the test too and gives the zero
    // vector.
    return length > shortest ? vector / length : V{};
}

} // namespace

Vector2 Vector2::Normalized() const
{
    return Normalize(*this);
}

Vector3 Vector3::Normalized() const
{
    return Normalize(*this);
}

QString Vector2::ToString() const
{
    return Format("({0:F2}, {1:F2})", x, y);
}

QString Vector3::ToString() const
{
    return Format("({0:F2}, {1:F2}, {2:F2})", x, y, z);
}

} // namespace ostrel

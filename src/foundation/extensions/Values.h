// Library code: no program uses it yet.
#pragma once

#include "platform/math/Vector.h"

#include <QRandomGenerator>

/// Helpers for single numbers and vectors.
namespace ostrel::Extensions {

/// Takes a probability from 0 to 1. It draws from the process's own source, so a seeded `Rand` is not disturbed.
inline bool Chance(float percentage)
{
    return percentage >= QRandomGenerator::global()->generateDouble();
}

inline float SqrDistance(Vector2 a, Vector2 b)
{
    return (b - a).SqrMagnitude();
}

inline Vector3 Floor(Vector3 a)
{
    return {std::floor(a.x), std::floor(a.y), std::floor(a.z)};
}

inline Vector3 Ceil(Vector3 a)
{
    return {std::ceil(a.x), std::ceil(a.y), std::ceil(a.z)};
}

constexpr int ToInt(bool boolean)
{
    return boolean ? 1 : 0;
}

} // namespace ostrel::Extensions

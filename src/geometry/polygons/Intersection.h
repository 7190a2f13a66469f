#pragma once

#include "platform/math/Vector.h"

namespace ostrel {

/// The base of the records that say where two shapes meet.
class Intersection
{
protected:
    Intersection() = default;
};

struct LineIntersectsPolygon : Intersection
{
    LineIntersectsPolygon(Vector2 location, int a, int b) : location(location), a(a), b(b) {}

    /// In world units.
    Vector2 location;
    /// The corners at which the crossed edge starts and ends.
    int a;
    int b;
};

} // namespace ostrel

#pragma once

#include "Recipe.h"
#include "platform/math/Numbers.h"

namespace ostrel::maps {

/// 0 up to `from`, 1 from `to` on, and a smooth rise between them.
inline float Ramp(float value, float from, float to)
{
    const float t = Clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

/// Smooth randomness over the plane, the same for the same seed.
class Noise
{
public:
    explicit Noise(int seed);

    /// Between about -1 and 1, with a bump or a hollow in every `wavelength`.
    float At(Vector2 point, float wavelength) const;
    /// Ever finer and fainter layers of it.
    float Layered(Vector2 point, float wavelength, int layers) const;
    /// From 0 to about 1: sharp crests with spurs, and smooth ground between them.
    float Crests(Vector2 point, float wavelength, int layers) const;

    /// Moves a point as if the map were a crumpled sheet. The sheet never folds and its rim stays on the rim, so lines
    /// that did not cross still do not.
    Vector2 Crumple(Vector2 point, float largestWavelength) const;
    /// A winding line near the points, with a corner about every `step`.
    Path Meander(Path points, float step, float largestWavelength) const;

private:
    static constexpr int period = 64;

    std::vector<Vector2> slopes;
};

} // namespace ostrel::maps

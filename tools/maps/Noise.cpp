/*
 * Makes repeatable noise from a table of random slopes and builds the map's irregular shapes from
 * it. The basic noise is summed in layers for patches and folded into ridges for crests, and it
 * displaces points to crumple lines. Everything depends only on the seed and the arguments, so
 * equal points give equal results wherever they are asked for.
 */
#include "Noise.h"

#include "foundation/random/Rand.h"

namespace ostrel::maps {
namespace {

/// Each layer lies askew to the one before, which hides the lattice.
Vector2 Turned(Vector2 point)
{
    // A turn without stretching, as 0.8² + 0.6² = 1, and a shift: (10, 0) becomes (379, 119).
    return {0.8f * point.x - 0.6f * point.y + 371, 0.6f * point.x + 0.8f * point.y + 113};
}

Path CutCorners(const Path& points)
{
    // Both ends stay, while each inner corner gives way to points a quarter of the way along its
    // edges. Three points become six.
    Path rounded{points.front()};
    for (size_t i = 1; i < points.size(); ++i)
        for (const float t : {0.25f, 0.75f})
            rounded.push_back(Lerp(points[i - 1], points[i], t));
    rounded.push_back(points.back());
    return rounded;
}

} // namespace

Noise::Noise(int seed) : slopes(period * period)
{
    Rand rand(seed);
    // Braces evaluate from left to right, so x is drawn before y and a seed gives the same table.
    for (Vector2& slope : slopes)
        slope = Vector2{rand.RandomFloat(-1, 1), rand.RandomFloat(-1, 1)}.Normalized() * 1.5f;
}

float Noise::At(Vector2 point, float wavelength) const
{
    // Moved by whole periods to where truncating rounds down.
    const Vector2 at = point * (1 / wavelength) + Vector2{16 * period, 16 * period};
    const auto column = static_cast<unsigned>(at.x);
    const auto row = static_cast<unsigned>(at.y);
    const Vector2 within{at.x - column, at.y - row};
    const auto pull = [&](unsigned right, unsigned down) {
        const Vector2 slope = slopes[(row + down) % period * period + (column + right) % period];
        // Zero at the node itself, so the noise passes through 0 at each node.
        return slope.x * (within.x - right) + slope.y * (within.y - down);
    };
    // Flat at 0 and 1, so neighbouring cells join without a crease.
    const auto ease = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const float across = ease(within.x);
    return LerpUnclamped(LerpUnclamped(pull(0, 0), pull(1, 0), across), LerpUnclamped(pull(0, 1), pull(1, 1), across),
                         ease(within.y));
}

float Noise::Layered(Vector2 point, float wavelength, int layers) const
{
    float sum = 0;
    for (float weight = 0.7f; layers-- > 0; weight /= 2, wavelength /= 2) {
        point = Turned(point);
        sum += weight * At(point, wavelength);
    }
    return sum;
}

float Noise::Crests(Vector2 point, float wavelength, int layers) const
{
    float sum = 0;
    float exposure = 1;
    for (float weight = 0.55f; layers-- > 0; weight *= 0.48f, wavelength /= 2.05f) {
        point = Turned(point);
        const float crest = 1 - std::abs(At(point, wavelength));
        sum += weight * exposure * crest * crest;
        // A low crest dims the finer layers after it, so hollows stay smoother than ridges: crest
        // 0.5 leaves 0.525 of the first layer's exposure, 0.8 leaves all.
        exposure = std::min(1.0f, exposure * crest * crest * 1.5f + 0.15f);
    }
    return sum;
}

Vector2 Noise::Crumple(Vector2 point, float largestWavelength) const
{
    // From 170 this takes three rounds, at 170, about 74 and about 32. A start of 15 or less, such
    // as 0, leaves the point as it is.
    for (float wavelength = largestWavelength; wavelength > 15; wavelength /= 2.3f) {
        // Fades the push to 0 at the map's edge, so points on the rim stay on it. At wavelength
        // 200, a point 50 from the edge gets half.
        const auto reach = [&](float at, float end) { return Clamp01(std::min(at, end - at) / wavelength * 2); };
        const float push = wavelength * 0.24f;
        point.x += push * reach(point.x, mapWidth) * At(Turned(point), wavelength);
        point.y += push * reach(point.y, mapHeight) * At(Turned(Turned(point)), wavelength);
    }
    return point;
}

Path Noise::Meander(Path points, float step, float largestWavelength) const
{
    if (points.size() < 2)
        return points;
    points = CutCorners(CutCorners(points));

    Path line;
    for (size_t i = 1; i < points.size(); ++i) {
        // Length 10 with step 4 gives 3 pieces. Coinciding points give none, so nothing is divided
        // by zero.
        const float pieces = std::ceil(Distance(points[i - 1], points[i]) / step);
        for (int piece = 0; piece < pieces; ++piece)
            line.push_back(Crumple(Lerp(points[i - 1], points[i], piece / pieces), largestWavelength));
    }
    // Each stretch stops short of its end, so the last point is added here.
    line.push_back(Crumple(points.back(), largestWavelength));
    return line;
}

} // namespace ostrel::maps

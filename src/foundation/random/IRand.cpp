/*
 * Builds random colours and bounded normal samples on top of the uniform draws that a derived
 * generator supplies. NextNormal scales samples from MarsagliaPolar and rejects those outside the
 * limits.
 */
#include "foundation/random/IRand.h"

#include "foundation/logging/Log.h"

#include <cmath>

namespace ostrel {

Color IRand::RandomColor(float h, float s, float v)
{
    const auto givenOrDrawn = [this](float component) { return component < 0 ? RandomFloat(0, 1) : component; };
    // Braces fix the order of the draws.
    return Hsv{givenOrDrawn(h), givenOrDrawn(s), givenOrDrawn(v)}.ToColor();
}

float IRand::NextNormal(float min, float max, float deviation)
{
    if (min == max)
        return min;

    constexpr int attempts = 25;
    // Halving before adding keeps the sum of two large limits from overflowing.
    const float middle = min * 0.5f + max * 0.5f;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const float sample = middle + MarsagliaPolar() * deviation;
        if (min < sample && sample < max)
            return sample;
    }
    Log::Warning("NextNormal timeout, min: {0:F6} max: {1:F6}. Returning uniform instead.", min, max);
    return RandomFloat(min, max);
}

float IRand::MarsagliaPolar()
{
    while (true) {
        const float u = 2 * RandomFloat(0, 1) - 1;
        const float v = 2 * RandomFloat(0, 1) - 1;
        const float s = u * u + v * v;
        // Points outside the unit circle would distort the distribution, and s = 0 would divide by
        // zero. For u = v = 0.5, s is 0.5 and the sample about 0.83.
        if (s > 0 && s < 1)
            return u * std::sqrt(-2 * std::log(s) / s);
    }
}

} // namespace ostrel

/*
 * Maps a time to an eased fraction, by plain powers or by the curves defined here.
 */
#include "ui/motion/Easing.h"

#include "foundation/arithmetic/Arithmetic.h"
#include "foundation/logging/Log.h"
#include "platform/math/Numbers.h"

namespace ostrel {
namespace {

float Elastic(float t)
{
    constexpr float period = 0.3f;
    // A sine that dies away around 1. At 0 the sine is -1, which gives 0; at 1 about 0.0005
    // remains above 1.
    return std::exp2(-10 * t) * std::sin((t - period / 4) * (2 * pi) / period) + 1;
}

/// A fall and three ever lower hops.
float Bounce(float t)
{
    constexpr float span = 2.75f;
    const auto hop = [t](float middle, float turn) {
        // A parabola with its lowest point at turn. Neighbouring hops meet at 1: at 2 / span both
        // 0.25 + 0.75 and 0.0625 + 0.9375 give it.
        return span * span * (t - middle / span) * (t - middle / span) + turn;
    };
    if (t < 1 / span)
        return hop(0, 0);
    if (t < 2 / span)
        return hop(1.5f, 0.75f);
    if (t < 2.5f / span)
        return hop(2.25f, 0.9375f);
    return hop(2.625f, 0.984375f);
}

} // namespace

float Ease(EasingMode mode, float t)
{
    switch (mode) {
    case EasingMode::Linear: return t;
    case EasingMode::EaseIn2: return t * t;
    case EasingMode::EaseIn3: return t * t * t;
    case EasingMode::EaseIn4: return t * t * t * t;
    case EasingMode::EaseIn5: return t * t * t * t * t;
    case EasingMode::EaseOutElastic: return Elastic(t);
    case EasingMode::EaseOutBounce: return Bounce(t);
    case EasingMode::Wave: return Utils::Wave(0.75f, 1, 1, t);
    }
    // A value outside the enum is logged and eased linearly.
    Log::Error("Interpolation easing mode '{0}' is not implemented.", mode);
    return t;
}

} // namespace ostrel

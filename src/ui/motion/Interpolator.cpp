/*
 * Turns elapsed seconds into a blended value. InterpolatorTime moves t between 0 and 1, turns it
 * round for bounces and pulses, and eases it; InterpolatorExtensions::Step feeds that fraction to
 * Blend and stores the result in current. bounceRepetitions counts the reversals left, and isDirty
 * forces one step after a change made at rest. The owner calls Interpolate and applies current
 * when the call returns true.
 */
#include "ui/motion/Interpolator.h"

#include "platform/math/Numbers.h"

namespace ostrel {
namespace {

template <class T>
T Blend(T from, T to, float fraction)
{
    return LerpUnclamped(from, to, fraction);
}

// Channels are blended as floats and saturated, because a custom function may overshoot: from 200
// to 250 at a fraction of 1.2 gives 260, more than a byte holds.
Color32 Blend(Color32 from, Color32 to, float fraction)
{
    const auto channel = [&](float a, float b) { return Saturate<quint8>(LerpUnclamped(a, b, fraction)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace

InterpolatorTime::InterpolatorTime(float speed, EasingMode mode, Bouncing bouncing, float initialTime)
    : showSpeed(speed), hideSpeed(speed), t(initialTime), mode(mode), enqueuedMode(mode),
      bounceRepetitions(bouncing == Bouncing::Endless ? endless : 0), doBounce(bouncing == Bouncing::Endless)
{}

InterpolatorTime::InterpolatorTime(float speed, const Function& function, Bouncing bouncing, float initialTime)
    : InterpolatorTime(speed, EasingMode::Linear, bouncing, initialTime)
{
    SetFunction(function);
    doBounce = false;
}

void InterpolatorTime::SetFunction(EasingMode value)
{
    // IntegrateTime prefers a custom function to the mode, so both functions are emptied. The
    // queued mode is set too, or the next end would bring the old one back.
    SetFunction(Function());
    mode = enqueuedMode = value;
}

void InterpolatorTime::EnqueueFunction(EasingMode value)
{
    enqueuedCustomInterpolation = {};
    enqueuedMode = value;
}

void InterpolatorTime::Bounce(float delay)
{
    if (bounceRepetitions == endless)
        return;
    doBounce = true;
    bounceDelay = delay;
    if (delay == 0)
        bounceRepetitions = endless;
}

void InterpolatorTime::Pulse(int repetitions, int endState)
{
    // Running towards 1, two repetitions that finish at 0 take 2 * 2 - 1 = 3 reversals: at 1, at 0
    // and at 1 again. Finishing at 1 takes 4.
    const bool endsTurnedAround = (endState == -1 && dir > 0) || (endState == 1 && dir < 0);
    // No repetitions must not come out as the count that means endless.
    bounceRepetitions = std::max(0, 2 * repetitions - (endsTurnedAround ? 1 : 0));
}

void InterpolatorTime::Goto(int state)
{
    dir = state;
    t = state < 1 ? 0 : 1;
    isDirty = true;
}

void InterpolatorTime::Stop(int direction)
{
    dir = direction;
    bounceDelay = 0;
    bounceRepetitions = 0;
    isDirty = true;
}

bool InterpolatorTime::ShouldInterpolate() const
{
    // The exact comparisons work because IntegrateTime clamps t to the ends.
    const bool isUnderWay = (t == 1 && dir == -1) || (t == 0 && dir == 1) || (t > 0 && t < 1);
    return isUnderWay || isDirty || bounceRepetitions != 0 || bounceDelay > 0;
}

float InterpolatorTime::IntegrateTime(float dt)
{
    if (bounceDelayWait > 0) {
        bounceDelayWait -= dt;
        if (bounceDelayWait > 0)
            return t;
    }
    if (bounceDelay > 0) {
        bounceDelay -= dt;
        if (bounceDelay <= 0) {
            bounceDelay = 0;
            bounceRepetitions = endless;
        }
    }

    const float advanced = t + (dir > 0 ? showSpeed : hideSpeed) * dt * float(dir);
    // The checks on dir keep a step that has not yet left the end it turned at from using up a
    // second reversal.
    if (bounceRepetitions != 0) {
        if (advanced >= 1 && dir != -1)
            Reverse(-1, bounceOutDelay);
        else if (advanced <= 0 && dir != 1)
            Reverse(1, bounceInDelay);
    }
    t = Clamp01(advanced);

    // A queued easing waits for an end because a swap midway could make the value jump from one
    // curve to the other.
    if (t == 0 || t == 1) {
        if (enqueuedCustomInterpolation)
            customInterpolation = enqueuedCustomInterpolation;
        else
            mode = enqueuedMode;
    }
    return customInterpolation ? customInterpolation(t) : Ease(mode, t);
}

// The out delay belongs to 1 and the in delay to 0, the other way round from Fader. Pulse does not
// set doBounce, so its turns alone bring no pause.
void InterpolatorTime::Reverse(int direction, float pause)
{
    dir = direction;
    if (bounceRepetitions != endless)
        --bounceRepetitions;
    if (doBounce)
        bounceDelayWait = pause;
}

template <class T>
bool InterpolatorExtensions::Step(Interpolator<T>& lerp, float dt)
{
    // The step that arrives at the end still returns true, so the owner gets the final value; the
    // next one returns false.
    if (!lerp.ShouldInterpolate())
        return false;
    lerp.current = Blend(lerp._from, lerp._to, lerp.IntegrateTime(dt));
    lerp.isDirty = false;
    return true;
}

bool InterpolatorExtensions::Interpolate(Interpolator<Color>& lerp, float dt)
{
    return Step(lerp, dt);
}

bool InterpolatorExtensions::Interpolate(Interpolator<Color32>& lerp, float dt)
{
    return Step(lerp, dt);
}

bool InterpolatorExtensions::Interpolate(Interpolator<float>& lerp, float dt)
{
    return Step(lerp, dt);
}

bool InterpolatorExtensions::Interpolate(Interpolator<Vector2>& lerp, float dt)
{
    return Step(lerp, dt);
}

bool InterpolatorExtensions::Interpolate(Interpolator<Vector3>& lerp, float dt)
{
    return Step(lerp, dt);
}

} // namespace ostrel

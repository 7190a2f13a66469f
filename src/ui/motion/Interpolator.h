#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "ui/motion/Easing.h"

#include <functional>

namespace ostrel {

/// Whether an `Interpolator` runs once, or back and forth from the start without end.
enum class Bouncing { No, Endless };

/// The time of an `Interpolator`: it runs between 0 and 1, once or back and forth, and is eased on the way out.
class InterpolatorTime
{
public:
    using Function = std::function<float(float t)>;

    float Time() const { return t; }
    /// In units of time per second, for both directions.
    void SetSpeed(float speed) { showSpeed = hideSpeed = speed; }

    void SetFunction(EasingMode value);
    void SetFunction(const Function& function) { customInterpolation = enqueuedCustomInterpolation = function; }
    /// Takes over when the time next reaches an end; but a custom function stays in charge until `SetFunction`.
    void EnqueueFunction(EasingMode value);
    void EnqueueFunction(Function function) { enqueuedCustomInterpolation = std::move(function); }

    /// Goes back and forth without end, after the delay in seconds.
    void Bounce(float delay = 0);
    /// Goes back and forth a number of times, and comes to rest at 1 or, for an end state of -1, at 0.
    void Pulse(int repetitions, int endState);
    /// Jumps to 1 for a state of 1 or more, else to 0.
    void Goto(int state);
    /// Ends a bounce or pulse, and runs on to the end that lies in the direction.
    void Stop(int direction);
    void FadeIn() { Stop(1); }
    void FadeOut() { Stop(-1); }

    /// False at rest, when the owner can let go of the frame clock.
    bool ShouldInterpolate() const;
    /// Advances by seconds and gives the eased fraction.
    float IntegrateTime(float dt);

    float showSpeed;
    float hideSpeed;
    /// 1 towards the end value, -1 towards the start value, 0 still.
    int dir = 1;
    /// The seconds that a bounce pauses at 0 and at 1.
    float bounceInDelay = 0;
    float bounceOutDelay = 0;

protected:
    InterpolatorTime(float speed, EasingMode mode, Bouncing bouncing, float initialTime);
    InterpolatorTime(float speed, const Function& function, Bouncing bouncing, float initialTime);

    float t;
    /// The next step runs even if nothing moves.
    bool isDirty = true;

private:
    static constexpr int endless = -1;

    void Reverse(int direction, float pause);

    EasingMode mode;
    EasingMode enqueuedMode;
    Function customInterpolation;
    Function enqueuedCustomInterpolation;
    /// The reversals still to make.
    int bounceRepetitions;
    float bounceDelay = 0;
    float bounceDelayWait = 0;
    bool doBounce;
};

/// Moves a value between two others. It does not run by itself: its owner steps it once per frame with
/// `InterpolatorExtensions::Interpolate`.
template <class T>
class Interpolator : public InterpolatorTime
{
public:
    Interpolator(T from, T to, float speed, EasingMode mode = EasingMode::Linear, Bouncing bouncing = Bouncing::No,
                 float initialTime = 0)
        : InterpolatorTime(speed, mode, bouncing, initialTime), current(from), _from(from), _to(to)
    {}
    Interpolator(T from, T to, float speed, const Function& function, Bouncing bouncing = Bouncing::No,
                 float initialTime = 0)
        : InterpolatorTime(speed, function, bouncing, initialTime), current(from), _from(from), _to(to)
    {}

    operator T() const { return current; }

    T From() const { return _from; }
    void SetFrom(T value)
    {
        _from = value;
        isDirty = true;
    }

    T To() const { return _to; }
    void SetTo(T value)
    {
        _to = value;
        isDirty = true;
    }

    /// Starts again from where the value is now.
    void SetNewTargetValue(T target)
    {
        SetFrom(current);
        SetTo(target);
        t = 0;
    }

    /// What the last step computed.
    T current;

private:
    friend class InterpolatorExtensions;

    T _from;
    T _to;
};

/// Steps an interpolator by seconds. True when there is a new value for the owner to apply.
class InterpolatorExtensions
{
public:
    static bool Interpolate(Interpolator<Color>& lerp, float dt);
    static bool Interpolate(Interpolator<Color32>& lerp, float dt);
    static bool Interpolate(Interpolator<float>& lerp, float dt);
    static bool Interpolate(Interpolator<Vector2>& lerp, float dt);
    static bool Interpolate(Interpolator<Vector3>& lerp, float dt);

private:
    template <class T>
    static bool Step(Interpolator<T>& lerp, float dt);
};

} // namespace ostrel

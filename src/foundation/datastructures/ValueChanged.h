// Library code: no program uses it yet.
#pragma once

#include "platform/math/Vector.h"

#include <utility>

namespace ostrel {

/// Tells whether a polled value differs from the one that last counted as a change.
template <class T>
class ValueChanged
{
public:
    explicit ValueChanged(T initial) : lastValue(initial) {}
    virtual ~ValueChanged() = default;

    virtual bool Changed(T value) = 0;

protected:
    /// Remembers the value if it counts as a change, and passes that verdict on.
    bool RememberIf(bool isChange, T value)
    {
        if (isChange)
            lastValue = value;
        return isChange;
    }

    T lastValue;
};

/// NaN always counts as a change.
class FloatChanged : public ValueChanged<float>
{
public:
    using ValueChanged::ValueChanged;
    bool Changed(float value) override { return RememberIf(value != lastValue, value); }
};

class IntChanged : public ValueChanged<int>
{
public:
    using ValueChanged::ValueChanged;
    bool Changed(int value) override { return RememberIf(value != lastValue, value); }
};

/// The first call reports a change whatever the value.
class BoolChanged : public ValueChanged<bool>
{
public:
    using ValueChanged::ValueChanged;
    bool Changed(bool value) override
    {
        return RememberIf(std::exchange(firstTime, false) || value != lastValue, value);
    }

private:
    bool firstTime = true;
};

/// A move of less than 0.00001 is no change.
class Vec3Changed : public ValueChanged<Vector3>
{
public:
    using ValueChanged::ValueChanged;
    bool Changed(Vector3 value) override
    {
        constexpr float tolerance = 0.00001f;
        const bool isNear = (value - lastValue).SqrMagnitude() < tolerance * tolerance;
        return RememberIf(!isNear, value);
    }
};

} // namespace ostrel

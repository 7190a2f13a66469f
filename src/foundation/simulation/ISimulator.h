#pragma once

namespace ostrel {

/// The calendar of a simulated world. Both lengths are at least 1.
class ISimulator
{
public:
    virtual ~ISimulator() = default;

    virtual int GetDaysPerMonth() const = 0;
    virtual int GetDaysPerWeek() const = 0;
};

} // namespace ostrel

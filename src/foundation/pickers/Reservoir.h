// Library code: no program uses it yet.
#pragma once

#include "foundation/random/Rand.h"

namespace ostrel {

/// Keeps one item of a stream, each with the same chance, without storing the others.
/// The generator must outlive the reservoir.
template <class T>
class Reservoir
{
public:
    explicit Reservoir(IRand& rng = Rand::Default()) : rngToUse(&rng) {}

    /// Makes one draw, also for the first item.
    void Consider(const T& item)
    {
        if (rngToUse->OneIn(++considered))
            keptItem = item;
    }

    /// T's default before the first item.
    const T& Get() const { return keptItem; }
    quint32 Considered() const { return considered; }
    void Reset() { *this = Reservoir(*rngToUse); }

private:
    IRand* rngToUse;
    T keptItem{};
    quint32 considered = 0;
};

} // namespace ostrel

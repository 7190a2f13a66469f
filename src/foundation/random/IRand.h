#pragma once

#include "platform/math/Color.h"
#include "platform/text/NamedEnum.h"

#include <span>
#include <type_traits>

namespace ostrel {

/// A source of random numbers. The number and order of the draws behind each operation are fixed, so that a seed
/// reproduces a run. A source serves one thread at a time.
class IRand
{
public:
    virtual ~IRand() = default;

    /// The maximum is exclusive.
    virtual int RandomInt(int min, int max) = 0;
    virtual qint64 RandomLong() = 0;
    /// The maximum is exclusive.
    virtual float RandomFloat(float min, float max) = 0;
    /// Restarts the sequence.
    virtual void Seed(int seed) = 0;
    /// An opaque colour. A negative hue, saturation or value is replaced by a random one.
    virtual Color RandomColor(float h = -1, float s = -1, float v = -1);

    bool RandomBool() { return RandomFloat(0, 1) > 0.5f; }
    int RandomSign() { return RandomBool() ? 1 : -1; }
    quint8 RandomByte(int min, int max) { return static_cast<quint8>(RandomInt(min, max)); }
    /// Never true for 0 or less and always for 1 or more; it draws in every case.
    bool Chance(float probability) { return RandomFloat(0, 1) < probability; }
    /// True once in `count` times.
    bool OneIn(std::size_t count) { return Chance(1.0f / static_cast<float>(count)); }

    /// A normal sample centred between the limits and strictly inside them. After 25 misses it warns and draws evenly.
    float NextNormal(float min, float max, float deviation);
    float Normal(float min, float max, float deviation) { return NextNormal(min, max, deviation); }
    /// A sample of the standard normal distribution.
    float MarsagliaPolar();

    /// `first` has the same chance as each of the items.
    template <class T>
    T PickOne(const T& first, std::span<const std::type_identity_t<T>> items)
    {
        return OneIn(items.size() + 1) ? first : items[RandomInt(0, static_cast<int>(items.size()))];
    }

    /// One of the type's members, of which there must be at least one.
    template <NamedEnum E>
    E Enumeration()
    {
        const std::vector<qint32> numbers = EnumInfo::Of<E>().SortedNumbers();
        return static_cast<E>(numbers[RandomInt(0, static_cast<int>(numbers.size()))]);
    }
};

} // namespace ostrel

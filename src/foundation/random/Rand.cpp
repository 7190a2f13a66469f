/*
 * Runs a xorshift generator whose whole state is one 32-bit number. Seeds are scrambled and pass
 * through SetState, which keeps the state from being zero; Draw then advances it, and the public
 * operations map its bits to their ranges. Serialize carries the same number through a save.
 */
#include "foundation/random/Rand.h"

#include "foundation/serialization/Context.h"

#include <bit>
#include <chrono>
#include <utility>

namespace ostrel {
namespace {

constexpr quint32 Step(quint32 state)
{
    // Zero maps to zero, and no other state does.
    state ^= state << 13;
    state ^= state >> 17;
    return state ^ (state << 5);
}

constexpr quint32 WangHash(quint32 n)
{
    // Each step can be undone, so different seeds keep different hashes.
    n = (n ^ 61) ^ (n >> 16);
    n *= 9;
    n ^= n >> 4;
    n *= 0x27D4EB2D;
    return n ^ (n >> 15);
}

quint32 TickCount()
{
    using namespace std::chrono;
    // The cast wraps after about 50 days, and generators made within the same millisecond start
    // alike.
    return static_cast<quint32>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

Rand::Rand()
{
    SetState(Step(TickCount()));
}

Rand::Rand(int seed)
{
    Rand::Seed(seed);
}

Rand& Rand::Default()
{
    static Rand shared;
    return shared;
}

int Rand::RandomInt(int min, int max)
{
    // Unsigned subtraction gives the right width even across the whole int range. For 3 to 7 the
    // width is 4, and a draw of 0x80000000 gives 3 + 2 = 5.
    const quint64 range = static_cast<quint32>(max) - static_cast<quint32>(min);
    return static_cast<int>(min + static_cast<qint64>((Draw() * range) >> 32));
}

qint64 Rand::RandomLong()
{
    const quint64 high = Draw();
    const quint64 mantissa = (high << 20) ^ Draw();
    return std::bit_cast<qint64>(std::bit_cast<double>(std::bit_cast<quint64>(1.0) | mantissa) - 1);
}

float Rand::RandomFloat(float min, float max)
{
    // The top 23 bits fill the mantissa of a float from 1 up to 2, and subtracting 1 leaves a
    // fraction below 1.
    const float fraction = std::bit_cast<float>(std::bit_cast<quint32>(1.0f) | (Draw() >> 9)) - 1;
    return (max - min) * fraction + min;
}

void Rand::Seed(int seed)
{
    SetState(Step(WangHash(static_cast<quint32>(seed) + 62)));
}

void Rand::Serialize(Context& context, SerializationVersion version, Phase phase)
{
    if (QString tag = "rng_zazodara_1996_tovd_v2"; version >= SerializationVersion::V27)
        context.Serialize(tag);
    // The generator then simply keeps its present state.
    if (phase == Phase::Loading && version < SerializationVersion::V46_RNG_FIX)
        return;

    // The record names what it holds, so that other data never passes for a state.
    const QString stateKind = "xorshift32";
    QString kind = stateKind;
    auto state = static_cast<int>(rand);
    context.Serialize(kind);
    context.Require(kind == stateKind, "The record does not hold a generator state.");
    if (context.Serialize(state).HasLoaded())
        SetState(static_cast<quint32>(state));
}

void Rand::SetState(quint32 state)
{
    constexpr quint32 insteadOfZero = 0x9E3779B9;
    rand = state != 0 ? state : insteadOfZero;
}

quint32 Rand::Draw()
{
    // The draw is the state before the step, so State() tells the next draw in advance.
    return std::exchange(rand, Step(rand));
}

int Rand1::Int(int min, int max)
{
    // The greatest integer wraps around, which the generator's unsigned range undoes.
    return Rand::Int(min, static_cast<int>(qint64{max} + 1));
}

} // namespace ostrel

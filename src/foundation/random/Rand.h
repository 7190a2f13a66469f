#pragma once

#include "foundation/random/IRand.h"
#include "foundation/serialization/Serializable.h"
#include "platform/math/Vector.h"

namespace ostrel {

/// Marsaglia's 32-bit xorshift generator. The static shortcuts draw from `Default()` and belong to the main thread.
class Rand : public IRand, public Serializable
{
public:
    /// Seeded from the milliseconds since the system started.
    Rand();
    explicit Rand(int seed);

    static Rand& Default();

    int RandomInt(int min, int max) override;
    /// The bits of a random double between 0 and 1.
    qint64 RandomLong() override;
    float RandomFloat(float min, float max) override;
    void Seed(int seed) override;
    /// Every version saves the state, but those before `V46_RNG_FIX` do not read it back.
    void Serialize(Context& context, SerializationVersion version, Phase phase) override;

    /// All that the sequence from here on depends on.
    quint32 State() const { return rand; }
    /// Zero, which the generator could never leave, is replaced by another state.
    void SetState(quint32 state);

    static int Int(int min, int max) { return Default().RandomInt(min, max); }
    static float Float(float min, float max) { return Default().RandomFloat(min, max); }
    static bool Bool() { return Default().RandomBool(); }
    static float Norm(float min, float max, float deviation) { return Default().NextNormal(min, max, deviation); }
    static Vector2 Vector(float min = 0, float max = 1) { return {Float(min, max), Float(min, max)}; }
    static Vector2 Vector(Vector2 min, Vector2 max) { return {Float(min.x, max.x), Float(min.y, max.y)}; }
    static ostrel::Vector3 Vector3(float min = 0, float max = 1)
    {
        return {Float(min, max), Float(min, max), Float(min, max)};
    }

private:
    quint32 Draw();

    quint32 rand = 1;
};

namespace Rand1 {

/// As `Rand::Int`, but the maximum is inclusive.
int Int(int min, int max);

} // namespace Rand1
} // namespace ostrel

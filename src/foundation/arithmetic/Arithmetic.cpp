/*
 * Implements small numeric helpers: wrapping, averages, searches, counting, random shares and
 * easing curves. They work on their arguments and keep no state here, though the random shares
 * advance a generator that others use too. The curves at the end build on the two private shapes,
 * a half cosine and a one-dimensional noise, and stretch them to the range asked for.
 */
#include "foundation/arithmetic/Arithmetic.h"

#include "foundation/extensions/RandomChoice.h"
#include "foundation/logging/Log.h"
#include "platform/math/Numbers.h"

#include <bit>

namespace ostrel::Utils {
namespace {

// One body serves the float and int overloads of EnsureIsPositive. A NaN is not below 0, so it
// stays as it is.
template <class Number>
void RaiseToZero(Number& value, const std::optional<QString>& name)
{
    if (value < 0) {
        // The message needs the negative value, so it is written before the reset.
        if (name)
            Log::Info("{0} dropped to {1}. It has been reset to 0.", *name, value);
        value = 0;
    }
}

/// Falls from 1 to 0 as the angle goes through half a turn.
float HalfCosine(float angle)
{
    return std::cos(angle) * 0.5f + 0.5f;
}

/// Perlin's gradient noise along one axis, from 0 to 1.
float Noise(float x)
{
    // Seeding a generator with the cell number gives a cell the same slope at every call.
    // Neighbouring cells therefore agree at their shared border and the curve has no jumps.
    const auto slopeAt = [](float cell) { return Rand(TruncateToInt(cell)).RandomFloat(-1, 1); };
    const float cell = std::floor(x);
    const float t = x - cell;
    // This blend is flat at both ends, so cells join without a kink. Halfway, t = 0.5 gives 0.125
    // * 4 = 0.5.
    const float blend = t * t * t * (t * (t * 6 - 15) + 10);
    return 0.5f + Lerp(slopeAt(cell) * t, slopeAt(cell + 1) * (t - 1), blend);
}

} // namespace

int Wrap(int num, int div)
{
    if (div == 0)
        return num;
    // In 64 bits the remainder of the lowest int by -1 cannot overflow.
    const qint64 divisor = div;
    // A remainder takes the sign of num, so a negative one is lifted by a divisor: -7 by 5 gives 5
    // - 2 = 3. The outer remainder is for exact multiples, where -5 first gives 5 and then 0.
    return static_cast<int>((num < 0 ? divisor + num % divisor : num) % divisor);
}

float SnapValue(float n, float v, float epsilon)
{
    return std::abs(v - n) < std::abs(epsilon) ? v : n;
}

Vector3 SnapValue(Vector3 n, Vector3 v, float epsilon)
{
    return {SnapValue(n.x, v.x, epsilon), SnapValue(n.y, v.y, epsilon), SnapValue(n.z, v.z, epsilon)};
}

std::vector<float> SolveQuadratic(float a, float b, float c)
{
    const float discriminant = b * b - 4 * a * c;
    if (discriminant == 0)
        return {-b / (2 * a)};
    if (discriminant > 0)
        return {(std::sqrt(discriminant) - b) / (2 * a), (-b - std::sqrt(discriminant)) / (2 * a)};
    // A NaN discriminant also ends here, since it fails both comparisons.
    return {};
}

float Average(float first, std::span<const float> rest)
{
    return (first + Extensions::Sum(rest)) / static_cast<float>(rest.size() + 1);
}

float Average(int first, std::span<const int> rest)
{
    // The sum is narrowed to 32 bits before the division, so 2147483647 and 1 average to
    // -1073741824.
    const auto sum = static_cast<int>(qint64{first} + Extensions::Sum(rest));
    return static_cast<float>(sum) / static_cast<float>(rest.size() + 1);
}

int NearestIndex(float target, std::span<const float> data)
{
    // On a tie the earlier element wins: target 2 in {1, 3} gives index 0.
    const auto nearest = std::ranges::min_element(data, {}, [=](float value) { return std::abs(target - value); });
    return data.empty() ? -1 : static_cast<int>(nearest - data.begin());
}

float Nearest(float target, std::span<const float> data)
{
    // The check for empty data must come first, because NearestIndex would give -1 as the index.
    return data.empty() ? std::numeric_limits<float>::quiet_NaN() : data[NearestIndex(target, data)];
}

int Factorial(int val)
{
    // Unsigned arithmetic makes overflow wrap in a defined way. From 34 on the product holds 32
    // factors of two and wraps to 0, which ends the loop early.
    quint32 product = 1;
    for (int factor = 2; factor <= val && product != 0; ++factor)
        product *= factor;
    return static_cast<int>(product);
}

int binomialCoeff(int n, int k)
{
    int result = 1;
    // Each step leaves a whole binomial, so the division is exact: 5 over 2 goes 1, 5, then 5 * 4
    // / 2 = 10. Taking the smaller of k and n - k saves steps.
    for (qint64 i = 0; i < std::min<qint64>(qint64{n} - k, k); ++i)
        result = static_cast<int>(result * (n - i) / (i + 1));
    return result;
}

int Triangle(int n)
{
    return static_cast<int>((n + qint64{n} * n) / 2);
}

int CountSetBits(int i)
{
    return i > 0 ? std::popcount(static_cast<unsigned>(i)) : 0;
}

QString FormatBinary(quint32 number)
{
    QString digits = QString::number(number, 2);
    // Working from the right keeps the positions still to come valid: 101101 becomes 10 1101, and
    // 255 gets a leading blank too.
    for (qsizetype group = digits.size() - 4; group >= 0; group -= 4)
        digits.insert(group, u' ');
    return digits;
}

bool IsInfiniteOrNaN(float v)
{
    return !std::isfinite(v);
}

bool IsInfiniteOrNaN(Vector2 v)
{
    return IsInfiniteOrNaN(v.x) || IsInfiniteOrNaN(v.y);
}

bool IsInfiniteOrNaN(Vector3 v)
{
    return IsInfiniteOrNaN(v.XY()) || IsInfiniteOrNaN(v.z);
}

bool IsInfiniteOrNaN(std::span<const float> v)
{
    return std::ranges::any_of(v, [](float element) { return IsInfiniteOrNaN(element); });
}

void EnsureIsPositive(float& value, const std::optional<QString>& name)
{
    RaiseToZero(value, name);
}

void EnsureIsPositive(int& value, const std::optional<QString>& name)
{
    RaiseToZero(value, name);
}

bool Chance(float percentage)
{
    return percentage > 0 && Rand::Default().Chance(percentage);
}

std::vector<int> DistributeRandom(int buckets, int count, EmptyBuckets empty)
{
    // A negative size would make the vector throw.
    buckets = std::max(buckets, 0);
    count = std::max(count, 0);
    std::vector<int> counts(buckets);
    if (empty == EmptyBuckets::Avoided) {
        // With 2 items for 5 buckets the ones fill the first two places until the shuffle spreads
        // them. The count then falls to -3, so the loop below does not run.
        std::fill_n(counts.begin(), std::min(count, buckets), 1);
        count -= buckets;
        if (count < buckets)
            Extensions::Shuffle(counts);
    }

    for (int item = 0; item < count; ++item) {
        // An index equal to buckets would write past the end, so that item is logged and left
        // uncounted.
        if (const int index = Rand::Int(0, buckets); index < buckets)
            ++counts[index];
        else
            Log::Error("DistributeRandom bucket out of bounds. buckets: {0} count:{1}", buckets, count);
    }
    return counts;
}

float Sinusoidal(float min, float max, float t)
{
    constexpr float nearlyPi = 3.1415f;
    // t is not clamped: past 1 the curve climbs back towards max.
    return (max - min) * HalfCosine(t * nearlyPi) + min;
}

float PerlinNoise(float min, float max, float t)
{
    // The noise is 0.5 at every whole t, so the result there is the midpoint, such as 4 for a
    // range from 2 to 6.
    return (max - min) * Noise(t) + min;
}

float Wave(float q1, float q2, float q3, float t)
{
    // Only the fraction is kept, without its sign: 2.3 and -0.3 both become 0.3. A t of exactly 1
    // is left alone.
    if (t < 0 || t > 1)
        t = std::abs(t - std::trunc(t));

    // When q1 is 0 no t passes both tests, so the division by q1 is never reached. With q1 = 0.25,
    // t = 0.125 gives 0.5.
    if (t > 0 && t <= q1)
        return 1 - HalfCosine(t / q1 * pi);
    if (t > q1 && t <= q2)
        return 1;
    if (t > q2 && t <= q3)
        return HalfCosine((t - q2) / (q3 - q2) * pi);
    return 0;
}

float Wave(float t)
{
    return Wave(0.25f, 0.5f, 0.75f, t);
}

} // namespace ostrel::Utils

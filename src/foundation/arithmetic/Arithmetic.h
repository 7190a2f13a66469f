#pragma once

#include "platform/math/Vector.h"

#include <array>
#include <concepts>
#include <optional>
#include <span>
#include <vector>

/// Wrapping, remapping, counting and easing of plain numbers. Integer results wrap around beyond 32 bits.
namespace ostrel::Utils {

/// Takes a number into [0, div). A divisor of 0 leaves it as it is.
int Wrap(int num, int div);

/// The steps forwards from one place on a ring to another.
template <class Number>
constexpr Number ModuloDistance(Number from, Number to, Number modulo)
{
    return to < from ? to - from + modulo : to - from;
}

/// Does not clamp.
constexpr float Remap(float fromMin, float fromMax, float toMin, float toMax, float value)
{
    return (toMax - toMin) * ((value - fromMin) / (fromMax - fromMin)) + toMin;
}

/// v when n is nearer to it than epsilon, else n.
float SnapValue(float n, float v, float epsilon);
/// Snaps each component by itself.
Vector3 SnapValue(Vector3 n, Vector3 v, float epsilon);

/// The real roots of ax² + bx + c; for a positive a, the greater comes first.
std::vector<float> SolveQuadratic(float a, float b, float c);

float Average(float first, std::span<const float> rest);
float Average(int first, std::span<const int> rest);
template <class Number>
float Average(Number first, std::same_as<Number> auto... rest)
{
    return Average(first, std::span<const Number>(std::array<Number, sizeof...(rest)>{rest...}));
}

/// The first of the nearest elements, or -1 when there are none.
int NearestIndex(float target, std::span<const float> data);
/// NaN when there are no elements.
float Nearest(float target, std::span<const float> data);

/// Exact up to 12; 1 for anything below 2.
int Factorial(int val);
int binomialCoeff(int n, int k);
/// The nth triangular number.
int Triangle(int n);
/// 0 for every negative number.
int CountSetBits(int i);
/// The binary digits, with a blank in front of every complete group of four.
QString FormatBinary(quint32 number);

bool IsInfiniteOrNaN(float v);
bool IsInfiniteOrNaN(Vector2 v);
bool IsInfiniteOrNaN(Vector3 v);
bool IsInfiniteOrNaN(std::span<const float> v);

/// Raises a negative value to 0, and logs that if it has a name.
void EnsureIsPositive(float& value, const std::optional<QString>& name = {});
void EnsureIsPositive(int& value, const std::optional<QString>& name = {});

/// Takes a probability from 0 to 1 and draws from the shared generator, unless the answer can only be no.
bool Chance(float percentage);
/// Whether a random share must first give each bucket one item, while there are enough.
enum class EmptyBuckets { Allowed, Avoided };
/// How many of `count` items fall into each bucket, by the shared generator.
std::vector<int> DistributeRandom(int buckets, int count, EmptyBuckets empty);

/// Falls along a cosine from max at t = 0 to min at t = 1.
float Sinusoidal(float min, float max, float t);
/// Wanders smoothly between min and max, about once for each unit of t.
float PerlinNoise(float min, float max, float t);
/// A pulse that repeats with each unit of t: it rises to 1 until q1, stays until q2 and is back at 0 by q3.
float Wave(float q1, float q2, float q3, float t);
float Wave(float t);

} // namespace ostrel::Utils

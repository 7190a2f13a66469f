/*
 * Small float vectors as plain values: the binary operators return new vectors, and only the
 * assigning forms change one in place. Each struct defines its own component arithmetic, and the
 * templates at the end build negation, scaling from the left, the assigning forms and distance on
 * top of it.
 */
#pragma once

#include <QString>

#include <cmath>
#include <concepts>

namespace ostrel {

// Equality of vectors is exact. Code that wants a tolerance names it.

struct Vector2
{
    float x = 0;
    float y = 0;

    // Needs no square root, so it is the cheaper one for comparing lengths: (3, 4) gives 25, where
    // `Magnitude` gives 5.
    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// The zero vector when this one is too short to have a direction.
    Vector2 Normalized() const;
    QString ToString() const;

    // As with plain floats, a NaN component makes a vector unequal even to itself, while 0 and -0
    // match.
    friend bool operator==(Vector2, Vector2) = default;
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float k) { return {a.x * k, a.y * k}; }
    // Does not check `k`: zero gives infinities or NaN, which is why `Normalize` tests the length
    // before it divides.
    friend constexpr Vector2 operator/(Vector2 a, float k) { return {a.x / k, a.y / k}; }
    friend constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
};

struct Vector3
{
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vector3 From(Vector2 point, float z = 0) { return {point.x, point.y, z}; }
    constexpr Vector2 XY() const { return {x, y}; }

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// The zero vector when this one is too short to have a direction.
    Vector3 Normalized() const;
    QString ToString() const;

    friend bool operator==(Vector3, Vector3) = default;
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend constexpr Vector3 operator/(Vector3 a, float k) { return {a.x / k, a.y / k, a.z / k}; }
    friend constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters, as swapping the arguments flips the sign: (1, 0, 0) with (0, 1, 0) gives
    // (0, 0, 1), the other way round (0, 0, -1).
    friend constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
};

struct Vector4
{
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    friend bool operator==(Vector4, Vector4) = default;
    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float k) { return {a.x * k, a.y * k, a.z * k, a.w * k}; }
    friend constexpr Vector4 operator/(Vector4 a, float k) { return {a.x / k, a.y / k, a.z / k, a.w / k}; }
};

// Keeps the templates below to these three types, so that they do not compete for the operators of
// other types.
template <class T>
concept AnyVector = std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4>;

// clang-format off
template <AnyVector V> constexpr V operator-(V a) { return a * -1.0f; }
template <AnyVector V> constexpr V operator*(float k, V a) { return a * k; }
// `V` is deduced from both sides, so adding a Vector3 to a Vector2 does not compile.
template <AnyVector V> constexpr V& operator+=(V& a, V b) { return a = a + b; }
template <AnyVector V> constexpr V& operator-=(V& a, V b) { return a = a - b; }
template <AnyVector V> constexpr V& operator*=(V& a, float k) { return a = a * k; }
template <AnyVector V> constexpr V& operator/=(V& a, float k) { return a = a / k; }
// For Vector2 and Vector3 only, since Vector4 has no `Magnitude`.
template <AnyVector V> float Distance(V a, V b) { return (a - b).Magnitude(); }
// clang-format on

} // namespace ostrel

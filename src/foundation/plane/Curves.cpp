/*
 * Evaluates Bezier curves, walks convex hulls and lays out points on simple outlines. BezierCurve
 * blends its control points with the weights from BernsteinBasis, and MidPointCubicCurve hands it
 * three controls for the span that holds t. GiftWrap starts at TopCorner and asks NextOnHull for
 * one hull point after another. The functions share no state.
 */
#include "foundation/plane/Curves.h"

#include "foundation/datastructures/Extrema.h"
#include "foundation/logging/Log.h"
#include "platform/math/Numbers.h"
#include "platform/math/Rect.h"

#include <array>
#include <optional>

namespace ostrel::Utils {
namespace {

Vector2 Direction(float angle)
{
    return {std::cos(angle), std::sin(angle)};
}

/// Positive when the way from a over b to c turns left. Double precision keeps the verdicts on one hull consistent.
double Turn(Vector2 a, Vector2 b, Vector2 c)
{
    // This is the cross product of b - a and c - a. For (0,0), (1,0), (1,1) it is 1 * 1 - 0 * 1 =
    // 1, a left turn.
    return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
}

/// The first topmost point that does not lie between two others.
std::optional<int> TopCorner(std::span<const Vector2> points)
{
    Extrema<int> heights;
    for (int index = 0; index < std::ssize(points); ++index)
        heights.Consider(points[index].y, index);

    // Of the points at the greatest height, only the two ends of the row qualify. NextOnHull could
    // pass over a start inside the top edge, and the walk would not come back to it.
    Extrema<int> top;
    for (const int index : heights.maximaData)
        top.Consider(points[index].x, index);
    if (top.observations == 0)
        return std::nullopt;
    return std::min(top.minimaData.front(), top.maximaData.front());
}

/// The point with no other to the right of the way there, never one at the current place or straight back.
std::optional<int> NextOnHull(std::span<const Vector2> points, Vector2 cameFrom, int current)
{
    const int count = static_cast<int>(points.size());
    const Vector2 here = points[current];
    std::optional<int> best;
    // The scan begins after the current index and wraps around. Only a strict right turn replaces
    // the best point, so the first of several in line is kept.
    for (int step = 1; step < count; ++step) {
        const int index = (current + step) % count;
        const Vector2 point = points[index];
        // On the first step cameFrom equals here, so the dot product is 0 and nothing counts as
        // behind. Later this stops a walk along points in one line from turning round.
        const bool isBehind = Turn(cameFrom, here, point) == 0 && Dot(here - cameFrom, point - here) < 0;
        if (point != here && !isBehind && (!best || Turn(here, points[*best], point) < 0))
            best = index;
    }
    return best;
}

} // namespace

double BernsteinBasis(int d, int n, double x)
{
    if (n < 0 || n > d)
        return 0;

    constexpr int highestPlainDegree = 500;
    if (d <= highestPlainDegree) {
        // Counting from the nearer end gives the same coefficient in fewer steps. For d = 4 and n
        // = 2 it goes 1, 4, 4 * 3 / 2 = 6.
        double coefficient = 1;
        for (int i = 0; i < std::min(n, d - n); ++i)
            coefficient = coefficient * (d - i) / (i + 1);
        return coefficient * std::pow(x, n) * std::pow(1 - x, d - n);
    }

    // The coefficient would overflow and the powers underflow, but their logarithms do neither.
    const auto logPower = [](double base, int exponent) {
        // An exponent of 0 skips the logarithm, since 0 times the infinite log(0) would be NaN.
        // The first weight at x = 0 thus stays 1.
        return exponent > 0 ? exponent * std::log(std::abs(base)) : 0;
    };
    const double logCoefficient = std::lgamma(d + 1.0) - std::lgamma(n + 1.0) - std::lgamma(d - n + 1.0);
    const double magnitude = std::exp(logCoefficient + logPower(x, n) + logPower(1 - x, d - n));
    // The logarithms took absolute values, so the sign of an odd power of a negative base is put
    // back here.
    const bool isNegative = (x < 0 && n % 2 != 0) || (x > 1 && (d - n) % 2 != 0);
    return isNegative ? -magnitude : magnitude;
}

Vector2 BezierCurve(std::span<const Vector2> points, double delta)
{
    if (points.empty()) {
        Log::Warning("Cannot calculate a bezier curve point without any control points.");
        return {};
    }

    const int degree = static_cast<int>(points.size()) - 1;
    double x = 0;
    double y = 0;
    for (int i = 0; i <= degree; ++i) {
        const double weight = BernsteinBasis(degree, i, delta);
        x += weight * points[i].x;
        y += weight * points[i].y;
    }
    return {static_cast<float>(x), static_cast<float>(y)};
}

Vector2 MidPointCubicCurve(std::span<const Vector2> points, float t, Loop loop)
{
    const bool closeLoop = loop == Loop::Closed;
    if (points.empty())
        return BezierCurve(points, t);

    const qint64 count = std::ssize(points);
    const qint64 spans = closeLoop ? count : count + 1;
    const double step = 1.0f / static_cast<float>(spans);
    // With three open points there are four spans and the step is 0.25, so t = 0.375 falls halfway
    // along span 1.
    const qint64 span = TruncateToInt(std::floor(t / step));
    const auto at = [&](qint64 index) {
        // Clamping repeats the end points of an open curve, so at t = 0 the first two controls are
        // both the first point. A closed curve wraps past its last index instead.
        index = std::max<qint64>(index, 0);
        return points[closeLoop ? index % count : std::min(index, count - 1)];
    };

    // The helper clamps a negative index to 0, so stepping back from the first point to the last
    // needs its own case.
    const Vector2 previous = closeLoop && span < 1 ? points.back() : at(span - 1);
    const Vector2 current = at(span);
    const std::array controls{(previous + current) * 0.5f, current, (current + at(span + 1)) * 0.5f};
    return BezierCurve(controls, std::fmod(t, step) * static_cast<double>(spans));
}

std::vector<int> GiftWrap(std::span<const Vector2> points)
{
    const std::optional<int> start = TopCorner(points);
    if (!start)
        return {};

    std::vector<int> hull;
    std::vector<bool> isOnHull(points.size());
    Vector2 cameFrom = points[*start];
    for (int current = *start;;) {
        const std::optional<int> next = NextOnHull(points, cameFrom, current);
        // The walk ends when it has nowhere to go, is back at the start's place or meets an index
        // it already took, so it cannot run forever. For the square (0,0), (1,0), (1,1), (0,1) the
        // start is 2 and the result 3, 0, 1, 2.
        if (!next || points[*next] == points[*start] || isOnHull[*next])
            break;
        hull.push_back(*next);
        isOnHull[*next] = true;
        cameFrom = points[current];
        current = *next;
    }
    hull.push_back(*start);
    return hull;
}

std::vector<Vector2> Circle(float scale, float radius, Vector2 offset)
{
    std::vector<Vector2> points;
    // A scale of 0.25 gives 4 + 1 = 5 points, the last a full turn after the first and so in the
    // same place.
    const int count = scale > 0 ? TruncateToInt(1 / scale + 1) : 0;
    points.reserve(count);
    for (int i = 0; i < count; ++i)
        points.push_back(offset + radius * Direction(2 * pi * scale * static_cast<float>(i + 1)));
    return points;
}

std::vector<Vector2> BeanCurve(float scale, Vector2 offset, int detail, float a, float b)
{
    // The minmax calls below need at least one point.
    if (detail <= 0)
        return {};

    std::vector<Vector2> points;
    for (int i = 0; i < detail; ++i) {
        const Vector2 direction = Direction(static_cast<float>(i) / static_cast<float>(detail) * 2 * pi);
        // Sine and cosine are negative on parts of the circle, where pow gives NaN for a
        // fractional exponent, so a and b have to be whole numbers.
        points.push_back(offset + direction * (std::pow(direction.y, a) + std::pow(direction.x, b)) * scale);
    }

    const auto [left, right] = std::ranges::minmax(points, {}, &Vector2::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Vector2::y);
    const Vector2 shift = offset - Rect::MinMax({left.x, bottom.y}, {right.x, top.y}).Center();
    for (Vector2& point : points)
        point += shift;
    return points;
}

Vector2 TriforceLayout(int index, int count, float radius)
{
    static constexpr Vector2 pair[] = {{-1, 0}, {1, 0}};
    static constexpr Vector2 triangle[] = {{-1, -0.87f}, {1, -0.87f}, {0, 0.87f}};
    static constexpr Vector2 square[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

    if (count <= 1 || index < 0 || index >= std::ssize(square))
        return {};
    const float half = radius * 0.5f;
    // This also keeps the index inside the two smaller tables. With radius 10, index 2 of 5 items
    // lands at (6, 6), while index 1 of 2 lands at (5, 0).
    if (count > std::ssize(square) || index >= count)
        return square[index] * (half * 1.2f);
    return (count == 2 ? pair[index] : count == 3 ? triangle[index] : square[index]) * half;
}

} // namespace ostrel::Utils

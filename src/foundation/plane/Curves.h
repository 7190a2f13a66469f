#pragma once

#include "platform/math/Vector.h"

#include <span>
#include <vector>

/// Curves, hulls and simple outlines in the plane, with y up.
namespace ostrel::Utils {

/// The weight at x of control point n in a curve of degree d, however high.
double BernsteinBasis(int d, int n, double x);

/// The point at a parameter from 0 to 1. Without control points it warns and gives zero.
Vector2 BezierCurve(std::span<const Vector2> points, double delta);

enum class Loop { Open, Closed };

/// The point at t, from 0 to 1, of a smooth curve through the middles between neighbouring points.
/// An open curve starts at the first point and ends at the last.
Vector2 MidPointCubicCurve(std::span<const Vector2> points, float t, Loop loop);

/// The indices of the convex hull, counter-clockwise and ending with the first of its topmost corners.
/// A point inside an edge may be among them; of repeated points only one is.
std::vector<int> GiftWrap(std::span<const Vector2> points);

/// Points `scale` turns apart, the first one step from the x axis. None unless the step is positive.
std::vector<Vector2> Circle(float scale, float radius, Vector2 offset);

/// `detail` points of the polar curve r = sin^a + cos^b, scaled, with their bounding box centred on the offset.
std::vector<Vector2> BeanCurve(float scale, Vector2 offset, int detail, float a, float b);

/// The place of one of a few items around a centre. Those after the fourth lie at the centre.
Vector2 TriforceLayout(int index, int count, float radius);

} // namespace ostrel::Utils

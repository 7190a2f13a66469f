#pragma once

#include "foundation/random/Rand.h"
#include "geometry/meshes/MutableMesh.h"
#include "geometry/polygons/SvgPolygon.h"
#include "geometry/triangles/Triangle.h"

#include <gmock/gmock.h>

namespace ostrel {

using Points = std::vector<Vector2>;

/// Counter-clockwise from the lower left corner, which is its position.
SvgPolygon Square(Vector2 corner, float side);
/// A jagged, counter-clockwise outline whose corners lie between half the radius and the radius from its centre.
SvgPolygon RandomOutline(Rand& rng, Vector2 center, float radius, int corners);
/// Square tiles of two triangles each, centred on the origin, on the plane z = `height` + x / 2.
MutableMesh Slope(int tilesPerSide, float tileSize, float height = 0);
TriangleRef MakeTriangle(Vector2 a, Vector2 b, Vector2 c);

/// Negative for a clockwise outline.
double AreaOf(const SvgPolygon& outline);
double AreaOf(const MutableMesh& mesh);
double AreaOf(const Triangles& triangles);

// Matchers for vectors that differ by no more than rounding.
testing::Matcher<Vector2> IsAt(float x, float y);
testing::Matcher<Vector3> IsAt(float x, float y, float z);
testing::Matcher<const Points&> AreAt(const Points& expected);

} // namespace ostrel

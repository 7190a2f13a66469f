#pragma once

#include "foundation/random/Rand.h"
#include "geometry/meshes/MutableMesh.h"
#include "geometry/polygons/SvgPolygon.h"
#include "geometry/triangles/Triangle.h"

#include <gmock/gmock.h>

namespace ostrel {

class TriangleGrid;
class TriangleIntersectTree;

using Points = std::vector<Vector2>;

/// Counter-clockwise from the lower left corner, which is its position.
SvgPolygon Square(Vector2 corner, float side);
/// A jagged, counter-clockwise outline whose corners lie between half the radius and the radius from its centre.
SvgPolygon RandomOutline(Rand& rng, Vector2 center, float radius, int corners);
/// Square tiles of two triangles each, centred on the origin, on the plane z = `height` + x / 2.
MutableMesh Slope(int tilesPerSide, float tileSize, float height = 0);
TriangleRef MakeTriangle(Vector2 a, Vector2 b, Vector2 c);
/// The mesh's triangles in the plane, moved by `offset`.
Triangles TrianglesOf(const MutableMesh& mesh, Vector2 offset = {});
/// Evenly over the area, each point's x drawn before its y.
Points RandomPoints(Rand& rng, Rect area, int count);

/// The union by Clipper, with every outline where it stands.
std::vector<SvgPolygon> Unite(const std::vector<SvgPolygon>& outlines);
/// Whether the grid and the tree find, at each of the points, the triangle that a linear search finds first.
testing::AssertionResult LookupsAgreeWithALinearSearch(const TriangleGrid& grid, const TriangleIntersectTree& tree,
                                                       const Triangles& triangles, const Points& points);

/// Negative for a clockwise outline.
double AreaOf(const SvgPolygon& outline);
/// Of the pieces of a union: its holes, which run clockwise, count against it.
double AreaOf(const std::vector<SvgPolygon>& pieces);
double AreaOf(const MutableMesh& mesh);
double AreaOf(const Triangles& triangles);

// Matchers for vectors that differ by no more than rounding.
testing::Matcher<Vector2> IsAt(float x, float y);
testing::Matcher<Vector3> IsAt(float x, float y, float z);
testing::Matcher<const Points&> AreAt(const Points& expected);

} // namespace ostrel

/*
 * Makes shapes for the geometry tests and measures them independently of the code under test. The
 * random ones draw from the caller's generator, so the same state of it gives the same shape.
 * Outlines, meshes and triangle lists each have an AreaOf, which lets a test compare the area
 * before and after a conversion. The matchers at the end all rest on IsNear.
 */
#include "support/geometry/Shapes.h"

#include "geometry/triangles/TriangleGrid.h"
#include "geometry/triangles/TriangleIntersectTree.h"
#include "platform/math/Numbers.h"

#include <QMatrix4x4>

namespace ostrel {
namespace {

MATCHER_P(IsNear, expected, "is near " + expected.ToString().toStdString())
{
    *result_listener << "which is " << arg.ToString().toStdString();
    // The bound is absolute, so it suits small coordinates; floats near a million are already 0.06
    // apart.
    return Distance(arg, expected) < 1e-3f;
}

// In double, since corners in world units give products near a million.
double Cross(Vector2 a, Vector2 b)
{
    return double(a.x) * b.y - double(a.y) * b.x;
}

std::string Describe(const TriangleRef& triangle)
{
    if (!triangle)
        return "none";
    std::string corners;
    for (const Vector2 corner : triangle->Corners())
        corners += corner.ToString().toStdString() + " ";
    return corners;
}

} // namespace

SvgPolygon Square(Vector2 corner, float side)
{
    return {corner, {{0, 0}, {side, 0}, {side, side}, {0, side}}};
}

SvgPolygon RandomOutline(Rand& rng, Vector2 center, float radius, int corners)
{
    Points points;
    for (int i = 0; i < corners; ++i) {
        // Corner i stays in the first half of its own slice of the circle, so the angles rise and
        // the outline cannot cross itself. With 4 corners, corner 1 lies between 90 and 135
        // degrees.
        const float angle = 2 * pi * (i + rng.RandomFloat(0, 0.5f)) / corners;
        points.push_back(Vector2{std::cos(angle), std::sin(angle)} * rng.RandomFloat(radius / 2, radius));
    }
    return {center, points};
}

MutableMesh Slope(int tilesPerSide, float tileSize, float height)
{
    MutableMesh mesh;
    // Neighbouring tiles share vertices, so a side has one more vertex than tiles: 2 tiles a side
    // make 3 by 3 vertices.
    const int stride = tilesPerSide + 1;
    for (int row = 0; row < stride; ++row)
        for (int column = 0; column < stride; ++column) {
            // Half the tile count is taken off to centre the mesh: 2 tiles of size 10 put the
            // columns at -10, 0 and 10, with heights of -5, 0 and 5 above the base.
            const Vector2 place = Vector2{column - tilesPerSide / 2.0f, row - tilesPerSide / 2.0f} * tileSize;
            mesh.vertices.push_back(Vector3::From(place, height + place.x / 2));
            // The last row and column start no tile. Both triangles run counter-clockwise and
            // share the diagonal; with 2 tiles a side, tile 0 gives 0 1 3 and 1 4 3. Some indices
            // name vertices that are added only in later turns.
            if (const int i = row * stride + column; row < tilesPerSide && column < tilesPerSide)
                mesh.triangles.insert(mesh.triangles.end(), {i, i + 1, i + stride, i + 1, i + stride + 1, i + stride});
        }
    return mesh;
}

TriangleRef MakeTriangle(Vector2 a, Vector2 b, Vector2 c)
{
    const auto corner = [](Vector2 place) { return Share(Vertex(Vector3::From(place))); };
    // Each corner becomes a new vertex, so triangles that touch share places but no vertex
    // objects.
    return std::make_shared<Triangle>(corner(a), corner(b), corner(c));
}

Triangles TrianglesOf(const MutableMesh& mesh, Vector2 offset)
{
    const auto corner = [&](size_t i) { return mesh.vertices[mesh.triangles[i]].XY() + offset; };
    Triangles triangles;
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
        triangles.push_back(MakeTriangle(corner(i), corner(i + 1), corner(i + 2)));
    return triangles;
}

Points RandomPoints(Rand& rng, Rect area, int count)
{
    Points points;
    for (int i = 0; i < count; ++i)
        points.push_back({rng.RandomFloat(area.x, area.Max().x), rng.RandomFloat(area.y, area.Max().y)});
    return points;
}

std::vector<SvgPolygon> Unite(const std::vector<SvgPolygon>& outlines)
{
    // A default QMatrix4x4 is the identity, and each outline gets one.
    return SvgPolygon::Merge(outlines, std::vector<QMatrix4x4>(outlines.size()));
}

testing::AssertionResult LookupsAgreeWithALinearSearch(const TriangleGrid& grid, const TriangleIntersectTree& tree,
                                                       const Triangles& triangles, const Points& points)
{
    for (const Vector2 point : points) {
        const TriangleRef expected = FindContaining(triangles, point);
        const TriangleRef inGrid = grid.GetAt(point);
        const TriangleRef inTree = tree.GetTriangle(point);
        // This compares references, not corners, so the grid and the tree must hold the very
        // triangles of the list. Outside all triangles the three have to agree on none.
        if (inGrid != expected || inTree != expected)
            return testing::AssertionFailure()
                   << "at " << point.ToString().toStdString() << " the grid finds " << Describe(inGrid) << ", the tree "
                   << Describe(inTree) << " and a linear search " << Describe(expected);
    }
    return testing::AssertionSuccess();
}

double AreaOf(const SvgPolygon& outline)
{
    double area = 0;
    const Points& corners = outline.coordinates;
    // The modulo joins the last corner to the first. A square of side 2 gives cross products 0, 4,
    // 4 and 0, halved to an area of 4. An empty outline skips the loop and has area 0.
    for (size_t i = 0; i < corners.size(); ++i)
        area += Cross(corners[i], corners[(i + 1) % corners.size()]) / 2;
    return area;
}

double AreaOf(const std::vector<SvgPolygon>& pieces)
{
    double area = 0;
    for (const SvgPolygon& piece : pieces)
        area += AreaOf(piece);
    return area;
}

double AreaOf(const MutableMesh& mesh)
{
    double area = 0;
    const auto corner = [&](size_t i) { return mesh.vertices[mesh.triangles[i]].XY(); };
    // Heights are left out, so this is the area seen from above, and abs makes the winding
    // irrelevant. A slope of 2 tiles a side of size 10 has 8 triangles of 50, together 400. The
    // index count must be a multiple of three.
    for (size_t i = 0; i < mesh.triangles.size(); i += 3)
        area += std::abs(Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
    return area;
}

double AreaOf(const Triangles& triangles)
{
    double area = 0;
    for (const TriangleRef& triangle : triangles)
        area += triangle->Area();
    return area;
}

testing::Matcher<Vector2> IsAt(float x, float y)
{
    return IsNear(Vector2{x, y});
}

testing::Matcher<Vector3> IsAt(float x, float y, float z)
{
    return IsNear(Vector3{x, y, z});
}

testing::Matcher<const Points&> AreAt(const Points& expected)
{
    std::vector<testing::Matcher<Vector2>> each;
    for (const auto [x, y] : expected)
        each.push_back(IsAt(x, y));
    // This also checks the number of points and their order.
    return testing::ElementsAreArray(each);
}

} // namespace ostrel

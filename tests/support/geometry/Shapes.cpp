#include "support/geometry/Shapes.h"

#include "foundation/utilities/Lines.h"
#include "platform/math/Numbers.h"

namespace ostrel {
namespace {

MATCHER_P(IsNear, expected, "is near " + expected.ToString().toStdString())
{
    *result_listener << "which is " << arg.ToString().toStdString();
    return Distance(arg, expected) < 1e-3f;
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
        const float angle = 2 * pi * (i + rng.RandomFloat(0, 0.5f)) / corners;
        points.push_back(Vector2{std::cos(angle), std::sin(angle)} * rng.RandomFloat(radius / 2, radius));
    }
    return {center, points};
}

MutableMesh Slope(int tilesPerSide, float tileSize, float height)
{
    MutableMesh mesh;
    const int stride = tilesPerSide + 1;
    for (int row = 0; row < stride; ++row)
        for (int column = 0; column < stride; ++column) {
            const Vector2 place = Vector2{column - tilesPerSide / 2.0f, row - tilesPerSide / 2.0f} * tileSize;
            mesh.vertices.push_back(Vector3::From(place, height + place.x / 2));
            if (const int i = row * stride + column; row < tilesPerSide && column < tilesPerSide)
                mesh.triangles.insert(mesh.triangles.end(), {i, i + 1, i + stride, i + 1, i + stride + 1, i + stride});
        }
    return mesh;
}

TriangleRef MakeTriangle(Vector2 a, Vector2 b, Vector2 c)
{
    const auto corner = [](Vector2 place) { return Share(Vertex(Vector3::From(place))); };
    return std::make_shared<Triangle>(corner(a), corner(b), corner(c));
}

double AreaOf(const SvgPolygon& outline)
{
    double area = 0;
    const Points& corners = outline.coordinates;
    for (size_t i = 0; i < corners.size(); ++i)
        area += Utils::Cross(corners[i], corners[(i + 1) % corners.size()]) / 2.0;
    return area;
}

double AreaOf(const MutableMesh& mesh)
{
    double area = 0;
    const auto corner = [&](size_t i) { return mesh.vertices[mesh.triangles[i]].XY(); };
    for (size_t i = 0; i < mesh.triangles.size(); i += 3)
        area += std::abs(Utils::Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2.0;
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
    return testing::ElementsAreArray(each);
}

} // namespace ostrel

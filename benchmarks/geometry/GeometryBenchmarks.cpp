/*
 * Times the search for the triangle at a point, through a grid and through a tree, against a
 * linear search of the same terrain, and then the painting of a large irregular zone. Meshes and
 * search structures are built before the measuring starts, so the figures cover lookups and
 * painting alone.
 */
#include "foundation/random/Rand.h"
#include "geometry/meshes/MeshPainter.h"
#include "geometry/meshes/MeshTool2d.h"
#include "geometry/triangles/TriangleGrid.h"
#include "geometry/triangles/TriangleIntersectTree.h"
#include "platform/math/Numbers.h"
#include "support/Figures.h"

#include <QPainter>

namespace ostrel {
namespace {

/// Two triangles for each tile make a little over 100,000.
constexpr int tilesPerSide = 224;

/// A tiling whose corners are shaken, so that they do not line up with cells and cuts.
Triangles MakeTerrain(Rand& rng)
{
    // A row of 224 tiles has 225 corners, so the corner at a row and column has the index row *
    // 225 + column.
    constexpr int stride = tilesPerSide + 1;
    std::vector<VertexRef> corners;
    for (int row = 0; row < stride; ++row)
        for (int column = 0; column < stride; ++column)
            corners.push_back(Share(Vertex({column + rng.RandomFloat(0, 0.4f), row + rng.RandomFloat(0, 0.4f), 0})));

    Triangles triangles;
    // i is the first corner of a tile and leaves out the last corner of a row, where no tile
    // begins: 0 to 223, then 225 to 448. The two triangles of a tile share the diagonal from i + 1
    // to i + stride.
    for (int row = 0; row < tilesPerSide; ++row)
        for (int i = row * stride; i < row * stride + tilesPerSide; ++i) {
            triangles.push_back(std::make_shared<Triangle>(corners[i], corners[i + 1], corners[i + stride]));
            triangles.push_back(
                std::make_shared<Triangle>(corners[i + 1], corners[i + stride + 1], corners[i + stride]));
        }
    return triangles;
}

FIGURES(TriangleLookup)
{
    Rand rng(1);
    const Triangles triangles = MakeTerrain(rng);
    // Shaken corners reach at most 224.4, so a side of 226 holds the whole terrain.
    constexpr int side = tilesPerSide + 2;
    constexpr int half = side / 2;
    TriangleGrid grid(side, side, half, half, static_cast<float>(half), static_cast<float>(half));
    TriangleIntersectTree tree({0, 0, side, side}, 16);
    grid.Add(triangles);
    tree.Add(triangles);

    // Every lookup takes a fresh point, or the caches would flatter the structures.
    const auto timeOfOne = [&](int lookups, auto find) {
        const auto work = [&] {
            // The shaken border stays below 0.4 or at 224 and above, so a point between 1 and 224
            // lies inside the terrain.
            for (int i = 0; i < lookups; ++i)
                benchmark::DoNotOptimize(find({rng.RandomFloat(1, tilesPerSide), rng.RandomFloat(1, tilesPerSide)}));
        };
        return figures::MedianMilliseconds(9, work) / lookups;
    };
    // The linear search gets 100 lookups and the others 10,000, which keeps the slow one short and
    // the fast ones measurable; the division in timeOfOne makes them comparable.
    const double linear = timeOfOne(100, [&](Vector2 p) { return FindContaining(triangles, p); });
    const double inGrid = timeOfOne(10'000, [&](Vector2 p) { return grid.GetAt(p); });
    const double inTree = timeOfOne(10'000, [&](Vector2 p) { return tree.GetTriangle(p); });
    figures::AtLeast("grid lookup among 100,000 triangles, against a linear search", linear / inGrid, 100, "x");
    figures::AtLeast("tree lookup among 100,000 triangles, against a linear search", linear / inTree, 100, "x");
}

FIGURES(MeshPainting)
{
    constexpr int numCorners = 200;
    Rand rng(1);
    std::vector<Vector2> corners;
    for (int i = 0; i < numCorners; ++i) {
        const float angle = 2 * pi * i / numCorners;
        // The angle only grows, so the outline cannot cross itself whatever radii are drawn.
        corners.push_back(Vector2{std::cos(angle), std::sin(angle)} * rng.RandomFloat(230, 250));
    }
    const MeshPainter zone(MeshTool2d(corners).GenerateMesh());

    QImage image(512, 512, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // With the origin in the centre, a radius of up to 250 fits the 256 pixels on each side.
    painter.translate(256, 256);
    const double paint = figures::MedianMilliseconds(101, [&] { zone.Paint(painter, {1, 0, 0, 0.25f}); });
    figures::AtMost("a pulse of a zone with 200 corners, 500 pixels across", paint, 4, "ms");
}

} // namespace
} // namespace ostrel

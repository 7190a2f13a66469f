/*
 * Paints meshes into small images and compares pixels with what the geometry predicts. The tests
 * look for seams and double coverage between triangles, for holes that get filled, and for the
 * choice between the mesh's own colours and the paint colour. They share one helper that puts the
 * mesh origin at the image centre.
 */
#include "geometry/meshes/MeshPainter.h"
#include "geometry/meshes/MeshTool2d.h"

#include "support/geometry/Shapes.h"

namespace ostrel {
namespace {

using namespace testing;

/// A picture of 100 by 100 units.
QImage Picture(const MutableMesh& mesh, Color color, int pixelRatio = 1)
{
    QImage image(100 * pixelRatio, 100 * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that one unit stays one hundredth of the width at a higher
    // ratio and only the pixels get finer.
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(50, 50);
    MeshPainter(mesh).Paint(painter, color);
    return image;
}

TEST(MeshPainter, ShowsNoSeamsAndASmoothRim)
{
    Rand rng(3);
    const SvgPolygon outline = RandomOutline(rng, {}, 48, 30);
    const QImage image = Picture(MeshTool2d(outline).GenerateMesh(), {1, 0, 0, 0.5});

    int blended = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            // A pixel is judged at its centre: x + 0.5, less the shift of 50.
            const Vector2 point{x - 49.5f, y - 49.5f};
            const int alpha = qAlpha(image.pixel(x, y));
            // Away from the rim, alpha must be exactly 128 or 0. A gap between triangles would
            // lower it, and painting a spot twice would raise it to about 191.
            if (Distance(point, outline.NearestPointOnBorder(point)) > 1)
                ASSERT_EQ(alpha, outline.Contains(point) ? 128 : 0) << x << ", " << y;
            else
                blended += alpha > 10 && alpha < 118;
        }
    EXPECT_GT(blended, 200);
}

TEST(MeshPainter, KeepsHolesOpenAndOverlapsFilled)
{
    const QImage band = Picture(MeshTool2d(Square({}, 40)).GenerateOutline(8, Outline::Inside), {1, 1, 1});
    EXPECT_EQ(qAlpha(band.pixel(54, 70)), 255);
    EXPECT_EQ(qAlpha(band.pixel(70, 70)), 0);

    // The same triangle in both windings must not cancel itself out, and a third one naming vertex
    // 9 of 3 must not spoil the picture.
    const MutableMesh bothFaces(Mesh{.vertices = {{0, 0}, {40, 0}, {0, 40}}, .triangles = {0, 1, 2, 2, 1, 0, 0, 1, 9}});
    EXPECT_EQ(qAlpha(Picture(bothFaces, {1, 1, 1}).pixel(60, 60)), 255);
}

TEST(MeshPainter, BlendsTheMeshsOwnColours)
{
    MutableMesh mesh = Slope(1, 80);
    mesh.colors = {{1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 1}};
    for (const int ratio : {1, 2}) {
        const QImage image = Picture(mesh, {0, 1, 0}, ratio);
        for (int x = 10 * ratio; x < 90 * ratio; ++x) {
            const QColor pixel = image.pixelColor(x, 85 * ratio);
            // Blue rises from 0 at unit 10 to 1 at unit 90: pixel 50 at ratio 1 gives 40.5 / 80,
            // about 0.51.
            ASSERT_NEAR(pixel.blueF(), ((x + 0.5) / ratio - 10) / 80, 0.01) << x << " at ratio " << ratio;
            ASSERT_EQ(std::pair(pixel.green(), pixel.alpha()), std::pair(0, 255));
        }
    }
    mesh.colors.assign(4, {0, 0, 1});
    EXPECT_EQ(Picture(mesh, {0, 1, 0}).pixelColor(50, 50), QColor(Qt::blue));
}

} // namespace
} // namespace ostrel

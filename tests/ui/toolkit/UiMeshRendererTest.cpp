/*
 * Draws one triangle through the renderer in a black window and reads single pixels back, to check
 * its geometry, tint, redrawing, fading and anchors. The fixture builds window, renderer and mesh
 * anew for each test, so a test may change them freely. Colours are read by grabbing the window,
 * which paints it without its being shown.
 */
#include "ui/toolkit/UiMeshRenderer.h"

#include "geometry/polygons/UIAnchors.h"
#include "ui/toolkit/WorldCorners.h"

namespace ostrel {
namespace {

class MeshWidget : public testing::Test
{
protected:
    MeshWidget()
    {
        window.resize(100, 100);
        window.setPalette(QPalette(Qt::black, Qt::black));
        // A mesh point (x, y) lands on pixel (50 + 10x, 50 - 10y), so the corners fall on (50,
        // 50), (90, 50) and (50, 20).
        renderer.SetPlacement(QTransform::fromTranslate(50, 50).scale(10, -10));
        renderer.SetSharedMesh(mesh);
    }

    QColor ColorAt(int x, int y) { return window.grab().toImage().pixelColor(x, y); }

    QWidget window;
    // Declared after its parent window, so it is destroyed first and the window does not delete it
    // as a child.
    UiMeshRenderer renderer{&window};
    const std::shared_ptr<MutableMesh> mesh =
        std::make_shared<MutableMesh>(Mesh{.vertices = {{0, 0}, {4, 0}, {0, 3}}, .triangles = {0, 1, 2}});
};

TEST_F(MeshWidget, CoversItsMeshAndTintsItByColourAndMaterial)
{
    EXPECT_EQ(renderer.geometry(), QRect(50, 20, 40, 30));
    renderer.SetColor({1, 1, 0});
    EXPECT_EQ(ColorAt(55, 45), QColor(Qt::yellow));
    EXPECT_EQ(ColorAt(85, 25), QColor(Qt::black));

    const auto material = std::make_shared<Material>();
    material->SetColor(Material::colorProperty, {0, 1, 1});
    renderer.SetMaterial(material);
    // Yellow times cyan, channel by channel, leaves green.
    EXPECT_EQ(ColorAt(55, 45), QColor(Qt::green));
}

TEST_F(MeshWidget, TakesUpChangesToTheMeshOnlyWhenTold)
{
    mesh->colors.assign(3, {1, 0, 0});
    renderer.SetColor({0, 0, 1});
    EXPECT_EQ(ColorAt(55, 45), QColor(Qt::blue));
    renderer.SetVerticesDirty();
    // The mesh's own colours replace the renderer's here; red times blue would give black.
    EXPECT_EQ(ColorAt(55, 45), QColor(Qt::red));
    renderer.SetSharedMesh(nullptr);
    EXPECT_EQ(ColorAt(55, 45), QColor(Qt::black));
}

TEST_F(MeshWidget, AKeptShapeFadesAsTheMeshDrawnAnewWould)
{
    const auto material = std::make_shared<Material>();
    material->SetColor(Material::colorProperty, {1, 0.5f, 1, 0.8f});
    renderer.SetMaterial(material);
    const std::vector<Color> colors{
        {1, 1, 1, 0.25f}, {1, 1, 1, 0.1f}, {0.2f, 1, 0.6f, 0.7f}, {1, 0, 0, 0}, {1, 0, 0, 1}};
    std::vector<QImage> drawnAnew;
    for (const Color color : colors) {
        renderer.SetColor(color);
        drawnAnew.push_back(window.grab().toImage());
    }

    renderer.SetKeepsShape(true);
    // The slanted edge is smoothed, so some of these pixels are partly covered.
    const std::vector<QPoint> samples{{55, 45}, {70, 35}, {83, 25}, {60, 32}};
    for (std::size_t index = 0; index < colors.size(); ++index) {
        SCOPED_TRACE(colors[index].ToString().toStdString());
        renderer.SetColor(colors[index]);
        const QImage kept = window.grab().toImage();
        for (const QPoint sample : samples) {
            const QColor expected = drawnAnew[index].pixelColor(sample);
            const QColor drawn = kept.pixelColor(sample);
            // Two steps of 255 leave room for rounding when a kept shape is blended.
            for (const auto channel : {&QColor::red, &QColor::green, &QColor::blue})
                EXPECT_NEAR((drawn.*channel)(), (expected.*channel)(), 2) << sample.x() << "," << sample.y();
        }
    }
}

TEST_F(MeshWidget, AnchorsOfAWidgetHaveYUp)
{
    const UIAnchors anchors(WorldCorners(renderer));
    // The widget spans x 50 to 90, with its middle at 70, and its top lies 20 below the window's,
    // so 100 - 20 = 80.
    EXPECT_EQ(anchors.top, (Vector2{70, 80}));
    // With y down the widget would span 20 to 50 and miss this point.
    EXPECT_TRUE(anchors.Contains({51, 51}));
}

} // namespace
} // namespace ostrel

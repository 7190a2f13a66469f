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
        renderer.SetPlacement(QTransform::fromTranslate(50, 50).scale(10, -10));
        renderer.SetSharedMesh(mesh);
    }

    QColor ColorAt(int x, int y) { return window.grab().toImage().pixelColor(x, y); }

    QWidget window;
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
    EXPECT_EQ(ColorAt(55, 45), QColor(Qt::green));
}

TEST_F(MeshWidget, TakesUpChangesToTheMeshOnlyWhenTold)
{
    mesh->colors.assign(3, {1, 0, 0});
    renderer.SetColor({0, 0, 1});
    EXPECT_EQ(ColorAt(55, 45), QColor(Qt::blue));
    renderer.SetVerticesDirty();
    EXPECT_EQ(ColorAt(55, 45), QColor(Qt::red));
    renderer.SetSharedMesh(nullptr);
    EXPECT_EQ(ColorAt(55, 45), QColor(Qt::black));
}

TEST_F(MeshWidget, AnchorsOfAWidgetHaveYUp)
{
    const UIAnchors anchors(WorldCorners(renderer));
    EXPECT_EQ(anchors.top, (Vector2{70, 80}));
    EXPECT_TRUE(anchors.Contains({51, 51}));
}

} // namespace
} // namespace ostrel

#pragma once

#include "geometry/meshes/MeshPainter.h"
#include "platform/graphics/Material.h"

#include <QPixmap>
#include <QWidget>

namespace ostrel {

/// Shows a mesh, clipped by its parents like any widget. It takes no input and no part in a layout: it sizes itself to
/// the mesh, so a change of colour repaints that much and no more.
class UiMeshRenderer : public QWidget
{
public:
    explicit UiMeshRenderer(QWidget* parent = nullptr);

    const std::shared_ptr<MutableMesh>& sharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<MutableMesh> mesh);
    /// Takes up changes made to the shared mesh.
    void SetVerticesDirty();

    /// The colour of a mesh that has none of its own. Changing it rebuilds nothing.
    Color GetColor() const { return color; }
    void SetColor(Color value);

    /// For a mesh whose colour keeps fading, as a pulse does: its shape is drawn once and then only blended, at the
    /// cost of keeping its pixels.
    void SetKeepsShape(bool keeps);

    /// Its colour multiplies the mesh's.
    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value);
    /// A mesh has no texture of its own.
    Sprite MainTexture() const { return {}; }

    /// Maps mesh units to the parent's pixels. Maps have y up, so theirs scales y by a negative number.
    const QTransform& Placement() const { return placement; }
    void SetPlacement(const QTransform& meshToParent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void FitToMesh();

    std::shared_ptr<MutableMesh> _mesh;
    MeshPainter meshPainter;
    Color color{1, 1, 1, 1};
    std::shared_ptr<Material> material;
    QTransform placement;
    bool keepsShape = false;
    QPixmap drawnShape;
    Color drawnColor;
};

} // namespace ostrel

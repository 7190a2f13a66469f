/*
 * Paints a mesh directly or, if its shape is kept, from a pixmap drawn once at full opacity and
 * blended with the current alpha. A new mesh, changed vertices or a new placement discard that
 * pixmap and fit the widget to the mesh again.
 */
#include "ui/toolkit/UiMeshRenderer.h"

#include "ui/theme/Painting.h"

#include <QPainter>

namespace ostrel {

UiMeshRenderer::UiMeshRenderer(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void UiMeshRenderer::SetSharedMesh(std::shared_ptr<MutableMesh> mesh)
{
    _mesh = std::move(mesh);
    SetVerticesDirty();
}

void UiMeshRenderer::SetVerticesDirty()
{
    meshPainter = _mesh ? MeshPainter(*_mesh) : MeshPainter();
    drawnShape = {};
    FitToMesh();
}

void UiMeshRenderer::SetKeepsShape(bool keeps)
{
    keepsShape = keeps;
    drawnShape = {};
}

void UiMeshRenderer::SetColor(Color value)
{
    // The new colour is stored even if it looks the same as a Color32, so tiny steps of a fade add
    // up without needless repaints.
    if (Color32::From(std::exchange(color, value)) != Color32::From(value))
        update();
}

void UiMeshRenderer::SetMaterial(std::shared_ptr<Material> value)
{
    material = std::move(value);
    update();
}

void UiMeshRenderer::SetPlacement(const QTransform& meshToParent)
{
    placement = meshToParent;
    drawnShape = {};
    FitToMesh();
}

void UiMeshRenderer::FitToMesh()
{
    // Rounds outwards so that no partly covered edge pixel is cut off: 10.4 to 20.2 becomes 10 to
    // 21.
    setGeometry(placement.mapRect(meshPainter.Shape().boundingRect()).toAlignedRect());
    update();
}

void UiMeshRenderer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The placement gives the parent's pixels, so the widget's own position is taken off: 110 in
    // the parent is 10 in a widget at x 100.
    const QTransform meshToSelf = placement * QTransform::fromTranslate(-x(), -y());
    const Color tint = material ? material->GetColor() : Color(1, 1, 1, 1);
    // Only the renderer's colour can be faded in blending; a mesh of colours of its own is drawn anew.
    if (!keepsShape || (_mesh && (!_mesh->colors.empty() || _mesh->hasColors32()))) {
        painter.setTransform(meshToSelf);
        return meshPainter.Paint(painter, color, tint);
    }

    const Color opaque(color.r, color.g, color.b, 1);
    // Alpha is not part of the comparison, so a pure fade reuses the pixmap.
    if (!Theme::FitsWidget(drawnShape, *this) || drawnColor != opaque) {
        drawnShape = Theme::ClearCanvasFor(*this);
        drawnColor = opaque;
        QPainter shape(&drawnShape);
        shape.setTransform(meshToSelf);
        meshPainter.Paint(shape, opaque, tint);
    }
    painter.setOpacity(color.a);
    painter.drawPixmap(0, 0, drawnShape);
}

} // namespace ostrel

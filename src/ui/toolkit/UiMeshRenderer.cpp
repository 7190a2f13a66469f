#include "ui/toolkit/UiMeshRenderer.h"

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
    FitToMesh();
}

void UiMeshRenderer::SetColor(Color value)
{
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
    FitToMesh();
}

void UiMeshRenderer::FitToMesh()
{
    setGeometry(placement.mapRect(meshPainter.Shape().boundingRect()).toAlignedRect());
    update();
}

void UiMeshRenderer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setTransform(placement * QTransform::fromTranslate(-x(), -y()));
    meshPainter.Paint(painter, color, material ? material->GetColor() : Color(1, 1, 1, 1));
}

} // namespace ostrel

/*
 * Paints an image through a fill material, and as a plain `Image` when it has no material or is
 * not drawn.
 */
#include "ui/sprites/FillImage.h"

#include "foundation/logging/Log.h"

#include <QPainter>

namespace ostrel {

FillImage::FillImage(QWidget* parent, const QString& shader) : Image({}, parent)
{
    // Without a material the image stays a plain one.
    if (auto own = CreateMaterial(shader)) {
        SetMaterial(std::move(own));
        UpdateAllShaderProperties();
    }
}

bool FillImage::SwapColors(bool doSwap)
{
    Log::Debug("Swapped");
    return IFillObject::SwapColors(doSwap);
}

Material* FillImage::EditMaterial()
{
    // The repaint is only scheduled here and runs later, so it shows what the caller changes after
    // the return.
    update();
    return GetMaterial().get();
}

void FillImage::paintEvent(QPaintEvent* event)
{
    if (!GetMaterial() || !IsDrawn())
        return Image::paintEvent(event);
    const QRect target = Place(MainSprite(), contentsRect());
    // Rendered in device pixels and drawn into the logical rectangle: a target of 100 by 50 at a
    // ratio of 2 gets a picture of 200 by 100, which stays sharp.
    QPainter(this).drawImage(target,
                             FillShader::Render(*GetMaterial(), target.size() * devicePixelRatioF(), Color(Tint())));
}

} // namespace ostrel

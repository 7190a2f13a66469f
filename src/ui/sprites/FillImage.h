#pragma once

#include "ui/sprites/IFillObject.h"
#include "ui/toolkit/Image.h"

namespace ostrel {

/// An image that is partly filled with another picture or colour, or fades over into it.
class FillImage : public Image, public IFillObject
{
    Q_OBJECT

public:
    explicit FillImage(QWidget* parent = nullptr, const QString& shader = FillShader::forImages);

    QObject& GetSceneObject() override { return *this; }
    bool SwapColors(bool doSwap) override;

    /// The picture that gives the image its shape.
    const Sprite& MainSprite() const { return FromSprite() ? FromSprite() : ToSprite(); }

protected:
    Material* EditMaterial() override;
    void ShowPicture(const Sprite& sprite) override { SetSprite(sprite); }
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ostrel

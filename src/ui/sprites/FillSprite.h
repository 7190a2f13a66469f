#pragma once

#include "platform/scene/SpriteRenderer.h"
#include "ui/sprites/IFillObject.h"

#include <QPointer>

namespace ostrel {

/// Gives a sprite renderer a partial fill. It is a component of a scene object, which owns it.
class FillSprite : public QObject, public IFillObject
{
public:
    /// Without a renderer it takes the first one at or below the object.
    explicit FillSprite(QObject& object, SpriteRenderer* renderer = nullptr,
                        const QString& shader = FillShader::forSprites);

    QObject& GetSceneObject() override { return *parent(); }
    std::shared_ptr<Material> GetMaterial() const { return spriteRenderer ? spriteRenderer->material : nullptr; }
    void OnEditorVariableChanged() { UpdateAllShaderProperties(); }

    QPointer<SpriteRenderer> spriteRenderer;
    bool enabled = true;

protected:
    Material* EditMaterial() override { return GetMaterial().get(); }
    void ShowPicture(const Sprite& sprite) override;
};

} // namespace ostrel

/*
 * Sets a renderer's scale so that its sprite covers pixelSize, and does nothing while the renderer
 * or its sprite is missing.
 */
#include "foundation/behaviours/SpriteResize.h"

#include "platform/scene/Scene.h"

namespace ostrel {

void SpriteResize::SetEnabled(bool isEnabled)
{
    Scene::SetActive(*this, isEnabled);
    if (isEnabled)
        ApplyScaling();
}

void SpriteResize::ApplyScaling()
{
    if (!spriteRenderer || !spriteRenderer->sprite)
        return;

    const QSizeF texture = spriteRenderer->sprite.Size();
    Vector3& scale = spriteRenderer->localScale;
    // A width of 50 for a texture of 200 gives 0.25. Only the sign of the old scale is used, so
    // repeated calls do not add up.
    scale.x = pixelSize.x / float(texture.width()) * (scale.x < 0 ? -1.0f : 1.0f);
    scale.y = pixelSize.y / float(texture.height()) * (scale.y < 0 ? -1.0f : 1.0f);
}

void SpriteResize::Reset()
{
    spriteRenderer = dynamic_cast<SpriteRenderer*>(parent());
    if (!spriteRenderer || !spriteRenderer->sprite)
        return;

    const QSize texture = spriteRenderer->sprite.Size();
    pixelSize = {float(texture.width()), float(texture.height())};
}

} // namespace ostrel

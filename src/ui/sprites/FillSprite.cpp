#include "ui/sprites/FillSprite.h"

#include "platform/scene/Scene.h"

namespace ostrel {

FillSprite::FillSprite(QObject& object, SpriteRenderer* renderer, const QString& shader)
    : QObject(&object), spriteRenderer(renderer)
{
    if (const auto found = Scene::FindBelow<SpriteRenderer>(object, Scene::Inactive::Include);
        !spriteRenderer && !found.empty())
        spriteRenderer = found.front();
    if (auto own = CreateMaterial(shader); own && spriteRenderer) {
        spriteRenderer->material = std::move(own);
        UpdateAllShaderProperties();
    }
}

void FillSprite::ShowPicture(const Sprite& sprite)
{
    if (spriteRenderer)
        spriteRenderer->sprite = sprite;
}

} // namespace ostrel

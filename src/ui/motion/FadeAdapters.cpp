/*
 * Lets a fader set the alpha of images, texts and meshes through one interface. The inverse and
 * group adapters draw nothing themselves but pass calls on to the adapters they hold, so they can
 * be nested.
 */
#include "ui/motion/FadeAdapters.h"

#include "foundation/extensions/SceneSearch.h"
#include "platform/math/Numbers.h"
#include "ui/toolkit/Label.h"

namespace ostrel {
namespace {

QColor WithAlpha(QColor color, float alpha)
{
    color.setAlphaF(Clamp01(alpha));
    return color;
}

} // namespace

void SceneObjectAdapter::SetActive(bool state)
{
    Scene::SetActive(object, state);
}

void Fader::FadeImage::SetAlpha(float a)
{
    image.SetTint(WithAlpha(image.Tint(), a));
}

QString Fader::FadeImage::GetDebugName() const
{
    return Utils::GetSceneObjectPath(&image);
}

void Fader::FadeGraphic::SetAlpha(float a)
{
    const QColor color = WithAlpha(TextColor(), a);
    // A label keeps a colour of its own; other widgets are coloured through their palette.
    if (auto* label = qobject_cast<Label*>(&graphic))
        return label->SetColor(color);
    QPalette palette = graphic.palette();
    palette.setColor(QPalette::WindowText, color);
    graphic.setPalette(palette);
}

QColor Fader::FadeGraphic::TextColor() const
{
    const auto* label = qobject_cast<const Label*>(&graphic);
    return label ? label->TextColor() : graphic.palette().color(QPalette::WindowText);
}

QString Fader::FadeGraphic::GetDebugName() const
{
    return Utils::GetSceneObjectPath(&graphic);
}

// The renderer gets its own copy of the material, so fading it leaves others that share the
// original unchanged. Without a material it starts from a default one.
Fader::FadeMeshRenderer::FadeMeshRenderer(UiMeshRenderer& renderer)
    : SceneObjectAdapter(renderer), renderer(renderer),
      material(std::make_shared<Material>(renderer.GetMaterial() ? *renderer.GetMaterial() : Material()))
{
    renderer.SetMaterial(material);
}

void Fader::FadeMeshRenderer::SetAlpha(float a)
{
    Color color = material->GetColor();
    // Unlike in WithAlpha, the value is not clamped here.
    color.a = a;
    material->SetColor(Material::colorProperty, color);
    renderer.update();
}

void Fader::InverseAdapter::SetAlpha(float a)
{
    // An alpha of 0.25 gives 0.75: shown but not interactable. At 1 the object is inactive, and it
    // takes input only at 0 or below.
    const float inverse = 1 - a;
    adapter->SetAlpha(inverse);
    adapter->SetActive(inverse > 0);
    adapter->SetInteractable(inverse >= 1);
}

void Fader::GroupAdapter::SetAlpha(float a)
{
    for (const Adapter& adapter : adapters)
        adapter->SetAlpha(a);
}

void Fader::GroupAdapter::SetActive(bool state)
{
    for (const Adapter& adapter : adapters)
        adapter->SetActive(state);
}

void Fader::GroupAdapter::SetInteractable(bool state)
{
    for (const Adapter& adapter : adapters)
        adapter->SetInteractable(state);
}

} // namespace ostrel

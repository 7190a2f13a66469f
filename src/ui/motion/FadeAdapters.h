/*
 * Adapts sprites, widgets, canvas groups, mesh renderers and materials to the one interface
 * through which a Fader drives its target. The fader keeps no alpha of its own: each step reads
 * GetAlpha, moves the value and hands it to SetAlpha, so the two must agree on one scale. Adapters
 * refer to their targets by reference, while InverseAdapter and GroupAdapter own the adapters they
 * wrap and can be nested. Fader.h merely declares the nested classes, which keeps the toolkit
 * headers out of it.
 */
#pragma once

#include "ui/motion/Fader.h"
#include "ui/sprites/StateSprite.h"
#include "ui/toolkit/CanvasGroup.h"
#include "ui/toolkit/UiMeshRenderer.h"

namespace ostrel {

/// The part of an adapter that shows, hides and names a scene object.
class SceneObjectAdapter : public IFadeAdapter
{
public:
    // Only a reference is kept, so the object must live for as long as the adapter is used.
    explicit SceneObjectAdapter(QObject& object) : object(object) {}

    void SetActive(bool state) override;
    QString GetDebugName() const override { return object.objectName(); }

private:
    QObject& object;
};

class Fader::FadeSpriteRenderer : public SceneObjectAdapter
{
public:
    explicit FadeSpriteRenderer(SpriteRenderer& sprite) : SceneObjectAdapter(sprite), sprite(sprite) {}

    void SetAlpha(float a) override { sprite.color.a = a; }
    float GetAlpha() const override { return sprite.color.a; }

private:
    // The object that the base class also holds, kept again with its own type because the base's
    // reference is private and a plain QObject.
    SpriteRenderer& sprite;
};

class Fader::FadeImage : public SceneObjectAdapter
{
public:
    explicit FadeImage(Image& image) : SceneObjectAdapter(image), image(image) {}

    void SetAlpha(float a) override;
    float GetAlpha() const override { return image.Tint().alphaF(); }
    QString GetDebugName() const override;

private:
    Image& image;
};

/// Fades a label, or any widget that draws in its palette's text colour.
class Fader::FadeGraphic : public SceneObjectAdapter
{
public:
    explicit FadeGraphic(QWidget& graphic) : SceneObjectAdapter(graphic), graphic(graphic) {}

    void SetAlpha(float a) override;
    float GetAlpha() const override { return TextColor().alphaF(); }
    QString GetDebugName() const override;

private:
    QColor TextColor() const;

    QWidget& graphic;
};

class Fader::FadeCanvasGroup : public SceneObjectAdapter
{
public:
    explicit FadeCanvasGroup(CanvasGroup& group) : SceneObjectAdapter(group.Widget()), group(group) {}

    void SetAlpha(float a) override { group.SetAlpha(a); }
    float GetAlpha() const override { return group.Alpha(); }
    // Fader turns this on as a fade-in starts and off as a fade-out starts, not when the fade
    // ends.
    void SetInteractable(bool state) override { group.SetInteractable(state); }

private:
    CanvasGroup& group;
};

/// Gives the renderer a material of its own, so that those who shared one with it do not fade too.
class Fader::FadeMeshRenderer : public SceneObjectAdapter
{
public:
    explicit FadeMeshRenderer(UiMeshRenderer& renderer);

    void SetAlpha(float a) override;
    float GetAlpha() const override { return material->GetColor().a; }

private:
    UiMeshRenderer& renderer;
    // Shared ownership keeps the material alive for GetAlpha, whoever else lets go of it.
    std::shared_ptr<Material> material;
};

/// Moves a material's fill.
class Fader::FadeMaterial : public IFadeAdapter
{
public:
    // SetActive keeps its empty default: there is no scene object to hide, so at alpha 0 just the
    // fill is 0.
    explicit FadeMaterial(Material& material) : material(material) {}

    void SetAlpha(float a) override { material.SetFloat(FillShader::fill, a); }
    float GetAlpha() const override { return material.GetFloat(FillShader::fill); }
    QString GetDebugName() const override { return material.name; }

private:
    Material& material;
};

class Fader::FadeStateSprite : public SceneObjectAdapter
{
public:
    explicit FadeStateSprite(StateSprite& stateSprite)
        : SceneObjectAdapter(stateSprite.SceneObject()), stateSprite(stateSprite)
    {}

    void SetAlpha(float a) override { stateSprite.SetAlpha(a); }
    float GetAlpha() const override { return stateSprite.Alpha(); }

private:
    StateSprite& stateSprite;
};

/// Hides its target as the fader shows, and shows it as the fader hides.
class Fader::InverseAdapter : public IFadeAdapter
{
public:
    explicit InverseAdapter(Adapter adapter) : adapter(std::move(adapter)) {}

    void SetAlpha(float a) override;
    // With the target at 0.75 the fader reads 0.25. SetActive is not passed on, because the fader
    // deactivates its subject at 0, just when the target stands at 1 and has to stay on screen.
    float GetAlpha() const override { return 1 - adapter->GetAlpha(); }
    QString GetDebugName() const override { return adapter->GetDebugName(); }

private:
    Adapter adapter;
};

/// Fades several targets alike. The first speaks for all.
class Fader::GroupAdapter : public IFadeAdapter
{
public:
    explicit GroupAdapter(std::vector<Adapter> adapters) : adapters(std::move(adapters)) {}

    void SetAlpha(float a) override;
    // A fader built without an initial alpha writes this value back to the group, so targets at
    // 0.3 and 0.9 both start from 0.3.
    float GetAlpha() const override { return adapters.empty() ? 0 : adapters.front()->GetAlpha(); }
    void SetActive(bool state) override;
    void SetInteractable(bool state) override;
    QString GetDebugName() const override
    {
        return adapters.empty() ? "empty group" : adapters.front()->GetDebugName();
    }

private:
    std::vector<Adapter> adapters;
};

// Gives a default-constructed Fader a subject, so that its methods can use the pointer without a
// null check.
class Fader::NullAdapter : public IFadeAdapter
{
public:
    void SetAlpha(float) override {}
    float GetAlpha() const override { return 0; }
    QString GetDebugName() const override { return "null adapter"; }
};

} // namespace ostrel

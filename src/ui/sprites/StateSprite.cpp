#include "ui/sprites/StateSprite.h"

#include "foundation/extensions/SceneSearch.h"
#include "foundation/logging/Log.h"
#include "foundation/random/Rand.h"

#include <QRegularExpression>

#include <algorithm>

namespace ostrel {
namespace {

template <class T>
void TakeIfMissing(QPointer<T>& target, QObject& object)
{
    if (!target)
        target = dynamic_cast<T*>(&object);
}

/// Switches a target on or off for a picture, and tells whether there is something to show in it.
bool Enable(Image* target, const Sprite& picture)
{
    if (target)
        target->SetDrawn(bool(picture));
    return target && picture;
}

template <class T>
bool Enable(const QPointer<T>& target, const Sprite& picture) requires(!std::derived_from<T, Image>)
{
    if (target)
        target->enabled = bool(picture);
    return target && picture;
}

void SizeTo(QWidget& target, const Sprite& picture)
{
    if (picture)
        target.setFixedSize(picture.Size());
}

QString ListOfIdents(const std::vector<StateSprite::Bundle>& states)
{
    static const QRegularExpression looseEnds("^[ ,]+|[ ,]+$");
    QStringList idents;
    std::ranges::transform(states, std::back_inserter(idents), &StateSprite::Bundle::ident);
    return idents.join(", ").remove(looseEnds);
}

} // namespace

StateSprite::StateSprite(QObject& object, Mode mode) : QObject(&object), mode(mode) {}

StateSprite::StateSprite(Image& target, std::vector<Bundle> states) : StateSprite(target)
{
    images = std::move(states);
    Awake();
}

void StateSprite::Awake()
{
    isAwake = true;
    FindTarget();
    if (!shareMaterials && defaultMaterial)
        CopyMaterials();
    if (const Bundle* initial = InitialState())
        SwitchState(initial->ident, Reload::Always);
}

bool StateSprite::SwitchState(const QString& state, Reload reload)
{
    if (mode == Mode::None || (reload == Reload::IfOtherState && state == currentState))
        return true;
    const Bundle* bundle = GetState(state);
    if (!bundle) {
        Log::Warning("StateSprite '{0}' has no preset state for statename '{1}'. Try one of these: '{2}'",
                     Utils::GetSceneObjectPath(parent()), state, ListOfIdents(images));
        return false;
    }
    if (isAwake)
        return SwitchState(bundle, reload);
    initialStateIndex = int(bundle - images.data());
    return true;
}

bool StateSprite::SwitchState(const Bundle* bundle, Reload reload)
{
    if (!bundle)
        return false;
    if (reload == Reload::Always || bundle->ident != currentState) {
        currentState = bundle->ident;
        Apply(*bundle);
    }
    return true;
}

const StateSprite::Bundle* StateSprite::GetState(const QString& ident) const
{
    const auto found = std::ranges::find(images, ident, &Bundle::ident);
    return found == images.end() ? nullptr : &*found;
}

void StateSprite::AddState(Bundle bundle)
{
    if (const auto found = std::ranges::find(images, bundle.ident, &Bundle::ident); found != images.end())
        *found = std::move(bundle);
    else
        images.push_back(std::move(bundle));
}

const StateSprite::Bundle* StateSprite::GetCurrentOrDefault() const
{
    return currentState.isEmpty() ? InitialState() : GetState(currentState);
}

std::optional<QString> StateSprite::GetRandomState() const
{
    if (images.empty())
        return std::nullopt;
    return images[Rand::Int(0, int(images.size()))].ident;
}

std::optional<QString> StateSprite::SetRandomState()
{
    auto state = GetRandomState();
    if (state)
        SwitchState(*state);
    return state;
}

void StateSprite::SetColor(Color value)
{
    if (value == _color)
        return;
    _color = value;
    SwitchState(Active(), Reload::Always);
}

std::shared_ptr<Material> StateSprite::GetMaterial() const
{
    if (mode == Mode::UIImage && image)
        return image->GetMaterial();
    if (mode == Mode::SpriteRenderer && spriteRenderer)
        return spriteRenderer->material;
    return nullptr;
}

void StateSprite::SetSpriteForAllStates(const Sprite& sprite)
{
    for (Bundle& state : images)
        if (state.sprite)
            state.sprite = sprite;
    SwitchState(GetCurrentOrDefault(), Reload::Always);
}

void StateSprite::SetNativeSize()
{
    switch (mode) {
    case Mode::UIImage: return image ? SizeTo(*image, image->GetSprite()) : void();
    case Mode::FillImage: return fillImage ? SizeTo(*fillImage, fillImage->MainSprite()) : void();
    case Mode::SVGImage: return svgImage ? SizeTo(*svgImage, svgImage->GetSprite()) : void();
    case Mode::SpriteRenderer: return Log::Warning("SetNativeSize() is not available for SpriteRender.");
    case Mode::FillSprite: return Log::Warning("SetNativeSize() is not implemented for {0}.", mode);
    case Mode::None: return;
    }
}

const StateSprite::Bundle* StateSprite::InitialState() const
{
    return initialStateIndex >= 0 && initialStateIndex < std::ssize(images) ? &images[initialStateIndex] : nullptr;
}

void StateSprite::FindTarget()
{
    if (mode == Mode::SpriteRenderer) {
        TakeIfMissing(spriteRenderer, SceneObject());
        if (!defaultMaterial)
            defaultMaterial = std::make_shared<Material>("Sprites/Default");
    } else if (mode != Mode::None) {
        TakeIfMissing(mode == Mode::SVGImage ? svgImage : image, SceneObject());
    }
}

void StateSprite::CopyMaterials()
{
    defaultMaterial = std::make_shared<Material>(*defaultMaterial);
    for (Bundle& state : images)
        if (state.material)
            state.material = std::make_shared<Material>(*state.material);
}

void StateSprite::Apply(const Bundle& bundle)
{
    const Color color = _color * bundle.color;
    const std::shared_ptr<Material>& material = bundle.material ? bundle.material : defaultMaterial;
    if (mode == Mode::UIImage && Enable(image, bundle.sprite)) {
        image->SetSprite(bundle.sprite);
        image->SetTint(color.ToQColor());
        image->SetMaterial(material);
    } else if (mode == Mode::SpriteRenderer && Enable(spriteRenderer, bundle.sprite)) {
        spriteRenderer->sprite = bundle.sprite;
        spriteRenderer->color = color;
        spriteRenderer->material = material;
    } else if (mode == Mode::SVGImage && Enable(svgImage, bundle.svg)) {
        svgImage->SetSprite(bundle.svg);
    } else if (mode == Mode::FillImage && Enable(fillImage, bundle.sprite)) {
        ApplyToFill(*fillImage, bundle);
        fillImage->SetTint(color.ToQColor());
    } else if (mode == Mode::FillSprite && Enable(fillSprite, bundle.sprite)) {
        ApplyToFill(*fillSprite, bundle);
        if (fillSprite->spriteRenderer)
            fillSprite->spriteRenderer->color = color;
    }
}

void StateSprite::ApplyToFill(IFillObject& target, const Bundle& bundle) const
{
    if (changeFromSprite)
        target.SetFromSprite(bundle.sprite);
    if (changeToSprite)
        target.SetToSprite(bundle.sprite);
    if (bundle.material)
        Log::Warning("StateSprite '{0}' has a custom material for state '{1}'. This is not supported for {2}.",
                     Utils::GetSceneObjectPath(parent()), bundle.ident, mode);
}

} // namespace ostrel

#include "ui/sprites/IFillObject.h"

#include "foundation/logging/Log.h"
#include "platform/scene/Scene.h"

namespace ostrel {
namespace {

template <class T>
bool IsSame(const T& left, const T& right)
{
    return left == right;
}

bool IsSame(Vector2 left, Vector2 right)
{
    return (left - right).SqrMagnitude() < 9.99999944e-11f;
}

} // namespace

/// Gives the material if it is to be told of the value.
template <class T>
Material* IFillObject::Store(T& setting, const T& value, bool forceSet)
{
    if (!forceSet && IsSame(setting, value))
        return nullptr;
    setting = value;
    return EditMaterial();
}

void IFillObject::SetActive(bool beActive)
{
    Scene::SetActive(GetSceneObject(), beActive);
}

void IFillObject::SetFill(float value, bool forceSet)
{
    if (Material* material = Store(_fill, value, forceSet))
        material->SetFloat(FillShader::fill, value);
}

void IFillObject::SetFromSprite(const Sprite& value, bool forceSet)
{
    if (forceSet || value != _fromSprite)
        ShowPicture(value);
    if (Material* material = Store(_fromSprite, value, forceSet)) {
        material->SetTexture(FillShader::mainTexture, value);
        SwitchSecondTexture(*material);
    }
}

void IFillObject::SetToSprite(const Sprite& value, bool forceSet)
{
    if (Material* material = Store(_toSprite, value, forceSet)) {
        material->SetTexture(FillShader::secondTexture, value);
        SwitchSecondTexture(*material);
    }
}

void IFillObject::SetFromColor(Color value, bool forceSet)
{
    if (Material* material = Store(_fromColor, value, forceSet))
        material->SetColor(FillShader::fromColor, value);
}

void IFillObject::SetToColor(Color value, bool forceSet)
{
    if (Material* material = Store(_toColor, value, forceSet))
        material->SetColor(FillShader::toColor, value);
}

void IFillObject::SetPivot(Vector2 value, bool forceSet)
{
    if (Material* material = Store(_pivot, value, forceSet))
        material->SetVector(FillShader::pivot, {value.x, value.y});
}

void IFillObject::SetFillType(FillType value, bool forceSet)
{
    using enum FillType;
    if (Material* material = Store(_fillType, value, forceSet))
        for (const FillType type : {Horizontal, Vertical, Radial, Transparency})
            material->SetKeyword(FillShader::KeywordOf(type), type == value);
}

void IFillObject::SetFlip(bool value, bool forceSet)
{
    if (Material* material = Store(_flip, value, forceSet))
        material->SetKeyword(FillShader::flip, value);
}

void IFillObject::SetGrayscale(bool value, bool forceSet)
{
    if (Material* material = Store(_grayscale, value, forceSet))
        material->SetKeyword(FillShader::grayscale, value);
}

void IFillObject::UpdateAllShaderProperties()
{
    SetPivot(_pivot, true);
    SetToSprite(_toSprite, true);
    SetFromSprite(_fromSprite, true);
    SetToColor(_toColor, true);
    SetFromColor(_fromColor, true);
    SetFill(_fill, true);
    SetFillType(_fillType, true);
    SetGrayscale(_grayscale, true);
    SetFlip(_flip, true);
}

bool IFillObject::SwapColors(bool doSwap)
{
    if (std::exchange(areColorsSwapped, doSwap) == doSwap)
        return false;
    const Color from = _fromColor;
    SetFromColor(_toColor);
    SetToColor(from);
    return true;
}

std::shared_ptr<Material> IFillObject::CreateMaterial(const QString& shader)
{
    if (FillShader::Exists(shader))
        return std::make_shared<Material>(shader);
    Log::Error("Shader with name '{0}' is not found.", shader);
    return nullptr;
}

void IFillObject::SwitchSecondTexture(Material& material) const
{
    material.SetKeyword(FillShader::useSecondTexture, _toSprite && _toSprite != _fromSprite);
}

} // namespace ostrel

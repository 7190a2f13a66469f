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
Material* IFillObject::Store(T& setting, const T& value, Write write)
{
    if (write == Write::IfChanged && IsSame(setting, value))
        return nullptr;
    setting = value;
    return EditMaterial();
}

void IFillObject::SetActive(bool beActive)
{
    Scene::SetActive(GetSceneObject(), beActive);
}

void IFillObject::SetFill(float value, Write write)
{
    if (Material* material = Store(_fill, value, write))
        material->SetFloat(FillShader::fill, value);
}

void IFillObject::SetFromSprite(const Sprite& value, Write write)
{
    if (write == Write::Always || value != _fromSprite)
        ShowPicture(value);
    if (Material* material = Store(_fromSprite, value, write)) {
        material->SetTexture(FillShader::mainTexture, value);
        SwitchSecondTexture(*material);
    }
}

void IFillObject::SetToSprite(const Sprite& value, Write write)
{
    if (Material* material = Store(_toSprite, value, write)) {
        material->SetTexture(FillShader::secondTexture, value);
        SwitchSecondTexture(*material);
    }
}

void IFillObject::SetFromColor(Color value, Write write)
{
    if (Material* material = Store(_fromColor, value, write))
        material->SetColor(FillShader::fromColor, value);
}

void IFillObject::SetToColor(Color value, Write write)
{
    if (Material* material = Store(_toColor, value, write))
        material->SetColor(FillShader::toColor, value);
}

void IFillObject::SetPivot(Vector2 value, Write write)
{
    if (Material* material = Store(_pivot, value, write))
        material->SetVector(FillShader::pivot, {value.x, value.y});
}

void IFillObject::SetFillType(FillType value, Write write)
{
    using enum FillType;
    if (Material* material = Store(_fillType, value, write))
        for (const FillType type : {Horizontal, Vertical, Radial, Transparency})
            material->SetKeyword(FillShader::KeywordOf(type), type == value);
}

void IFillObject::SetFlip(bool value, Write write)
{
    if (Material* material = Store(_flip, value, write))
        material->SetKeyword(FillShader::flip, value);
}

void IFillObject::SetGrayscale(bool value, Write write)
{
    if (Material* material = Store(_grayscale, value, write))
        material->SetKeyword(FillShader::grayscale, value);
}

void IFillObject::UpdateAllShaderProperties()
{
    SetPivot(_pivot, Write::Always);
    SetToSprite(_toSprite, Write::Always);
    SetFromSprite(_fromSprite, Write::Always);
    SetToColor(_toColor, Write::Always);
    SetFromColor(_fromColor, Write::Always);
    SetFill(_fill, Write::Always);
    SetFillType(_fillType, Write::Always);
    SetGrayscale(_grayscale, Write::Always);
    SetFlip(_flip, Write::Always);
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

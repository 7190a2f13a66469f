#pragma once

#include "ui/sprites/FillShader.h"

#include <QObject>

#include <memory>

namespace ostrel {

/// What `FillImage` and `FillSprite` share: the settings of a fill, kept in step with a material of their own.
/// A setter does nothing for a value that has not changed, unless it is told to write always.
class IFillObject
{
public:
    enum class Write { IfChanged, Always };

    virtual ~IFillObject() = default;

    virtual QObject& GetSceneObject() = 0;
    /// A scene object is its own place in the tree.
    QObject& GetTransform() { return GetSceneObject(); }
    void SetActive(bool beActive);

    /// The stored fill, which is already mapped.
    float Fill() const { return _fill; }
    /// Maps 0 to `minFill` and 1 to `maxFill`.
    void SetFill(float value) { SetFill(CalculateFill(value), Write::IfChanged); }
    /// Stores the value as it is.
    void SetFill(float value, Write write);
    float CalculateFill(float value) const { return minFill + (maxFill - minFill) * value; }

    const Sprite& FromSprite() const { return _fromSprite; }
    void SetFromSprite(const Sprite& value, Write write = Write::IfChanged);
    const Sprite& ToSprite() const { return _toSprite; }
    void SetToSprite(const Sprite& value, Write write = Write::IfChanged);
    Color FromColor() const { return _fromColor; }
    void SetFromColor(Color value, Write write = Write::IfChanged);
    Color ToColor() const { return _toColor; }
    void SetToColor(Color value, Write write = Write::IfChanged);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 value, Write write = Write::IfChanged);
    FillType GetFillType() const { return _fillType; }
    void SetFillType(FillType value, Write write = Write::IfChanged);
    bool Flip() const { return _flip; }
    void SetFlip(bool value, Write write = Write::IfChanged);
    bool Grayscale() const { return _grayscale; }
    void SetGrayscale(bool value, Write write = Write::IfChanged);

    void UpdateAllShaderProperties();
    /// Puts the two colours in swapped or in their first order. False when they already were.
    virtual bool SwapColors(bool doSwap);

    float maxFill = 1;
    float minFill = 0;

protected:
    /// Null, with an error in the log, for a shader that does not exist.
    static std::shared_ptr<Material> CreateMaterial(const QString& shader);

    /// The material to change, which is then drawn anew; null if there is none.
    virtual Material* EditMaterial() = 0;
    virtual void ShowPicture(const Sprite& sprite) = 0;

private:
    template <class T>
    Material* Store(T& setting, const T& value, Write write);
    void SwitchSecondTexture(Material& material) const;

    bool areColorsSwapped = false;
    Sprite _fromSprite;
    Sprite _toSprite;
    Color _fromColor{1, 1, 1};
    Color _toColor{1, 1, 1};
    Vector2 _pivot;
    FillType _fillType = FillType::Horizontal;
    bool _flip = false;
    bool _grayscale = false;
    float _fill = 0;
};

} // namespace ostrel

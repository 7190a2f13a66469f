#pragma once

#include "ui/sprites/FillImage.h"
#include "ui/sprites/FillSprite.h"

#include <optional>
#include <vector>

namespace ostrel {

/// Named looks of one picture, shown one at a time. It is a component of a scene object, which owns it.
class StateSprite : public QObject
{
    Q_OBJECT

public:
    /// The kind of target that shows the states.
    NAMED_MEMBER_ENUM(Mode, "ostrel.engine.StateSprite+Mode", UIImage, SpriteRenderer, FillImage, SVGImage, FillSprite,
                      None);

    /// One state. Without a picture it leaves the target blank.
    struct Bundle
    {
        QString ident;
        Sprite sprite;
        /// The picture in `SVGImage` mode.
        Sprite svg;
        Color color{1, 1, 1};
        std::shared_ptr<Material> material;
    };

    /// Shows nothing until the settings below have been made and `Awake` is called.
    explicit StateSprite(QObject& object, Mode mode = Mode::UIImage);
    /// Shows the first of the states in the image at once.
    StateSprite(Image& target, std::vector<Bundle> states);

    /// Finds a missing target on the object and shows the initial state.
    void Awake();
    QObject& SceneObject() const { return *parent(); }

    enum class Reload { IfOtherState, Always };
    /// False, with a warning, for a name that no state has.
    bool SwitchState(const QString& state, Reload reload = Reload::IfOtherState);
    bool SwitchState(const Bundle* bundle, Reload reload = Reload::IfOtherState);
    const QString& GetState() const { return currentState; }
    /// Null if there is none. A state stays where it is until `images` changes.
    const Bundle* GetState(const QString& ident) const;
    bool HasState(const QString& ident) const { return GetState(ident) != nullptr; }
    /// Replaces a state of the same name.
    void AddState(Bundle bundle);
    const Bundle* GetCurrentOrDefault() const;
    const Bundle* Active() const { return GetCurrentOrDefault(); }
    /// None when there are no states.
    std::optional<QString> GetRandomState() const;
    std::optional<QString> SetRandomState();

    /// Multiplies the colour of every state.
    Color GetColor() const { return _color; }
    void SetColor(Color value);
    float Alpha() const { return _color.a; }
    void SetAlpha(float value) { SetColor({_color.r, _color.g, _color.b, value}); }
    /// That of the image or the sprite renderer; null in the other modes.
    std::shared_ptr<Material> GetMaterial() const;

    /// States without a picture keep none.
    void SetSpriteForAllStates(const Sprite& sprite);
    void SetNativeSize();

    // Only the target of the mode is used.
    QPointer<SpriteRenderer> spriteRenderer;
    QPointer<Image> image;
    QPointer<Image> svgImage;
    QPointer<FillImage> fillImage;
    QPointer<FillSprite> fillSprite;
    Mode mode;
    std::vector<Bundle> images;
    /// For the states that have none.
    std::shared_ptr<Material> defaultMaterial;
    int initialStateIndex = 0;
    /// When false, `Awake` makes copies of the materials.
    bool shareMaterials = true;
    /// Which pictures of a fill target a state sets.
    bool changeToSprite = true;
    bool changeFromSprite = false;

private:
    const Bundle* InitialState() const;
    void FindTarget();
    void CopyMaterials();
    void Apply(const Bundle& bundle);
    void ApplyToFill(IFillObject& target, const Bundle& bundle) const;

    QString currentState;
    Color _color{1, 1, 1};
    bool isAwake = false;
};

} // namespace ostrel

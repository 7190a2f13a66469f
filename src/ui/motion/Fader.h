#pragma once

#include "foundation/tasks/Coroutine.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace ostrel {

class CanvasGroup;
class Image;
class Material;
class SpriteRenderer;
class StateSprite;
class UiMeshRenderer;

/// What a `Fader` needs of its target.
class IFadeAdapter
{
public:
    virtual ~IFadeAdapter() = default;

    virtual void SetAlpha(float a) = 0;
    virtual float GetAlpha() const = 0;
    virtual void SetActive(bool) {}
    virtual void SetInteractable(bool) {}
    virtual QString GetDebugName() const = 0;
};

/// Fades one target in and out, bounces it between the two, or pulses it once. It holds the frame clock only while
/// something moves. The target has to outlive the fader or its `Destroy`; a listener must not delete it at once.
class Fader : public QObject
{
    Q_OBJECT

public:
    using Adapter = std::unique_ptr<IFadeAdapter>;

    // Defined in FadeAdapters.h.
    class FadeSpriteRenderer;
    class FadeImage;
    class FadeGraphic;
    class FadeCanvasGroup;
    class FadeMeshRenderer;
    class FadeMaterial;
    class FadeStateSprite;
    class InverseAdapter;
    class GroupAdapter;
    class NullAdapter;

    static constexpr float Hidden = 0;
    static constexpr float Visible = 1;

    // Without an initial alpha the target keeps the one it has.
    Fader();
    explicit Fader(Adapter fadeAdapter, std::optional<float> initialAlpha = {});
    explicit Fader(std::vector<Adapter> fadeAdapters);
    Fader(float initialAlpha, std::vector<Adapter> fadeAdapters);
    explicit Fader(SpriteRenderer& sprite, std::optional<float> initialAlpha = {});
    explicit Fader(Image& image, std::optional<float> initialAlpha = {});
    explicit Fader(QWidget& graphic, std::optional<float> initialAlpha = {});
    explicit Fader(CanvasGroup& group, std::optional<float> initialAlpha = {});
    explicit Fader(UiMeshRenderer& renderer, std::optional<float> initialAlpha = {});
    explicit Fader(Material& material, std::optional<float> initialAlpha = {});
    explicit Fader(StateSprite& stateSprite, std::optional<float> initialAlpha = {});

    /// Any alpha but 0 counts as shown.
    void SetInitial(float initialAlpha);
    void FadeIn();
    /// The target stays active until it has faded out.
    void FadeOut();
    void Toggle() { isFullyVisible ? FadeOut() : FadeIn(); }
    /// Goes on until `FadeIn` or `FadeOut`.
    void Bounce() { Bounce(bounceSpeed); }
    void Bounce(float speed);
    /// Dips a fully visible target to the alpha and back.
    void Pulse(float lowAlpha);
    /// Stops for good, and leaves the target as it is.
    void Destroy();

    bool IsFullyVisible() const { return isFullyVisible; }
    bool IsFading() const { return dir != 0 || doBounce; }
    bool IsFadingIn() const { return dir > 0; }
    bool IsFadingOut() const { return dir < 0; }
    int GetDir() const { return dir; }
    const QString& DebugName() const { return debugName; }

    /// One step in each frame for as long as something moves. The fader runs it itself.
    Routine Process();

    float maxAlpha = Visible;
    float minAlpha = Hidden;
    /// In alpha per second.
    float showSpeed = 4;
    float hideSpeed = 4;
    float bounceSpeed = 1;
    /// The seconds that a bounce pauses at its top and at its bottom.
    float bounceInDelay = 0;
    float bounceOutDelay = 0;
    /// When false, the fade pauses with the simulation.
    bool fadeOnPause = true;

signals:
    void OnDidHide(ostrel::Fader* fader);
    void OnDidShow(ostrel::Fader* fader);
    void OnWillHide(ostrel::Fader* fader);
    void OnWillShow(ostrel::Fader* fader);

private:
    void Step(float dt);
    void ReachTop();
    void ReachBottom();
    void StopBouncing();

    Adapter subject;
    QString debugName;
    int dir = 0;
    float bounceDelayWait = 0;
    float pulseLowAlpha = 0.8f;
    bool isFullyVisible = false;
    bool isDead = false;
    bool doPulse = false;
    bool doBounce = false;
    Coroutine routine{[this] { return Process(); }};
};

} // namespace ostrel

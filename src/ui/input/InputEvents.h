#pragma once

#include "ui/input/EventHandler.h"
#include "ui/input/TouchEvent.h"
#include "ui/input/TouchSource.h"

#include <QHash>

#include <memory>
#include <optional>
#include <vector>

namespace ostrel {

/// Marks a widget as no obstacle for touch handlers: a touch on it is not over the GUI. Its children are not marked
/// with it. The widget owns the marker.
class InputEventsIgnoreGraphicRaycast : public QObject
{
    Q_OBJECT

public:
    explicit InputEventsIgnoreGraphicRaycast(QWidget& widget) : QObject(&widget) {}
};

struct FirstResponder
{
    bool hasbegun = false;
    Vector2 lastposition;
    Vector2 startPosition;
    HandlerRef listener;
};

/// Hands the touches of a window, which owns it, to touch handlers; the primary mouse button counts as a finger.
///
/// A new touch is offered in turn to the GUI, the 2D colliders of UI elements, those of the world, the main camera's
/// ray and the lurkers. The first to claim it owns the finger until it lifts, and those who observed it on the way
/// follow it too. Widgets work as ever, but do not see the press or touch that a handler has claimed.
///
/// To make something touchable, mark the widget it is drawn in with `InputEventsIgnoreGraphicRaycast`, and give its
/// object an `EventHandler` and a `Collider2D`.
class InputEvents : public QObject
{
    Q_OBJECT

public:
    using Outcome = IEventHandler::Outcome;

    static constexpr float movementThreshold = 4;

    explicit InputEvents(QWidget& window, std::optional<Camera> mainCamera = {}, std::optional<Camera> uiCamera = {});
    /// The one of the window that the widget is in now. It is made if the window has none yet.
    static InputEvents& Of(QWidget& widget);

    QWidget& Window() const { return window; }
    int NumTouches() const { return int(source.Touches().size()); }

    /// Adds a lurker, at the end if the index is -1.
    void Subscribe(IEventHandler& handler, int index = -1);
    bool Remove(const IEventHandler& handler);
    /// Gives the touch of one handler to another, right after the first one's next, or current, call. The successor
    /// gets a `TouchBegin` first.
    void SwapHandler(IEventHandler& current, IEventHandler& successor);
    /// Whether the handler had a touch or was the first responder.
    bool ForceTouchEnd(IEventHandler& handler);
    /// The handler gets its `TouchBegin` when the finger next moves.
    void AddClaimer(const PointerEventData& pointer, IEventHandler& handler);
    /// Sends the observers the fingers that are down once more.
    void EmitEvents();

    /// Null clears it.
    void SetFirstResponder(IEventHandler* firstResponder);
    const std::optional<FirstResponder>& MouseFirstResponder() const { return mouseFirstResponder; }
    static Outcome HandleFirstResponder(const std::optional<FirstResponder>& fr, const TouchEvent& touch);

    static bool IsMouseDown();
    QWidget* GetHoveredSceneObject(int touchId) const;
    std::optional<PointerEventData> GetPointerEventData(const TouchEvent& touch) const;
    bool IsOverGui(const Touch& touch) const;
    std::optional<Touch> GetPreviousTouch(const Touch& touch) const;
    /// Those later among their siblings come first.
    static std::vector<Collider2D*> SortCollidersByHierarchy(std::vector<Collider2D*> colliders);

    std::optional<Camera> uiCamera;
    std::optional<Camera> mainCamera;

private:
    struct Pair
    {
        int finger;
        HandlerRef handler;
        bool receivedBegin = true;
    };
    /// Shared, because a handler may change the list that is being walked.
    using Pairs = std::vector<std::shared_ptr<Pair>>;

    struct Swap
    {
        HandlerRef current;
        HandlerRef successor;
    };

    bool Dispatch(const std::vector<Touch>& touches);
    void EmitMoveEventsAgain(const std::vector<Touch>& touches);
    void NotifyListeners(Pairs& listeners, const TouchEvent& event);
    Outcome SendMove(Pair& pair, const TouchEvent& event);
    HandlerRef HandOver(const HandlerRef& handler, const TouchEvent& event);
    void Record(const Touch& touch);
    Pairs::iterator FindClaim(const IEventHandler& handler);
    QWidget* WidgetAt(Vector2 position) const;

    /// Whether the touch was claimed.
    bool RunBeginChain(TouchEvent& event);
    Outcome Offer(IEventHandler& handler, const TouchEvent& event);
    Outcome OfferToGui(const TouchEvent& event);
    Outcome OfferToUiColliders(const TouchEvent& event);
    Outcome OfferToWorldColliders(const TouchEvent& event);
    Outcome OfferAlongRay(const TouchEvent& event);
    Outcome OfferToLurkers(const TouchEvent& event);

    QWidget& window;
    TouchSource source;
    Pairs claimee;
    Pairs observers;
    std::vector<HandlerRef> lurkers;
    bool isMainLoopRunning = false;
    bool shouldEmitEventsAgain = false;
    /// Each finger's previous frame.
    QHash<int, Touch> cache;
    QHash<int, PointerEventData> pointers;
    std::optional<FirstResponder> mouseFirstResponder;
    std::optional<Swap> swap;
};

} // namespace ostrel

/*
 * Hands each frame's touches to the handlers. A finger that comes down runs through the stages of
 * RunBeginChain, from the GUI to the lurkers, until one claims it, and Offer keeps the handlers
 * that did not ignore it as pairs in claimee or observers. Later phases go to that finger's pairs
 * through NotifyListeners. A handler may swap, drop or destroy handlers while it is being called,
 * so the loops run over copies and references are read again after a call.
 */
#include "ui/input/InputEvents.h"

#include "foundation/logging/Log.h"

#include <QAbstractButton>

#include <algorithm>
#include <ranges>

namespace ostrel {
namespace {

// Bounds the rounds of one Dispatch, so observers that ask again in every round cannot hold up the
// frame.
constexpr int maxReEmissions = 9;

/// The object itself, or its first child, that is a T.
template <class T>
T* ComponentOf(QObject& object)
{
    if (auto* itself = dynamic_cast<T*>(&object))
        return itself;
    // Only direct children are searched, in their order; grandchildren are not.
    for (QObject* child : object.children()) {
        // A child with a collider of its own is a touchable object, not a part of this one.
        auto* component = dynamic_cast<T*>(child);
        if (component && !child->findChild<Collider2D*>(QString(), Qt::FindDirectChildrenOnly))
            return component;
    }
    return nullptr;
}

} // namespace

bool InputEvents::Dispatch(const std::vector<Touch>& touches)
{
    bool isNewTouchClaimed = false;
    isMainLoopRunning = true;
    for (const Touch& touch : touches) {
        if (touch.phase != TouchPhase::Stationary) {
            // Stored before the event is made and the handlers run, so pointers already holds this
            // frame's position and widget.
            pointers[touch.fingerId] = {touch.fingerId, touch.position, WidgetAt(touch.position)};
            TouchEvent event(*this, touch, touch.phase);
            if (touch.phase == TouchPhase::Began) {
                // A touch over the GUI ends the chain as claimed but is reported as not claimed,
                // which leaves the press to the widgets.
                isNewTouchClaimed = RunBeginChain(event) && !event.isOverGui;
            } else {
                // Claimants go first: one that claims a large enough move removes the finger's
                // observers before their turn.
                NotifyListeners(claimee, event);
                NotifyListeners(observers, event);
            }
        }
        // Recorded after the handlers have run, so this frame does not replace the finger's
        // previous one while they still compare the two. Resting fingers are recorded too.
        Record(touch);
    }

    // The loop still counts as running, so that an observer who asks again is counted and does not recurse.
    for (int round = 0; round < maxReEmissions && std::exchange(shouldEmitEventsAgain, false); ++round)
        EmitMoveEventsAgain(touches);
    // After nine rounds the loop stops before its exchange, so a request made in the ninth round
    // is still set here. Clearing it keeps it out of the next frame.
    if (std::exchange(shouldEmitEventsAgain, false))
        Log::Error("Caught a likely recursive loop in InputEvents::EmitMoveEventsAgain()");
    isMainLoopRunning = false;
    return isNewTouchClaimed;
}

void InputEvents::EmitMoveEventsAgain(const std::vector<Touch>& touches)
{
    // The old value is put back at the end, because Dispatch calls this while its own loop still
    // counts as running.
    const bool wasRunning = std::exchange(isMainLoopRunning, true);
    // Resting fingers are included here, though Dispatch passes them over. Beginnings and endings
    // are left out, so no handler gets them twice.
    for (const Touch& touch : touches)
        if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary)
            NotifyListeners(observers, TouchEvent(*this, touch, touch.phase));
    isMainLoopRunning = wasRunning;
}

void InputEvents::NotifyListeners(Pairs& listeners, const TouchEvent& event)
{
    const int finger = event.raw.fingerId;
    // The newest listener is asked first. The copy shares ownership of the pairs, so they outlive
    // a removal from the list during the loop.
    const Pairs lastFirst(listeners.rbegin(), listeners.rend());
    for (const auto& pair : lastFirst) {
        // A pair that an earlier handler in this pass has removed is still in the copy and must be
        // skipped.
        if (pair->finger != finger || std::ranges::count(listeners, pair) == 0)
            continue;
        if (event.raw.HasEnded()) {
            // Removed before the call, so that a dispatch started from within TouchEnd does not
            // find the pair again.
            std::erase(listeners, pair);
            if (IEventHandler* handler = pair->handler.Get())
                handler->TouchEnd(event);
        } else if (SendMove(*pair, event) == Outcome::Claim) {
            const auto isRival = [&](const auto& other) { return other != pair && other->finger == finger; };
            // Squares are compared to save a root: a move of (3, 4) gives 25 and passes any
            // threshold up to 5. A smaller move that is claimed keeps the rivals for later frames.
            if (event.raw.deltaPosition.SqrMagnitude() >= movementThreshold * movementThreshold) {
                std::erase_if(claimee, isRival);
                std::erase_if(observers, isRival);
            }
            // Whatever the distance, the older listeners in this list do not get this event.
            return;
        }
    }
}

InputEvents::Outcome InputEvents::SendMove(Pair& pair, const TouchEvent& event)
{
    // A pair not yet marked gets TouchBegin before its first move. The handler is fetched anew for
    // each call, since TouchBegin may destroy it.
    if (!std::exchange(pair.receivedBegin, true) && pair.handler.Get())
        pair.handler.Get()->TouchBegin(event);
    const Outcome outcome = pair.handler.Get() ? pair.handler.Get()->TouchMove(event) : Outcome::Ignored;
    // The outcome is the old handler's, while the next event goes to its successor.
    pair.handler = HandOver(pair.handler, event);
    return outcome;
}

HandlerRef InputEvents::HandOver(const HandlerRef& handler, const TouchEvent& event)
{
    if (!swap || swap->current.Get() != handler.Get())
        return handler;
    // Cleared before the successor is called, so that a swap it asks for in TouchBegin is kept.
    const Swap due = *std::exchange(swap, std::nullopt);
    if (due.successor.Get())
        due.successor.Get()->TouchBegin(TouchEvent(*this, event.raw, TouchPhase::Began));
    return due.successor;
}

void InputEvents::Record(const Touch& touch)
{
    if (touch.HasEnded())
        cache.remove(touch.fingerId);
    else
        cache[touch.fingerId] = touch;
}

bool InputEvents::RunBeginChain(TouchEvent& event)
{
    // The count starts one ahead of the stages: when the first four ignore the event, the lurkers
    // see ignores at 5.
    ++event.ignores;
    for (const auto stage :
         {&InputEvents::OfferToGui, &InputEvents::OfferToUiColliders, &InputEvents::OfferToWorldColliders,
          &InputEvents::OfferAlongRay, &InputEvents::OfferToLurkers}) {
        const Outcome outcome = std::invoke(stage, this, event);
        if (outcome == Outcome::Claim)
            return true;
        ++(outcome == Outcome::Observed ? event.observations : event.ignores);
    }
    return false;
}

InputEvents::Outcome InputEvents::Offer(IEventHandler& handler, const TouchEvent& event)
{
    // Taken before the call, so that HandOver can still compare it with a swap requested during
    // TouchBegin.
    const HandlerRef offered = handler;
    const Outcome outcome = handler.TouchBegin(event);
    const Pair pair{event.raw.fingerId, HandOver(offered, event)};
    // A handler that ignores the touch is not stored and hears no more of this finger.
    if (outcome != Outcome::Ignored)
        (outcome == Outcome::Claim ? claimee : observers).push_back(std::make_shared<Pair>(pair));
    return outcome;
}

InputEvents::Outcome InputEvents::OfferToGui(const TouchEvent& event)
{
    return event.isOverGui ? Outcome::Claim : Outcome::Ignored;
}

InputEvents::Outcome InputEvents::OfferToUiColliders(const TouchEvent& event)
{
    for (const QPointer<Collider2D>& collider : event.colliders2d) {
        // World colliders are in the same list but have no widget, so their handlers are left to
        // the next stage.
        auto* handler = collider && collider->Widget() ? ComponentOf<EventHandler>(collider->SceneObject()) : nullptr;
        if (handler && Offer(*handler, event) == Outcome::Claim)
            return Outcome::Claim;
        // The collider is tested again because the handler may have destroyed it. A clicked button
        // claims the touch without a pair, so no move or end follows.
        if (auto* button = collider ? qobject_cast<QAbstractButton*>(&collider->SceneObject()) : nullptr) {
            Log::Debug("Invoking button through its collider.");
            button->click();
            return Outcome::Claim;
        }
    }
    return Outcome::Ignored;
}

InputEvents::Outcome InputEvents::OfferToWorldColliders(const TouchEvent& event)
{
    const std::vector<Collider2D*> hits = Collider2D::InWorldAt(event.world);
    // Guarded pointers turn null when a handler destroys a collider that is still to come.
    for (const auto& collider : std::vector<QPointer<Collider2D>>(hits.begin(), hits.end())) {
        if (!collider)
            continue;
        auto* handler = ComponentOf<IEventHandler>(collider->SceneObject());
        if (!handler)
            Log::Verbose("Interacted with a 2D mesh that has no EventHandler attached.");
        else if (FindClaim(*handler) == claimee.end() && Offer(*handler, event) == Outcome::Claim)
            return Outcome::Claim;
    }
    return Outcome::Ignored;
}

InputEvents::Outcome InputEvents::OfferAlongRay(const TouchEvent& event)
{
    const Collider3D* hit = mainCamera ? Collider3D::Raycast(*mainCamera, event.raw.position) : nullptr;
    if (!hit)
        return Outcome::Ignored;
    // The handler is sought on the parent and its children, so it may be a sibling of the mesh
    // that was hit.
    if (QObject* parent = hit->SceneObject().parent(); !parent)
        Log::Warning("Interacted with a 3D mesh that has no parent game object.");
    else if (auto* handler = ComponentOf<IEventHandler>(*parent))
        return Offer(*handler, event);
    else
        Log::Verbose("Interacted with a 3D mesh that has no EventHandler attached.");
    return Outcome::Ignored;
}

InputEvents::Outcome InputEvents::OfferToLurkers(const TouchEvent& event)
{
    // Reached only by touches that no earlier stage claimed. The copy lets a handler change
    // lurkers during the loop.
    for (const HandlerRef& lurker : std::vector(lurkers))
        if (lurker.Get() && Offer(*lurker.Get(), event) == Outcome::Claim)
            return Outcome::Claim;
    return Outcome::Ignored;
}

} // namespace ostrel

#include "ui/input/InputEvents.h"

#include "foundation/logging/Log.h"

#include <QApplication>
#include <QScreen>
#include <QtMath>

#include <algorithm>

namespace ostrel {
namespace {

/// On a screen denser than this a finger covers more pixels, and a drag has to be longer.
constexpr qreal referenceDpi = 160;

void ScaleDragThreshold(const QScreen& screen)
{
    static const int threshold = QApplication::startDragDistance();
    QApplication::setStartDragDistance(
        std::max(threshold, int(screen.physicalDotsPerInch() * threshold / referenceDpi)));
}

/// 1 for the last child, and for an object without a parent.
double PlaceFromEnd(const QObject* object)
{
    if (!object || !object->parent())
        return 1;
    const QObjectList& siblings = object->parent()->children();
    return double(siblings.size() - siblings.indexOf(object));
}

double HierarchyKey(const Collider2D* collider)
{
    const double place = PlaceFromEnd(&collider->SceneObject());
    return place / std::pow(10, 2 * std::ceil(std::log10(place))) + PlaceFromEnd(collider->SceneObject().parent());
}

} // namespace

InputEvents::InputEvents(QWidget& window, std::optional<Camera> mainCamera, std::optional<Camera> uiCamera)
    : QObject(&window), uiCamera(uiCamera), mainCamera(mainCamera), window(window),
      source(window, [this](const std::vector<Touch>& touches) { return Dispatch(touches); })
{
    Log::Info("InputEvents has mainCamera: {0}, has uiCamera: {1}", mainCamera ? "Yes" : "No", uiCamera ? "Yes" : "No");
    ScaleDragThreshold(*window.screen());
}

InputEvents& InputEvents::Of(QWidget& widget)
{
    auto* existing = widget.window()->findChild<InputEvents*>(QString(), Qt::FindDirectChildrenOnly);
    return existing ? *existing : *new InputEvents(*widget.window());
}

void InputEvents::Subscribe(IEventHandler& handler, int index)
{
    std::erase_if(lurkers, [](const HandlerRef& lurker) { return !lurker.Get(); });
    if (std::ranges::count(lurkers, &handler, &HandlerRef::Get) > 0)
        return Log::Warning("Subscribing EventHandler '{0}' twice. Ignored second subscribe", handler);

    const bool isInRange = index >= 0 && index <= std::ssize(lurkers);
    if (!isInRange && index != -1)
        Log::Warning("Subscribing input lurker out-of-bounds. Appended it to the end instead.");
    lurkers.emplace(isInRange ? lurkers.begin() + index : lurkers.end(), handler);
}

bool InputEvents::Remove(const IEventHandler& handler)
{
    return std::erase_if(lurkers, [&](const HandlerRef& lurker) { return lurker.Get() == &handler; }) > 0;
}

void InputEvents::SwapHandler(IEventHandler& current, IEventHandler& successor)
{
    if (swap)
        Log::Debug(
            "Assigning a swap handler '{0}', when a swap handler '{1}' was already enqueued. Ignoring the first one.",
            successor, swap->successor);
    swap = Swap{current, successor};
}

bool InputEvents::ForceTouchEnd(IEventHandler& handler)
{
    const HandlerRef survivor = handler;
    const auto claim = FindClaim(handler);
    const bool hadClaim = claim != claimee.end();
    if (hadClaim) {
        claimee.erase(claim);
        handler.TouchEnd(TouchEvent(*this, {}, TouchPhase::Ended));
    }
    if (!survivor.Get() || !mouseFirstResponder || mouseFirstResponder->listener.Get() != &handler)
        return hadClaim;
    mouseFirstResponder.reset();
    handler.TouchEnd(TouchEvent(*this, {}, TouchPhase::Ended));
    return true;
}

void InputEvents::AddClaimer(const PointerEventData& pointer, IEventHandler& handler)
{
    claimee.push_back(std::make_shared<Pair>(Pair{pointer.pointerId, handler, false}));
}

void InputEvents::EmitEvents()
{
    if (isMainLoopRunning)
        shouldEmitEventsAgain = true;
    else
        EmitMoveEventsAgain(source.Touches());
}

void InputEvents::SetFirstResponder(IEventHandler* firstResponder)
{
    if (!firstResponder)
        return mouseFirstResponder.reset();

    if (!claimee.empty())
        Log::Debug("'{0}' was already tracking input when first responder is assigned. Expect touches to be weird now.",
                   claimee.front()->handler);
    if (mouseFirstResponder)
        Log::Debug("Assigning first responder, when there already is one. Keeping the new one.");
    if (swap)
        Log::Debug("Assigning first responder '{0}', when a swap '{1}' is scheduled. Results may be unexpected.",
                   *firstResponder, swap->successor);
    const QPoint mouse = window.mapFromGlobal(QCursor::pos());
    mouseFirstResponder = FirstResponder{
        .hasbegun = IsMouseDown(), .lastposition = {float(mouse.x()), float(mouse.y())}, .listener = *firstResponder};
}

InputEvents::Outcome InputEvents::HandleFirstResponder(const std::optional<FirstResponder>& fr, const TouchEvent& touch)
{
    IEventHandler* listener = fr ? fr->listener.Get() : nullptr;
    if (!listener)
        return Outcome::Ignored;
    if (touch.phase == TouchPhase::Began)
        return listener->TouchBegin(touch);
    if (touch.phase == TouchPhase::Moved)
        return listener->TouchMove(touch);
    if (touch.phase == TouchPhase::Ended)
        listener->TouchEnd(touch);
    return Outcome::Ignored;
}

bool InputEvents::IsMouseDown()
{
    return QApplication::mouseButtons().testAnyFlags(Qt::LeftButton | Qt::RightButton);
}

QWidget* InputEvents::GetHoveredSceneObject(int touchId) const
{
    return pointers.value(touchId).hit;
}

std::optional<PointerEventData> InputEvents::GetPointerEventData(const TouchEvent& touch) const
{
    const auto found = pointers.find(touch.raw.fingerId);
    return found == pointers.end() ? std::nullopt : std::optional(*found);
}

bool InputEvents::IsOverGui(const Touch& touch) const
{
    const QWidget* hit = WidgetAt(touch.position);
    return hit && !hit->findChild<InputEventsIgnoreGraphicRaycast*>(QString(), Qt::FindDirectChildrenOnly);
}

std::optional<Touch> InputEvents::GetPreviousTouch(const Touch& touch) const
{
    const auto found = cache.find(std::abs(touch.fingerId));
    return found == cache.end() ? std::nullopt : std::optional(*found);
}

std::vector<Collider2D*> InputEvents::SortCollidersByHierarchy(std::vector<Collider2D*> colliders)
{
    std::ranges::stable_sort(colliders, {}, HierarchyKey);
    return colliders;
}

InputEvents::Pairs::iterator InputEvents::FindClaim(const IEventHandler& handler)
{
    return std::ranges::find(claimee, &handler, [](const auto& pair) { return pair->handler.Get(); });
}

QWidget* InputEvents::WidgetAt(Vector2 position) const
{
    return window.childAt(qFloor(position.x), qFloor(position.y));
}

} // namespace ostrel

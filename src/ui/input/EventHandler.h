#pragma once

#include <QString>

#include <memory>

namespace ostrel {

class TouchEvent;

/// Something that takes part in touches. It may be destroyed at any time, also in the middle of a touch.
class IEventHandler
{
public:
    /// `Claim` takes the finger until it lifts; `Observed` follows it without keeping it from others.
    enum class Outcome { Claim, Ignored, Observed };

    IEventHandler() = default;
    Q_DISABLE_COPY_MOVE(IEventHandler)
    virtual ~IEventHandler() = default;

    virtual Outcome TouchBegin(const TouchEvent& touch) = 0;
    virtual Outcome TouchMove(const TouchEvent& touch) = 0;
    virtual void TouchEnd(const TouchEvent& touch) = 0;
    virtual Outcome HoverBegin(const TouchEvent& touch) = 0;
    virtual Outcome HoverMove(const TouchEvent& touch) = 0;
    virtual void HoverEnd(const TouchEvent& touch) = 0;

    /// The object's name, if the handler is a scene object that has one.
    virtual QString ToString() const;

private:
    friend class HandlerRef;
    const std::shared_ptr<IEventHandler*> self = std::make_shared<IEventHandler*>(this);
};

/// The base of handlers that care for touches only. Mix it into a scene object, or into a child of one, and give that
/// object a `Collider2D`.
class EventHandler : public IEventHandler
{
public:
    Outcome TouchMove(const TouchEvent&) override { return Outcome::Ignored; }
    void TouchEnd(const TouchEvent&) override {}
    Outcome HoverBegin(const TouchEvent&) override { return Outcome::Ignored; }
    Outcome HoverMove(const TouchEvent&) override { return Outcome::Ignored; }
    void HoverEnd(const TouchEvent&) override {}
};

/// Points to a handler for as long as it lives.
class HandlerRef
{
public:
    HandlerRef(const IEventHandler& handler) : target(handler.self) {}

    IEventHandler* Get() const { return target.expired() ? nullptr : *target.lock(); }
    QString ToString() const { return Get() ? Get()->ToString() : QStringLiteral("null"); }

private:
    std::weak_ptr<IEventHandler*> target;
};

} // namespace ostrel

// Library code: no program uses it yet.
#pragma once

#include <QString>

#include <vector>

namespace ostrel {

class IObserver
{
public:
    virtual ~IObserver() = default;

    virtual void OnNotify(const QString& id) = 0;
};

/// The base of an object that tells observers of events. An observer unsubscribes before it is destroyed.
class Subject
{
public:
    /// A second subscription of the same observer is refused with a warning.
    void Subscribe(IObserver& observer);
    void Unsubscribe(IObserver& observer);
    /// In the order of subscription. Whoever subscribes or unsubscribes meanwhile is left out.
    void Notify(const QString& ev);

protected:
    Subject() = default;
    ~Subject() = default;

private:
    bool IsSubscribed(const IObserver* observer) const;

    std::vector<IObserver*> observers;
};

} // namespace ostrel

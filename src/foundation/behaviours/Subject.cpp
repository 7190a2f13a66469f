/*
 * Keeps a list of observers without owning them and passes events on to each.
 */
#include "foundation/behaviours/Subject.h"

#include "foundation/logging/Log.h"

#include <algorithm>

namespace ostrel {

void Subject::Subscribe(IObserver& observer)
{
    if (IsSubscribed(&observer))
        return Log::Warning("Attempted to add duplicate observer to Subject");
    observers.push_back(&observer);
}

void Subject::Unsubscribe(IObserver& observer)
{
    std::erase(observers, &observer);
}

void Subject::Notify(const QString& ev)
{
    // Iterating over a copy lets observers change the list during the call. The second look skips
    // one that has unsubscribed meanwhile and may already be destroyed.
    for (IObserver* observer : std::vector(observers))
        if (IsSubscribed(observer))
            observer->OnNotify(ev);
}

bool Subject::IsSubscribed(const IObserver* observer) const
{
    return std::ranges::find(observers, observer) != observers.end();
}

} // namespace ostrel

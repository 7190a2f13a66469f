#include "foundation/datastructures/Counter.h"

#include "platform/math/Numbers.h"

namespace ostrel {

// A count comes from a save as it stands, so the arithmetic on it saturates.

void Counter::Retain(const QString& name)
{
    count = Saturate<int>(count + 1.0);
    namedRetains.Add(name);
    RaiseChange(+1);
}

void Counter::Release(const QString& name)
{
    if (!IsNamedRetainRetained(name))
        return;
    namedRetains.Add(name, -1);
    if (count > 0) {
        --count;
    } else {
        Log::Error(
            "A counter instance with ident '{0}' dropped below zero for name '{1}'. This means more release calls took place than retain. Count is reset to 0. ",
            ident, name);
        count = 0;
    }
    RaiseChange(-1);
}

void Counter::SetToZero()
{
    const double before = std::exchange(count, 0);
    namedRetains.Clear();
    RaiseChange(Saturate<int>(-before));
}

void Counter::Serialize(Context& context, SerializationVersion, Phase)
{
    context.Serialize(count);
}

void Counter::LogToLogger(Log::IVisitor& visitor) const
{
    visitor.Log(ident, count);
    for (const auto& [name, retains] : namedRetains)
        visitor.Log(name, QString::number(retains));
}

void Counter::RaiseChange(int change)
{
    // A copy, because a listener may add another.
    for (const Event& listener : std::vector(OnChange))
        listener(*this, change);
}

} // namespace ostrel

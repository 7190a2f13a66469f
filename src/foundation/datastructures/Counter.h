// Library code: no program uses it yet.
#pragma once

#include "foundation/datastructures/CountSet.h"
#include "foundation/logging/LogVisitor.h"

#include <functional>

namespace ostrel {

/// Counts retains and releases. Each carries a name, so that nobody can release what another has retained.
class Counter : public Serializable
{
public:
    using Event = std::function<void(Counter& counter, int change)>;

    static constexpr const char* defaultName = "default";

    Counter(int initial, QString ident) : count(initial), ident(std::move(ident)) {}

    int Count() const { return count; }
    bool Available() const { return count == 0; }
    bool IsNamedRetainRetained(const QString& name = defaultName) const { return namedRetains[name] > 0; }

    void Retain(const QString& name = defaultName);
    /// Does nothing unless that name is retained.
    void Release(const QString& name = defaultName);
    /// Forgets the names too.
    void SetToZero();

    /// The count alone, without the names. Loading raises no event.
    void Serialize(Context& context, SerializationVersion version, Phase phase) override;
    void LogToLogger(Log::IVisitor& visitor) const;

    std::vector<Event> OnChange;

private:
    void RaiseChange(int change);

    int count;
    QString ident;
    CountSet<QString> namedRetains;
};

} // namespace ostrel

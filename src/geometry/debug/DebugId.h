// Library code: no program uses it yet.
#pragma once

#include <QString>

namespace ostrel {

/// A readable name that no other object of this run has, such as "mesh_0". Made on the main thread.
class DebugId
{
public:
    explicit DebugId(const QString& prefix) : id(prefix + u'_' + QString::number(++lastGeneratedId)) {}

    QString ToString() const { return id; }

private:
    static inline int lastGeneratedId = -1;

    QString id;
};

} // namespace ostrel

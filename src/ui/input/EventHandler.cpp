#include "ui/input/EventHandler.h"

#include <QObject>

namespace ostrel {

QString IEventHandler::ToString() const
{
    const auto* object = dynamic_cast<const QObject*>(this);
    return object && !object->objectName().isEmpty() ? object->objectName() : QStringLiteral("EventHandler");
}

} // namespace ostrel

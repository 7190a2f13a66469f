/*
 * Names objects for logs by climbing their parents.
 */
#include "foundation/extensions/SceneSearch.h"

#include <QStringList>

namespace ostrel::Utils {

QString GetSceneObjectPath(const QObject* object)
{
    if (!object)
        return "null";

    QStringList names;
    // An unnamed object still adds an empty part, as in "Root//Icon".
    for (; object; object = object->parent())
        names.prepend(object->objectName());
    return names.join(u'/');
}

QString GetSceneObjectPath(const Sprite& asset)
{
    return asset ? asset.Name() : "null";
}

} // namespace ostrel::Utils

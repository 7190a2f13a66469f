#pragma once

#include <QObject>

#include <vector>

/// The scene is a few trees of `QObject`s. A visible object is a widget, a component is the object itself or a child.
/// It belongs to the main thread.
namespace ostrel::Scene {

/// The root for objects that last the whole run. It goes with the application object.
QObject& Persistent();

/// Makes an object, usually the window, a root until it is destroyed.
void AddRoot(QObject& root);
/// In the order they were added.
std::vector<QObject*> Roots();

/// Whether the object itself is switched on: for a widget, that it has not been hidden on purpose.
bool IsActiveSelf(const QObject& object);
/// Whether it and all its parents are.
bool IsActive(const QObject& object);
void SetActive(QObject& object, bool isActive);

/// Whether a search goes into objects that are switched off, and below them.
enum class Inactive { Include, Skip };

/// The object itself or the nearest parent that is a T, or null. T may be an interface.
template <class T>
T* FindInParents(QObject* object)
{
    for (; object; object = object->parent())
        if (auto* found = dynamic_cast<T*>(object))
            return found;
    return nullptr;
}

/// Every T at or below the object, parents before their children.
template <class T>
std::vector<T*> FindBelow(QObject& object, Inactive inactive)
{
    std::vector<T*> all;
    if (inactive == Inactive::Skip && !IsActiveSelf(object))
        return all;
    if (auto* found = dynamic_cast<T*>(&object))
        all.push_back(found);
    for (QObject* child : object.children())
        for (T* found : FindBelow<T>(*child, inactive))
            all.push_back(found);
    return all;
}

/// The first T in the whole scene, root by root, or null.
template <class T>
T* FindFirst(Inactive inactive)
{
    for (QObject* root : Roots())
        if (const std::vector<T*> found = FindBelow<T>(*root, inactive); !found.empty())
            return found.front();
    return nullptr;
}

/// Widgets are out of this layer's reach, so the toolkit says how to tell that one has been hidden on purpose.
void SetHiddenTest(bool (*isHidden)(const QObject& widget));

} // namespace ostrel::Scene

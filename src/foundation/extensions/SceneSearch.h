#pragma once

#include "platform/resources/Sprite.h"
#include "platform/scene/Scene.h"

#include <QString>

#include <vector>

/// Finding objects in the scene, and naming them in log lines.
namespace ostrel::Utils {

/// The names from the root down, joined by "/", or "null".
QString GetSceneObjectPath(const QObject* object);
/// An asset has no parents: its name, or "null".
QString GetSceneObjectPath(const Sprite& asset);

/// Root by root, parents before their children.
template <class T>
std::vector<T*> FindComponentsInScene(Scene::Inactive inactive)
{
    std::vector<T*> all;
    for (QObject* root : Scene::Roots())
        std::ranges::copy(Scene::FindBelow<T>(*root, inactive), std::back_inserter(all));
    return all;
}

/// The first of `FindComponentsInScene`, or null.
template <class T>
T* FindComponentInScene(Scene::Inactive inactive)
{
    return Scene::FindFirst<T>(inactive);
}

} // namespace ostrel::Utils

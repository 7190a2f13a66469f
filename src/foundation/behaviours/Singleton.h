#pragma once

#include "platform/scene/Scene.h"
#include "platform/text/Format.h"

#include <QPointer>

namespace ostrel {

/// The base of a scene object that is found or made on demand, on the main thread. T names itself in a constant
/// `fullTypeName`. A second T in the scene simply lives beside the shared one.
template <class T>
class Singleton : public QObject
{
public:
    static T& sharedInstance()
    {
        static QPointer<T> shared;
        if (!shared)
            shared = FindOrCreate();
        return *shared;
    }

    static void EnsureInstanceExists() { sharedInstance(); }

protected:
    explicit Singleton(QObject* parent = nullptr) : QObject(parent) {}

private:
    static T* FindOrCreate()
    {
        for (QObject* root : Scene::Roots())
            if (const std::vector<T*> found = Scene::FindBelow<T>(*root, Scene::Inactive::Skip); !found.empty())
                return found.front();

        auto* created = new T;
        created->setParent(&Scene::Persistent());
        created->setObjectName(Format("Singleton<{0}>", T::fullTypeName));
        return created;
    }
};

} // namespace ostrel

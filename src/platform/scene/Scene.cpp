/*
 * Keeps the list of scene roots and the on/off state of objects, which lives in a dynamic property
 * or, for widgets once a test is set, in what that test says.
 */
#include "platform/scene/Scene.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVariant>

namespace ostrel::Scene {
namespace {

constexpr const char* inactiveProperty = "isInactive";

// Entries turn null when their object is destroyed, so they are erased before the list is used.
std::vector<QPointer<QObject>> roots;
bool (*isHiddenWidget)(const QObject&) = nullptr;

} // namespace

QObject& Persistent()
{
    static QPointer<QObject> root;
    if (!root) {
        root = new QObject(qApp);
        root->setObjectName("Persistent");
        AddRoot(*root);
    }
    return *root;
}

void AddRoot(QObject& root)
{
    std::erase(roots, nullptr);
    roots.emplace_back(&root);
}

std::vector<QObject*> Roots()
{
    std::erase(roots, nullptr);
    return {roots.begin(), roots.end()};
}

bool IsActiveSelf(const QObject& object)
{
    if (object.isWidgetType() && isHiddenWidget)
        return !isHiddenWidget(object);
    // An object whose property was never set reads as false here and so counts as active.
    return !object.property(inactiveProperty).toBool();
}

bool IsActive(const QObject& object)
{
    return IsActiveSelf(object) && (!object.parent() || IsActive(*object.parent()));
}

void SetActive(QObject& object, bool isActive)
{
    object.setProperty(inactiveProperty, !isActive);
    // Set by property name, so this code needs no widget header.
    if (object.isWidgetType())
        object.setProperty("visible", isActive);
}

void SetHiddenTest(bool (*isHidden)(const QObject&))
{
    isHiddenWidget = isHidden;
}

} // namespace ostrel::Scene

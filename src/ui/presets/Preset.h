// Library code: no program uses it yet.
#pragma once

#include "foundation/extensions/SceneSearch.h"
#include "foundation/logging/Log.h"

#include <QLayout>
#include <QWidget>

#include <memory>

namespace ostrel::presets {

/// A named set of properties that many objects share.
class Preset
{
public:
    virtual ~Preset() = default;

    virtual void ApplyToSceneObject(QObject& object) const = 0;
    /// Restyles every object that uses this preset, shown or not.
    virtual void ApplyToAll() const = 0;

    QString name;
    QString comment;
};

/// Names the preset that styles an object, which owns it.
class UsesPreset : public QObject
{
public:
    explicit UsesPreset(QObject& object, std::shared_ptr<const Preset> preset = {});
    ~UsesPreset() override;

    /// The objects that use a preset, in or out of the scene.
    static std::vector<QObject*> UsersOf(const Preset& preset);

    const std::shared_ptr<const Preset>& GetPreset() const { return preset; }
    /// Applies it at once.
    void SetPreset(std::shared_ptr<const Preset> value);

private:
    std::shared_ptr<const Preset> preset;
};

/// A preset for a T, which is the object itself or the object's layout.
template <std::derived_from<QObject> T>
class GenericPreset : public Preset
{
public:
    virtual void Apply(T& component) const = 0;

    void ApplyToSceneObject(QObject& object) const override
    {
        T* component = qobject_cast<T*>(&object);
        if (const auto* widget = qobject_cast<QWidget*>(&object); widget && !component)
            component = qobject_cast<T*>(widget->layout());
        if (component)
            return Apply(*component);

        const QString type = T::staticMetaObject.className();
        const QString scope = type.section("::", 0, -2);
        Log::Error("Object '{0}' uses preset '{1}' but has no '{2}.{3}' attached.", Utils::GetSceneObjectPath(&object),
                   name, scope.isEmpty() ? "Qt" : scope, type.section("::", -1));
    }

    void ApplyToAll() const override
    {
        for (QObject* object : UsesPreset::UsersOf(*this))
            ApplyToSceneObject(*object);
    }
};

} // namespace ostrel::presets

/*
 * Keeps a list of the living `UsesPreset` objects, through which a preset finds what to restyle.
 * The list is shared without a lock, so its users belong on one thread.
 */
#include "ui/presets/Preset.h"

namespace ostrel::presets {
namespace {

std::vector<const UsesPreset*> living;

} // namespace

// Being a child of the object, it is deleted with it and so leaves the list.
UsesPreset::UsesPreset(QObject& object, std::shared_ptr<const Preset> preset) : QObject(&object)
{
    living.push_back(this);
    SetPreset(std::move(preset));
}

UsesPreset::~UsesPreset()
{
    std::erase(living, this);
}

std::vector<QObject*> UsesPreset::UsersOf(const Preset& preset)
{
    std::vector<QObject*> objects;
    for (const UsesPreset* user : living)
        if (user->preset.get() == &preset)
            objects.push_back(user->parent());
    return objects;
}

void UsesPreset::SetPreset(std::shared_ptr<const Preset> value)
{
    preset = std::move(value);
    // Clearing the preset leaves the object as it was last styled.
    if (preset)
        preset->ApplyToSceneObject(*parent());
}

} // namespace ostrel::presets

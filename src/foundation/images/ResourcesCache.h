// Library code: no program uses it yet.
#pragma once

#include "foundation/logging/Log.h"
#include "platform/resources/Sprite.h"

#include <QMetaType>

#include <optional>

namespace ostrel {

/// The stored description of a particle effect, for whoever plays it.
struct ParticleSystem
{
    QByteArray definition;
};

/// Remembers built-in resources by type and name for the whole run, the missing ones too. For the main thread.
namespace ResourcesCache {

/// Only the types below have a cache.
template <class T>
std::optional<T> Load(const QString&)
{
    Log::Warning("No cache exsists for type {0}", QMetaType::fromType<T>().name());
    return std::nullopt;
}

template <>
std::optional<ParticleSystem> Load(const QString& name);
template <>
std::optional<QImage> Load(const QString& name);
template <>
std::optional<Sprite> Load(const QString& name);

} // namespace ResourcesCache
} // namespace ostrel

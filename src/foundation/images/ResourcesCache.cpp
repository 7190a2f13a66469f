#include "foundation/images/ResourcesCache.h"

#include "platform/resources/Resources.h"

namespace ostrel::ResourcesCache {
namespace {

/// `load` gives something that is false when the resource is missing, and `convert` makes a T of it.
template <class T>
std::optional<T> Cached(const QString& name, const auto& load, const auto& convert)
{
    // Never destroyed: drawings may not outlive the application object.
    static auto& cache = *new std::map<QString, std::optional<T>>;
    const auto [entry, isNew] = cache.try_emplace(name);
    if (isNew)
        if (const auto resource = load(name))
            entry->second = std::invoke(convert, resource);
    return entry->second;
}

} // namespace

template <>
std::optional<ParticleSystem> Load(const QString& name)
{
    return Cached<ParticleSystem>(name, Resources::LoadBytes, [](const auto& bytes) { return ParticleSystem{*bytes}; });
}

template <>
std::optional<QImage> Load(const QString& name)
{
    return Cached<QImage>(name, Resources::LoadSprite, &Sprite::Texture);
}

template <>
std::optional<Sprite> Load(const QString& name)
{
    return Cached<Sprite>(name, Resources::LoadSprite, std::identity());
}

} // namespace ostrel::ResourcesCache

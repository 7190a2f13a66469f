/*
 * Stores a region's map as one binary block and reads it back. `ToBytes` and `Load` pass the same
 * members in the same order, with the signature first, and both go through `Transfer` for each
 * zone. Nothing in the block names a member, so order and types alone give the bytes their
 * meaning. The reader remembers the first shortage, which lets `Load` read everything and judge
 * the result once at the end.
 */
#include "scenarios/maps/MapScenarioData.h"

#include "platform/resources/Resources.h"

#include <cstring>

namespace ostrel {
namespace {

constexpr quint32 signature = 0x50414d42;

// Chooses between copying raw bytes and going member by member. A type that owns memory, such as
// `QString` or a vector, fails this test, since its bytes would hold pointers.
template <class T>
concept Plain = std::is_trivially_copyable_v<T>;

/// Lists a zone's members once, for writing and for reading.
void Transfer(auto& archive, auto& zone)
{
    // `auto&` binds to a const zone when writing and to a mutable one when reading.
    auto& outline = zone.outline;
    archive.All(zone.ident, outline.ident, outline.coordinates, outline.position, outline.worldsize, outline.bounds,
                zone.outlineMesh, zone.outlineMeshUV1, zone.outlineMeshUV2, zone.fillMesh, zone.fillMeshUV1,
                zone.fillMeshUV2, zone.fillTriangles, zone.position, zone.coreZoneType, zone.base_terrain,
                zone.real_zone_name, zone.gov_support_perc, zone.taliban_bias, zone.initial_population);
}

/// Values are stored as they lie in memory, so that a map loads with a few hundred copies and no parsing.
class Writer
{
public:
    void All(const auto&... values) { (Write(values), ...); }

    QByteArray bytes;

private:
    void Write(const Plain auto& value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void Write(const MapScenarioData::Zone& zone) { Transfer(*this, zone); }

    template <std::ranges::contiguous_range List>
    void Write(const List& list)
    {
        // The count is of items, not bytes: three `Vector2` values are stored as a 3 followed by
        // their contents.
        Write(static_cast<quint32>(list.size()));
        for (const auto& item : list)
            Write(item);
    }
};

class Reader
{
public:
    explicit Reader(QByteArrayView bytes) : rest(bytes) {}

    void All(auto&... values) { (Read(values), ...); }
    bool IsCleanlyAtEnd() const { return !isShort && rest.isEmpty(); }

private:
    void Read(Plain auto& value) { Take(&value, sizeof value); }
    void Read(MapScenarioData::Zone& zone) { Transfer(*this, zone); }

    template <std::ranges::contiguous_range List>
    void Read(List& list)
    {
        quint32 count = 0;
        Read(count);
        // An item takes at least one byte, so a count above the bytes left must be wrong. Testing
        // it before `resize` keeps a damaged count, say four billion with ten bytes left, from
        // claiming memory.
        isShort |= count > rest.size();
        if (isShort || count == 0)
            return;
        list.resize(count);
        // Plain items were written one after another without gaps, so a single copy restores them
        // all. Zones need a read each.
        if constexpr (Plain<typename List::value_type>)
            Take(list.data(), count * sizeof *list.data());
        else
            for (auto& item : list)
                Read(item);
    }

    void Take(void* destination, qsizetype size)
    {
        // A shortage sticks. If four bytes are wanted and three are left, a later read of one byte
        // is refused too, instead of taking bytes that belong to another member.
        isShort |= size > rest.size();
        if (isShort)
            return;
        std::memcpy(destination, rest.data(), size);
        rest = rest.sliced(size);
    }

    QByteArrayView rest;
    bool isShort = false;
};

} // namespace

std::shared_ptr<const MapScenarioData> MapScenarioData::Load(const QString& path)
{
    // `Reader` only views these bytes, so they must outlive it. A missing resource gives an empty
    // array, `found` stays 0 and the signature test fails.
    const QByteArray bytes = Resources::LoadBytes(path).value_or(QByteArray());
    Reader reader(bytes);
    quint32 found = 0;
    reader.All(found);
    if (found != signature)
        return nullptr;

    auto map = std::make_shared<MapScenarioData>();
    reader.All(map->name, map->zones, map->worldSize, map->oldTextureSize, map->textureSize);
    // Bytes left over count as failure just like missing ones, because either means that the
    // layouts disagree.
    return reader.IsCleanlyAtEnd() ? map : nullptr;
}

QByteArray MapScenarioData::ToBytes() const
{
    Writer writer;
    writer.All(signature, name, zones, worldSize, oldTextureSize, textureSize);
    return writer.bytes;
}

} // namespace ostrel

/*
 * Reads and writes the JSON record that a scenario folder keeps about its own publication. Both
 * directions go through the one field table. Loading answers none for a folder without a usable
 * record, whereas saving hands its error back to the caller.
 */
#include "online/PublishItem.h"

#include "foundation/io/FileStreamStrategy.h"
#include "foundation/logging/Log.h"
#include "platform/json/Json.h"

namespace ostrel {

const FieldTable<PublishItem>& PublishItem::Fields()
{
    // Records already on disk carry these keys, so a key that is renamed here no longer matches
    // them.
    static const FieldTable<PublishItem> fields{
        DeclareField<PublishItem, &PublishItem::visibility>("_visibility"),
        DeclareField<PublishItem, &PublishItem::publishId>("_publishId"),
        DeclareField<PublishItem, &PublishItem::ostrelPublishId>("_ostrelPublishId"),
        DeclareField<PublishItem, &PublishItem::hasPublished>("_hasPublished"),
        DeclareField<PublishItem, &PublishItem::localTicksLastPublished>("_localTicksLastPublished"),
    };
    return fields;
}

// Leaves ostrelPublishId empty. ScenarioServerMetaOstrel::GetID turns that into 0, and an upload
// then goes by publishId.
PublishItem::PublishItem(QString publishId, bool hasPublished, Visibility visibility, qint64 ticksLastPublished)
    : PublishItem(std::move(publishId), {}, hasPublished, visibility, ticksLastPublished)
{}

PublishItem::PublishItem(QString publishId, QString ostrelPublishId, bool hasPublished, Visibility visibility,
                         qint64 ticksLastPublished)
    : visibility(visibility), publishId(std::move(publishId)), ostrelPublishId(std::move(ostrelPublishId)),
      hasPublished(hasPublished), localTicksLastPublished(ticksLastPublished)
{}

std::optional<PublishItem> PublishItem::LoadLocalItem(const QString& path)
{
    // Without a folder the name alone would be looked up wherever the program was started.
    const FileStreamStrategy file(filename, path);
    const std::optional<QByteArray> text = !path.isEmpty() && file.Exists() ? file.ReadAll() : std::nullopt;
    // No warning here: a scenario that was never published has no record.
    if (!text)
        return std::nullopt;

    PublishItem item;
    // On failure the item is dropped, however much of it was already filled.
    if (const std::optional<Failure> failure = Json::Overwrite(*text, item)) {
        Log::Warning("Ignoring the publication record {0}: {1}", file.FullPath(), *failure);
        return std::nullopt;
    }
    return item;
}

Error PublishItem::SaveLocalItem(const QString& path, const PublishItem& item)
{
    return FileStreamStrategy(filename, path).Write(Json::WriteIndented(RecordRef::ToRead(item)));
}

} // namespace ostrel

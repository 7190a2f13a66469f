/*
 * Lists the fields by which each record of the scenario service is read and written, and converts
 * the dates and ids that go with them. A table holds only what it names and takes nothing over
 * from the table of a base, so the macros spell out the shared fields for each record that needs
 * them. The ids come from the folder's publication record, which is read afresh at each request
 * for one.
 */
#include "online/ScenarioRecords.h"

#include "online/PublishItem.h"

// These can only be expanded inside a Fields() function: FIELD takes the owner from the return
// type of the Fields() in scope, so the same list yields a table for whichever record uses it.
#define BASE_FIELDS FIELD(author), FIELD(title), FIELD(description)
#define LEADING_FIELDS BASE_FIELDS, FIELD(dateUpdated), FIELD(iconUrl)
#define TRAILING_FIELDS                                                                                                \
    FIELD(score), FIELD(voteUps), FIELD(voteDowns), FIELD(tags), FIELD(visibility), FIELD(hidden), FIELD(numPlayed),   \
        FIELD(numDownloaded)

namespace ostrel::server {
namespace {

constexpr QStringView dayPattern = u"MM/dd/yyyy";
constexpr QStringView timePattern = u"HH:mm:ss";

// Puts a default record in place of a missing or unreadable one, so its ids are empty texts.
PublishItem RecordOf(const QString& scenarioPath)
{
    return PublishItem::LoadLocalItem(scenarioPath).value_or(PublishItem());
}

} // namespace

QString ToDateText(const QDateTime& moment)
{
    // The month comes first and zeros are kept: the fifth of March begins with 03/05.
    return moment.date().toString(dayPattern) + ' ' + moment.time().toString(timePattern);
}

std::optional<QDateTime> ParseDateText(const QString& text)
{
    // Read apart: as a whole Qt reads local time, in which the hour of a change to summer time does not exist.
    const QDateTime moment(QDate::fromString(text.section(' ', 0, 0), dayPattern),
                           QTime::fromString(text.section(' ', 1), timePattern), Qt::UTC);
    // Writing the moment out again rejects what the parsers let through in another form. A day
    // without a time would pass as midnight, because QDateTime puts that in place of an invalid
    // time; written out it gains 00:00:00 and no longer equals the text.
    return moment.isValid() && ToDateText(moment) == text ? std::optional(moment) : std::nullopt;
}

qint64 ScenarioServerMetaOstrel::GetID(const QString& scenarioPath)
{
    // An empty text, or one that is no number, converts to 0, which the request mapper takes as
    // having no id.
    return RecordOf(scenarioPath).ostrelPublishId.toLongLong();
}

quint64 ScenarioServerMetaSteam::GetID(const QString& scenarioPath)
{
    return RecordOf(scenarioPath).publishId.toULongLong();
}

const FieldTable<ScenarioServerMetaBase>& ScenarioServerMetaBase::Fields()
{
    static const FieldTable<ScenarioServerMetaBase> fields{BASE_FIELDS};
    return fields;
}

const FieldTable<ScenarioServerMeta>& ScenarioServerMeta::Fields()
{
    // Has both ids, while each of the two update records names just the one it is chosen by.
    static const FieldTable<ScenarioServerMeta> fields{LEADING_FIELDS, FIELD(id), FIELD(uniqId), TRAILING_FIELDS};
    return fields;
}

const FieldTable<ScenarioRequestMeta>& ScenarioRequestMeta::Fields()
{
    // Names no id, in keeping with this type's SetID, which stores nothing.
    static const FieldTable<ScenarioRequestMeta> fields{LEADING_FIELDS, TRAILING_FIELDS};
    return fields;
}

const FieldTable<ScenarioServerMetaOstrel>& ScenarioServerMetaOstrel::Fields()
{
    static const FieldTable<ScenarioServerMetaOstrel> fields{LEADING_FIELDS, TRAILING_FIELDS, FIELD(uniqId)};
    return fields;
}

const FieldTable<ScenarioServerMetaSteam>& ScenarioServerMetaSteam::Fields()
{
    // This id is the signed member of the update record; ScenarioServerMeta holds its own
    // unsigned.
    static const FieldTable<ScenarioServerMetaSteam> fields{LEADING_FIELDS, TRAILING_FIELDS, FIELD(id)};
    return fields;
}

const FieldTable<ScenarioMetaDataResponse>& ScenarioMetaDataResponse::Fields()
{
    static const FieldTable<ScenarioMetaDataResponse> fields{FIELD(totalResults), FIELD(scenarioMetaDataArray)};
    return fields;
}

const FieldTable<ScenarioDownloadRequestMeta>& ScenarioDownloadRequestMeta::Fields()
{
    static const FieldTable<ScenarioDownloadRequestMeta> fields{FIELD(error), FIELD(downloadUrl), FIELD(dateUpdated)};
    return fields;
}

const FieldTable<ScenarioUpdateRequestMeta>& ScenarioUpdateRequestMeta::Fields()
{
    static const FieldTable<ScenarioUpdateRequestMeta> fields{FIELD(updateUrl), FIELD(dateUpdated)};
    return fields;
}

const FieldTable<ScenarioResponse>& ScenarioResponse::Fields()
{
    // FIELD looks a name up in the record that owns the table, so a member declared there hides
    // one of the same name in the base, as createdIds does.
    static const FieldTable<ScenarioResponse> fields{RESPONSE_FIELDS, FIELD(updated), FIELD(created)};
    return fields;
}

const FieldTable<ScenarioInfoResponse>& ScenarioInfoResponse::Fields()
{
    static const FieldTable<ScenarioInfoResponse> fields{RESPONSE_FIELDS, FIELD(maxPublishedScenarios),
                                                         FIELD(maxUnpublishedScenarios), FIELD(numPublishedScenarios),
                                                         FIELD(numUnpublishedScenarios)};
    return fields;
}

const FieldTable<DownloadResponse>& DownloadResponse::Fields()
{
    static const FieldTable<DownloadResponse> fields{RESPONSE_FIELDS, FIELD(downloadUrl), FIELD(dateUpdated)};
    return fields;
}

} // namespace ostrel::server

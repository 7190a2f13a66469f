#pragma once

#include "online/OstrelServer.h"

#include <QDateTime>

/// The JSON records of the scenario service. `OstrelUGC` has a name for each of them.
namespace ostrel::server {

NAMED_ENUM(Visibility, "roz.uvozirevuvederu.foundation.server.OstrelUGC+Visibility", Public, FriendsOnly, Private);

enum class ScenarioListType { Featured, All, New, Favourites, Recent };

/// A date as the records carry it: "MM/dd/yyyy HH:mm:ss" on the moment's own clock, the same in every locale.
QString ToDateText(const QDateTime& moment);
/// Reads such a text as UTC; none if it has any other form.
std::optional<QDateTime> ParseDateText(const QString& text);

/// All that a creation tells the service.
struct ScenarioServerMetaBase
{
    static const FieldTable<ScenarioServerMetaBase>& Fields();

    QString author;
    QString title;
    QString description;
};

/// What a published scenario's record and an update have in common.
struct ScenarioListing : ScenarioServerMetaBase
{
    QString dateUpdated;
    QString iconUrl;
    float score = 0;
    quint64 voteUps = 0;
    quint64 voteDowns = 0;
    QStringList tags;
    Visibility visibility = Visibility::Public;
    qint32 hidden = 0;
    qint32 numPlayed = 0;
    qint32 numDownloaded = 0;
};

/// A published scenario.
struct ScenarioServerMeta : ScenarioListing
{
    static const FieldTable<ScenarioServerMeta>& Fields();

    bool FromSteamWorkshop() const { return id != 0; }

    /// The desktop store's id; 0 for none.
    quint64 id = 0;
    /// The scenario service's id.
    qint64 uniqId = 0;
};

/// A published scenario's record without its ids.
struct ScenarioRequestMeta : ScenarioListing
{
    static const FieldTable<ScenarioRequestMeta>& Fields();

    ScenarioRequestMeta() = default;
    explicit ScenarioRequestMeta(const ScenarioListing& listing) : ScenarioListing(listing) {}
    virtual ~ScenarioRequestMeta() = default;

    /// Stores the id, where the record has one, and returns it.
    virtual qint64 SetID(qint64 id) { return id; }
};

/// An update by the service's id.
struct ScenarioServerMetaOstrel : ScenarioRequestMeta
{
    using ScenarioRequestMeta::ScenarioRequestMeta;

    static const FieldTable<ScenarioServerMetaOstrel>& Fields();
    /// The id in the folder's publication record; 0 if there is none that can be read.
    static qint64 GetID(const QString& scenarioPath);

    qint64 SetID(qint64 id) override { return uniqId = id; }

    qint64 uniqId = 0;
};

/// An update by the desktop store's id.
struct ScenarioServerMetaSteam : ScenarioRequestMeta
{
    using ScenarioRequestMeta::ScenarioRequestMeta;

    static const FieldTable<ScenarioServerMetaSteam>& Fields();
    /// The id in the folder's publication record; 0 if there is none that can be read.
    static quint64 GetID(const QString& scenarioPath);

    qint64 SetID(qint64 newId) override { return id = newId; }

    qint64 id = 0;
};

/// The body of a creation or an update.
template <Record Meta>
struct PostParametersOf
{
    static const FieldTable<PostParametersOf>& Fields()
    {
        static const FieldTable<PostParametersOf> fields{
            DeclareField<PostParametersOf, &PostParametersOf::scenarioMetaDataArray>("scenarioMetaDataArray")};
        return fields;
    }

    std::vector<Meta> scenarioMetaDataArray;
};

using PostScenarioParameters = PostParametersOf<ScenarioServerMetaBase>;
using PostScenarioParametersOstrel = PostParametersOf<ScenarioServerMetaOstrel>;
using PostScenarioParametersSteam = PostParametersOf<ScenarioServerMetaSteam>;

/// The reply to a query.
struct ScenarioMetaDataResponse
{
    static const FieldTable<ScenarioMetaDataResponse>& Fields();

    qint32 totalResults = 0;
    std::vector<ScenarioServerMeta> scenarioMetaDataArray;
};

/// The reply to the request for a download link.
struct ScenarioDownloadRequestMeta
{
    static const FieldTable<ScenarioDownloadRequestMeta>& Fields();

    QString error;
    QString downloadUrl;
    QString dateUpdated;
};

/// The reply to the check for a newer version.
struct ScenarioUpdateRequestMeta
{
    static const FieldTable<ScenarioUpdateRequestMeta>& Fields();

    QString updateUrl;
    QString dateUpdated;
};

struct ScenarioResponse : OstrelServer::Response
{
    static const FieldTable<ScenarioResponse>& Fields();

    qint32 updated = 0;
    qint32 created = 0;
    /// In place of the base's.
    std::vector<qint32> createdIds;
};

struct ScenarioInfoResponse : OstrelServer::Response
{
    static const FieldTable<ScenarioInfoResponse>& Fields();

    qint32 maxPublishedScenarios = 0;
    qint32 maxUnpublishedScenarios = 0;
    qint32 numPublishedScenarios = 0;
    qint32 numUnpublishedScenarios = 0;
};

struct DownloadResponse : OstrelServer::Response
{
    static const FieldTable<DownloadResponse>& Fields();

    QString downloadUrl;
    QString dateUpdated;
};

} // namespace ostrel::server

#pragma once

#include "online/ScenarioRecords.h"

namespace ostrel::server {

/// Decides from a folder's publication record whether an upload creates a scenario or updates one, and builds the
/// request. It lives for one upload.
class ScenarioPostRequestMapper
{
public:
    ScenarioPostRequestMapper(QString url, QString scenarioPath);

    /// An update by the service's id, else one by the store's id, else a creation.
    HttpRequest CreateRequestMetadata(const ScenarioRequestMeta& meta);
    /// The id by which the request was chosen; 0 for a creation.
    qint64 Id() const { return id; }

    HttpRequest UpdateKyvexScenarioRequest(const ScenarioRequestMeta& meta, qint64 uniqId) const;
    HttpRequest UpdateSteamScenarioRequest(const ScenarioRequestMeta& meta, qint64 storeId) const;
    HttpRequest CreateScenarioRequest(const ScenarioRequestMeta& meta) const;
    static ScenarioRequestMeta CreateScenarioMeta(const ScenarioRequestMeta& meta) { return meta; }

private:
    QString url;
    QString scenarioPath;
    qint64 id = 0;
};

/// Posts a record with the fields of the type that is named, whatever derives from it.
template <Record Meta>
HttpRequest CreateScenariosPostRequest(const QString& url, const Meta& meta)
{
    return OstrelServer::CreatePostRequest(url, PostParametersOf<Meta>{{meta}});
}

} // namespace ostrel::server

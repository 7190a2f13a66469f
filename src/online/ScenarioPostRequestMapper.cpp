/*
 * Turns a listing into the HTTP request that creates a scenario or updates one.
 * CreateRequestMetadata reads the ids from the folder's record and picks one of three builders,
 * which differ in the record type they post and so in the fields they send.
 */
#include "online/ScenarioPostRequestMapper.h"

namespace ostrel::server {
namespace {

template <class Update>
HttpRequest UpdateRequest(const QString& url, const ScenarioListing& listing, qint64 id)
{
    // The copy has a field for the id, which the listing lacks. SetID puts the number into uniqId
    // or id, depending on the type.
    Update update(listing);
    update.SetID(id);
    return CreateScenariosPostRequest(url, update);
}

} // namespace

ScenarioPostRequestMapper::ScenarioPostRequestMapper(QString url, QString scenarioPath)
    : url(std::move(url)), scenarioPath(std::move(scenarioPath))
{}

HttpRequest ScenarioPostRequestMapper::CreateRequestMetadata(const ScenarioRequestMeta& meta)
{
    id = ScenarioServerMetaOstrel::GetID(scenarioPath);
    if (id != 0)
        return UpdateKyvexScenarioRequest(meta, id);

    // Reached only if the service's id is 0. With no ostrelPublishId and a publishId of "42" this
    // updates by 42; with neither, id stays 0.
    id = static_cast<qint64>(ScenarioServerMetaSteam::GetID(scenarioPath));
    return id != 0 ? UpdateSteamScenarioRequest(meta, id) : CreateScenarioRequest(meta);
}

HttpRequest ScenarioPostRequestMapper::UpdateKyvexScenarioRequest(const ScenarioRequestMeta& meta, qint64 uniqId) const
{
    return UpdateRequest<ScenarioServerMetaOstrel>(url, meta, uniqId);
}

HttpRequest ScenarioPostRequestMapper::UpdateSteamScenarioRequest(const ScenarioRequestMeta& meta, qint64 storeId) const
{
    return UpdateRequest<ScenarioServerMetaSteam>(url, meta, storeId);
}

HttpRequest ScenarioPostRequestMapper::CreateScenarioRequest(const ScenarioRequestMeta& meta) const
{
    // Naming the base type cuts the listing down to author, title and description.
    return CreateScenariosPostRequest<ScenarioServerMetaBase>(url, meta);
}

} // namespace ostrel::server

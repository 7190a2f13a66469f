/*
 * Builds the requests that list scenarios, check for updates, rate and report. Each member puts
 * its request together during the call and hands it to a free coroutine, which owns the request
 * and any callback; that is why the routine needs nothing of the client later.
 */
#include "online/OstrelUGC.h"

#include "online/Callbacks.h"
#include "online/ReplyRecord.h"
#include "platform/http/Http.h"

namespace ostrel::server {
namespace {

using OstrelServer::WithRequestHeaders;

// Any other list type adds no parameter at all.
const char* TabParameter(ScenarioListType listType)
{
    switch (listType) {
    case ScenarioListType::Featured: return "&tab=featured";
    case ScenarioListType::All: return "&tab=all";
    case ScenarioListType::New: return "&tab=new";
    default: return "";
    }
}

// A reply that lists no scenario is a success with an empty vector.
Routine Query(HttpRequest request, OstrelUGC::OnScenarioQueryComplete onComplete)
{
    const HttpReply reply = co_await Http::Send(request);
    const auto found = RecordIn<ScenarioMetaDataResponse>(reply);
    if (found.HasError())
        co_return OstrelUGC::PropagateError(found.GetLocalisedError(), onComplete);
    Tell(onComplete, found.GetValue().scenarioMetaDataArray);
}

Routine CheckForUpdate(HttpRequest request, OstrelUGC::OnScenarioUpdateCheck onComplete)
{
    const HttpReply reply = co_await Http::Send(request);
    Tell(onComplete, RecordIn<ScenarioUpdateRequestMeta>(reply));
}

// The reply is dropped, so a caller who awaits this learns that the exchange ended, not how.
Routine SendAndForget(HttpRequest request)
{
    co_await Http::Send(request);
}

} // namespace

HttpRequest OstrelUGC::CreateScenariosQuery(const ScenarioQuery& query) const
{
    // A default query ends up as "/scenarios?count=25&full=1&tab=all" after the root.
    QString url = Format("{0}/scenarios?count={1}&full={2}", rootURL, query.resultsPerPage, query.full ? 1 : 0);
    if (!query.searchText.isEmpty())
        url += "&search=" + EscapeUrlParameters(query.searchText);
    // The service is sent an offset, not a page: page 3 at 25 a page gives 25 * 2 = 50. The check
    // also keeps page 0 from wrapping round in the unsigned subtraction.
    if (query.pageNumber > 1)
        url += "&from=" + QString::number(query.resultsPerPage * (query.pageNumber - 1));
    if (!query.uid.isEmpty())
        url += "&uid=" + query.uid;
    url += TabParameter(query.listType);

    // Empty tags would leave stray commas, so "a", "" and "b" become "a,b", escaped as one value.
    QStringList tags = query.tags;
    tags.removeAll(QString());
    if (!tags.isEmpty())
        url += "&category=" + EscapeUrlParameters(tags.join(','));
    if (query.language)
        url += "&language=" + EscapeUrlParameters(*query.language);
    return WithRequestHeaders(HttpRequest::Get(url));
}

Routine OstrelUGC::QueryFilteredScenarios(const ScenarioQuery& query, OnScenarioQueryComplete onComplete) const
{
    return Query(CreateScenariosQuery(query), std::move(onComplete));
}

RoutineHandle OstrelUGC::GetUserScenarios(const QString& uid, OnScenarioQueryComplete onComplete)
{
    // The temporary query may die with this statement, as the request is already built from it.
    return StartRoutine(*this, QueryFilteredScenarios({.uid = uid}, std::move(onComplete)));
}

Routine OstrelUGC::PlayUpdateScenario(quint64 uniqueID, const QString& dateUpdated,
                                      OnScenarioUpdateCheck onComplete) const
{
    // The check is sent all the same, with an empty date.
    if (dateUpdated.isEmpty())
        Log::Error("Failed to get the last updated date for the scenario");
    const QString url = Format("{0}/scenarios_play?id={1}&dateUpdated={2}", rootURL, uniqueID, dateUpdated);
    return CheckForUpdate(WithRequestHeaders(HttpRequest::PostForm(url)), std::move(onComplete));
}

Routine OstrelUGC::RateScenario(quint64 id, qint32 rating) const
{
    return SendAndForget(
        HttpRequest::PostForm(rootURL + "/scenarios_rate", {{"id", ToText(id)}, {"rating", ToText(rating)}}));
}

Routine OstrelUGC::ReportScenario(quint64 id) const
{
    return SendAndForget(
        WithRequestHeaders(HttpRequest::PostForm(rootURL + "/scenarios_report", {{"id", ToText(id)}})));
}

} // namespace ostrel::server

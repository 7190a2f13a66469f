/*
 * Turns HTTP requests about scenarios into calls on `Accounts` and `Scenarios`, and their outcomes
 * into JSON, archives or images. Publishing takes several requests: a record without an id creates
 * the scenario and returns its id, under which the archive and the icon are then uploaded.
 * Downloading takes two: the first checks access and hands out a signed link that soon expires,
 * and the second needs no session, because the link itself carries the account. Ownership and
 * visibility are decided in `Scenarios`, not here.
 */
#include "service/Replies.h"
#include "service/Routes.h"
#include "service/Scenarios.h"
#include "service/Secrets.h"
#include "service/Text.h"

namespace ostrel::service {
namespace {

constexpr std::size_t maxRecordBytes = 64 << 10;
constexpr std::int64_t usualPageSize = 25;
constexpr std::time_t linkSeconds = 10 * 60;

// Neither refusal sets a status, so `Refuse` sends them with its default of 200.
const Refusal malformed{"The request is malformed."};
const Refusal storeItem{"This server keeps no scenarios of the desktop store."};

std::optional<std::int64_t> NumberIn(const Request& request, const char* key)
{
    return ParseNumber(request.get_param_value(key));
}

std::string DateText(std::time_t moment)
{
    return FormatTime(moment, "%m/%d/%Y %H:%M:%S");
}

/// The one record of a creation or an update. Its author is ignored: that is whoever holds the session.
struct PostedRecord
{
    // Empty for a scenario still to be created; otherwise the one to update.
    std::optional<ScenarioId> id;
    Details details;
};

/// Whether the value is absent or a whole number that fits. The library would cast any other number to the type.
template <std::signed_integral Number>
bool Fits(const nlohmann::json& record, const char* key)
{
    // On a value that is no object, `find` gives the end, so this returns true and the type error
    // comes later, when `ReadRecord` reads the fields.
    const auto value = record.find(key);
    if (value == record.end())
        return true;
    // Unsigned numbers also count as integers, so they must be tested first: one above the signed
    // 64-bit range would turn negative if read as `std::int64_t`. For the visibility, 4294967296
    // is rejected here, whereas a cast to a 32-bit int would make it 0.
    if (value->is_number_unsigned())
        return std::in_range<Number>(value->get<std::uint64_t>());
    return value->is_number_integer() && std::in_range<Number>(value->get<std::int64_t>());
}

Outcome<PostedRecord> ReadRecord(const std::string& body)
{
    // Checked before parsing, so that the limit of 65,536 bytes also bounds the parser's work.
    if (body.size() > maxRecordBytes)
        return malformed;
    try {
        // Not `Json`: the ordered kind copies values as it grows, which recurses as deep as a hostile body nests.
        const nlohmann::json wrapper = nlohmann::json::parse(body);
        const nlohmann::json& records = wrapper.at("scenarioMetaDataArray");
        // A string or an object can pass this test too, but `at(0)` then throws, which ends in the
        // same refusal.
        if (records.size() != 1)
            return malformed;
        const nlohmann::json& record = records.at(0);
        if (record.contains("id"))
            return storeItem;
        if (!Fits<ScenarioId>(record, "uniqId") || !Fits<int>(record, "visibility"))
            return malformed;

        PostedRecord posted;
        if (record.contains("uniqId"))
            posted.id = record.at("uniqId").get<ScenarioId>();
        // The defaults stand in for absent fields only. A field of the wrong type throws, and
        // lengths, the number of tags and the range of the visibility are left to `Scenarios`.
        posted.details.title = record.value("title", "");
        posted.details.description = record.value("description", "");
        posted.details.tags = record.value("tags", std::vector<std::string>());
        posted.details.visibility = record.value("visibility", Visibility::Public);
        return posted;
    } catch (const Json::exception&) {
        // Reached for broken JSON, a missing array and fields of the wrong type alike.
        return malformed;
    }
}

Search ReadSearch(const Request& request)
{
    Search search;
    search.text = request.get_param_value("search");
    // Negative or huge values may pass here, since `Scenarios::Find` clamps both numbers.
    search.first = NumberIn(request, "from").value_or(0);
    search.count = NumberIn(request, "count").value_or(usualPageSize);
    // A `uid` that is no number becomes owner 0, nobody's account, so the search finds nothing
    // instead of dropping the filter and listing everyone's scenarios.
    if (request.has_param("uid"))
        search.owner = NumberIn(request, "uid").value_or(0);

    const std::string tab = request.get_param_value("tab");
    if (tab == "new")
        search.order = Search::Order::Newest;
    else if (tab == "featured")
        search.order = Search::Order::MostDownloaded;

    // A scenario's language is one of its tags.
    std::istringstream tags(request.get_param_value("category") + ',' + request.get_param_value("language"));
    // A category of "a,b" and a language of "c" give the tags a, b and c. Empty pieces, as from an
    // absent parameter, are skipped.
    for (std::string tag; std::getline(tags, tag, ',');)
        if (!tag.empty())
            search.tags.push_back(tag);
    return search;
}

/// What the signature of a download link vouches for. Account 0 is nobody's.
std::string Grant(ScenarioId id, std::time_t expires, AccountId account)
{
    // Serves both as the signed text and as the start of the link. `GiveArchive` rebuilds it from
    // the parsed numbers, so any change to its wording or order invalidates the links already
    // given out.
    return "/archive?id=" + std::to_string(id) + "&expires=" + std::to_string(expires) +
           "&account=" + std::to_string(account);
}

// Holds references to the two stores, which must outlive the server, but its own copy of the
// address.
struct ScenarioRoutes
{
    Accounts& accounts;
    Scenarios& scenarios;
    std::string address;

    // The session is checked before the body is looked at. The parameter `type` marks an upload of
    // a file; without it the body is a record.
    void Post(const Request& request, Response& response) const
    {
        const Outcome<AccountId> caller = accounts.Authenticate(request.get_param_value("sid"));
        if (!caller)
            Refuse(response, caller.Why());
        else if (request.has_param("type"))
            Report(response, StoreFile(*caller, request));
        else
            StoreRecord(*caller, request, response);
    }

    void StoreRecord(AccountId caller, const Request& request, Response& response) const
    {
        const Outcome<PostedRecord> record = ReadRecord(request.body);
        if (!record)
            return Refuse(response, record.Why());
        // `Update` refuses a caller who does not own the scenario, so the posted id needs no check
        // here.
        if (record->id)
            return Report(response, scenarios.Update(caller, *record->id, record->details));

        const Outcome<ScenarioId> id = scenarios.Create(caller, record->details);
        if (!id)
            return Refuse(response, id.Why());
        Answer(response, {{"ok", true}, {"createdIds", Json::array({*id})}});
    }

    Verdict StoreFile(AccountId caller, const Request& request) const
    {
        const std::optional<ScenarioId> id = NumberIn(request, "id");
        const auto file = request.files.find("data");
        if (!id || file == request.files.end())
            return malformed;

        const std::string type = request.get_param_value("type");
        if (type == "data")
            return scenarios.StoreArchive(caller, *id, file->second.content);
        if (type == "icon")
            return scenarios.StoreIcon(caller, *id, file->second.content);
        return malformed;
    }

    void Delete(const Request& request, Response& response) const
    {
        const Outcome<AccountId> caller = accounts.Authenticate(request.get_param_value("sid"));
        if (!caller)
            return Refuse(response, caller.Why());
        if (request.has_param("steamId"))
            return Refuse(response, storeItem);
        const std::optional<ScenarioId> id = NumberIn(request, "id");
        // An id that no scenario has is answered as a success, because `Scenarios::Delete` refuses
        // only when another account is the owner. A repeated request thus does no harm.
        Report(response, id ? scenarios.Delete(*caller, *id) : malformed);
    }

    void Query(const Request& request, Response& response) const
    {
        const SearchResult found = scenarios.Find(ReadSearch(request));
        Json records = Json::array();
        for (const Listing& listing : found.page)
            records.push_back({{"author", listing.author},
                               {"title", listing.details.title},
                               {"description", listing.details.description},
                               {"dateUpdated", DateText(listing.updated)},
                               {"iconUrl", listing.hasIcon ? address + "/icon?id=" + std::to_string(listing.id) : ""},
                               {"uniqId", listing.id},
                               {"tags", listing.details.tags},
                               {"visibility", listing.details.visibility},
                               {"numDownloaded", listing.downloads}});
        // The total counts all matches, not just the records of this page, so that a client can
        // tell how many pages there are.
        Answer(response, {{"ok", true}, {"totalResults", found.total}, {"scenarioMetaDataArray", records}});
    }

    void GiveDownloadLink(const Request& request, Response& response) const
    {
        std::optional<AccountId> caller;
        // Without a token the caller is anonymous and gets only public scenarios. A token that
        // fails is refused, not treated as absent.
        if (const std::string token = request.get_param_value("sid"); !token.empty()) {
            const Outcome<AccountId> holder = accounts.Authenticate(token);
            if (!holder)
                return Refuse(response, holder.Why());
            caller = *holder;
        }

        const ScenarioId id = NumberIn(request, "id").value_or(0);
        const Outcome<std::time_t> updated = scenarios.AdmitDownload(caller, id);
        if (!updated)
            return Refuse(response, updated.Why());
        // The link lasts 600 seconds: asked for at 1000 without a session, scenario 12 gives
        // "/archive?id=12&expires=1600&account=0", which is still accepted at 1600 but not at
        // 1601.
        const std::string grant = Grant(id, std::time(nullptr) + linkSeconds, caller.value_or(0));
        Answer(response, {{"ok", true},
                          {"downloadUrl", address + grant + "&signature=" + secrets::Sign(grant)},
                          {"dateUpdated", DateText(*updated)}});
    }

    void GiveArchive(const Request& request, Response& response) const
    {
        const ScenarioId id = NumberIn(request, "id").value_or(0);
        const std::time_t expires = NumberIn(request, "expires").value_or(0);
        const AccountId account = NumberIn(request, "account").value_or(0);
        // Until the signature matches, the three numbers are mere claims of the request, so
        // nothing may use them earlier. An absent expiry reads as 0 and counts as long past.
        if (expires < std::time(nullptr) ||
            !secrets::IsSignature(request.get_param_value("signature"), Grant(id, expires, account)))
            return Refuse(response, {"This link has expired."}, 403);

        // Account 0 must become empty here, so that the download is counted by address and not as
        // that of one shared account.
        const Downloader downloader{account == 0 ? std::nullopt : std::optional(account), PeerOf(request)};
        // Fetching checks the visibility again and counts the download, so a scenario deleted or
        // hidden since the link was made gives 404.
        if (const std::optional<std::string> archive = scenarios.FetchArchive(downloader, id))
            response.set_content(*archive, "application/zip");
        else
            response.status = 404;
    }

    void GiveIcon(const Request& request, Response& response) const
    {
        // `value()` relies on `StoreIcon` having let in only content whose type `ImageTypeOf`
        // knows; it would throw for anything else.
        if (const std::optional<std::string> icon = scenarios.PublicIcon(NumberIn(request, "id").value_or(0)))
            response.set_content(*icon, ImageTypeOf(*icon).value());
        else
            response.status = 404;
    }
};

} // namespace

void AddScenarioRoutes(httplib::Server& server, Accounts& accounts, Scenarios& scenarios, const std::string& address)
{
    const ScenarioRoutes routes{accounts, scenarios, address};
    // Each handler keeps its own copy of `routes`, which is why that local may end with this
    // function.
    const auto to = [&](auto handler) { return httplib::Server::Handler(std::bind_front(handler, routes)); };

    server.Post("/scenarios", to(&ScenarioRoutes::Post));
    server.Delete("/scenarios", to(&ScenarioRoutes::Delete));
    server.Get("/scenarios", to(&ScenarioRoutes::Query));
    server.Post("/scenarios_download", to(&ScenarioRoutes::GiveDownloadLink));
    server.Get("/archive", to(&ScenarioRoutes::GiveArchive));
    server.Get("/icon", to(&ScenarioRoutes::GiveIcon));
}

} // namespace ostrel::service

#pragma once

#include "service/Accounts.h"

#include <ctime>
#include <string_view>
#include <vector>

namespace ostrel::service {

using ScenarioId = std::int64_t;

/// The service knows no friends, so all but a public scenario is for its owner alone.
enum class Visibility { Public, FriendsOnly, Private };

/// What an owner says about a scenario.
struct Details
{
    std::string title;
    std::string description;
    std::vector<std::string> tags;
    Visibility visibility = Visibility::Public;
};

struct Listing
{
    ScenarioId id;
    std::string author;
    Details details;
    std::time_t updated;
    std::int64_t downloads;
    bool hasIcon;
};

struct Search
{
    enum class Order { LastUpdated, Newest, MostDownloaded };

    std::optional<AccountId> owner;
    /// Looked for in titles, descriptions and authors.
    std::string text;
    /// A scenario must have them all.
    std::vector<std::string> tags;
    Order order = Order::LastUpdated;
    std::int64_t first = 0;
    std::int64_t count = 0;
};

struct SearchResult
{
    std::int64_t total = 0;
    std::vector<Listing> page;
};

/// Who fetches an archive.
struct Downloader
{
    std::optional<AccountId> account;
    /// Where the request came from.
    std::string address;
};

/// The published scenarios. Only its owner changes or deletes one. Any thread may call it.
class Scenarios
{
public:
    explicit Scenarios(Database& database) : database(database) {}

    /// Nobody sees the new scenario until it has an archive.
    Outcome<ScenarioId> Create(AccountId owner, const Details& details);
    Verdict Update(AccountId caller, ScenarioId id, const Details& details);
    Verdict StoreArchive(AccountId caller, ScenarioId id, std::string_view upload);
    Verdict StoreIcon(AccountId caller, ScenarioId id, std::string_view image);
    /// A scenario that is gone already counts as deleted; otherwise a second device could never withdraw its copy.
    Verdict Delete(AccountId caller, ScenarioId id);

    /// Finds public scenarios only.
    SearchResult Find(const Search& search);
    /// The time of the last update, if the caller may download the scenario.
    Outcome<std::time_t> AdmitDownload(std::optional<AccountId> caller, ScenarioId id);
    /// The archive, if the downloader may still have it, which counts as a download.
    std::optional<std::string> FetchArchive(const Downloader& downloader, ScenarioId id);
    /// Only that of a listed scenario.
    std::optional<std::string> PublicIcon(ScenarioId id);

private:
    Verdict Store(AccountId caller, ScenarioId id, const char* kind, std::string_view content);

    Database& database;
};

/// The media type of a PNG or JPEG image; none for any other content.
std::optional<std::string> ImageTypeOf(std::string_view content);

} // namespace ostrel::service

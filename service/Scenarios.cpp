#include "service/Scenarios.h"

#include "service/Archive.h"
#include "service/Database.h"
#include "service/Text.h"
#include "service/TextPieces.h"

#include <nlohmann/json.hpp>

namespace ostrel::service {
namespace {

constexpr std::size_t maxIconBytes = 8 << 20;
constexpr std::int64_t maxPageSize = 100;
/// Below this many, the scenarios found through an index are sorted; above, they are picked out in a tab's order.
constexpr std::int64_t fewFound = 1'000;

const Refusal notFound{"The scenario was not found on the server."};
const Refusal notOwner{"This scenario was published by another account."};

Verdict CheckDetails(const Details& details)
{
    const auto isLong = [](const std::string& tag) { return CharacterCount(tag) > 100; };
    if (CharacterCount(details.title) > 200 || CharacterCount(details.description) > 5'000)
        return Refusal{"The title or the description is too long."};
    if (details.tags.size() > 32 || std::ranges::any_of(details.tags, isLong))
        return Refusal{"The scenario has too many tags, or one that is too long."};
    if (details.visibility < Visibility::Public || details.visibility > Visibility::Private)
        return Refusal{"There is no such visibility."};
    return {};
}

std::optional<AccountId> OwnerOf(Transaction& transaction, ScenarioId id)
{
    const Rows row = transaction.Run("SELECT owner FROM scenarios WHERE id = ?", id);
    return row ? std::optional(row.Number(0)) : std::nullopt;
}

Verdict CheckOwner(Transaction& transaction, AccountId caller, ScenarioId id)
{
    const std::optional<AccountId> owner = OwnerOf(transaction, id);
    if (!owner)
        return notFound;
    return owner == caller ? Verdict() : notOwner;
}

std::string ToJson(const std::vector<std::string>& tags)
{
    return nlohmann::json(tags).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The parts of a search. Its parameters are numbered alike in each statement: 1 whether an owner is given, 2 the
// owner, 3 the text, 4 the tags, 5 the page's size, 6 its first row, 7 the query of the word index, 8 the order, 9 the
// scenarios found by their tags or a short text, 10 the same as a list.
#define LISTED "visibility = 0 AND has_archive"
// Among an owner's scenarios or those with the words, the tags are looked up row by row. The author is read only if
// there is a text to look for.
#define TAGS_OF(id)                                                                                                    \
    " AND NOT EXISTS (SELECT 1 FROM json_each(?4)"                                                                     \
    "     WHERE NOT EXISTS (SELECT 1 FROM scenario_tags WHERE tag = value AND scenario = " #id "))"
#define OWNER_AND_TEXT                                                                                                 \
    " AND (NOT ?1 OR owner = ?2)"                                                                                      \
    " AND (?3 = '' OR instr(lower(s.title), lower(?3)) OR instr(lower(s.description), lower(?3))"                      \
    "      OR instr(lower((SELECT username FROM accounts WHERE id = s.owner)), lower(?3)))"
#define FILTERS OWNER_AND_TEXT TAGS_OF(s.id)
#define COLUMNS                                                                                                        \
    "s.id, username, s.title, s.description, s.tags, updated, downloads,"                                              \
    " EXISTS (SELECT 1 FROM files WHERE scenario = s.id AND kind = 'icon')"
#define BY_ORDER "ORDER BY CASE ?8 WHEN 0 THEN updated WHEN 1 THEN s.id ELSE downloads END DESC, s.id DESC"
#define PAGE " LIMIT ?5 OFFSET ?6"
// Where many scenarios match, each tab's order has an index of its own, read until the page is full. The rows before
// the page are passed over in the index alone.
#define LISTING_IN(index, filters, order)                                                                              \
    "SELECT " COLUMNS " FROM (SELECT s.id AS found FROM scenarios AS s INDEXED BY " #index " WHERE " LISTED filters    \
    " ORDER BY " order PAGE ") JOIN scenarios AS s ON s.id = found JOIN accounts ON accounts.id = owner"               \
    " ORDER BY " order
#define IN_TAB_ORDER(filters)                                                                                          \
    LISTING_IN(scenarios_by_update, filters, "updated DESC, s.id DESC"),                                               \
        LISTING_IN(scenarios_by_id, filters, "s.id DESC"),                                                             \
        LISTING_IN(scenarios_by_downloads, filters, "downloads DESC, s.id DESC")
// The same orders from their other end.
#define IN_REVERSED_TAB_ORDER(filters)                                                                                 \
    LISTING_IN(scenarios_by_update, filters, "updated, s.id"), LISTING_IN(scenarios_by_id, filters, "s.id"),           \
        LISTING_IN(scenarios_by_downloads, filters, "downloads, s.id")
// Tags, and a text too short for the word index, find their scenarios in the sets that the writer keeps of each tag
// and each short piece of text, and only those are read.
#define FOUND " AND found_in(?9, s.id)"
// Where few can match, they are found through an index and sorted: an owner's, those found by their tags or a short
// text, or those with the words.
#define FROM_OWNERS                                                                                                    \
    " FROM scenarios AS s INDEXED BY scenarios_by_owner JOIN accounts ON accounts.id = owner"                          \
    " WHERE owner = ?2 AND " LISTED FILTERS
#define FROM_FOUND                                                                                                     \
    " FROM scenarios AS s JOIN accounts ON accounts.id = owner WHERE s.id IN (SELECT value FROM json_each(?10))"
#define FROM_WORDS                                                                                                     \
    " FROM scenario_words JOIN scenarios AS s ON s.id = scenario_words.rowid JOIN accounts ON accounts.id = owner"     \
    " WHERE scenario_words MATCH ?7 AND " LISTED FILTERS

// The scenarios found are looked through once for the page and its total alike, and only the page's rows are read
// whole.
#define PAGE_AND_TOTAL(from)                                                                                           \
    "SELECT " COLUMNS ", total FROM (SELECT s.id AS found, count(*) OVER () AS total" from " " BY_ORDER PAGE           \
    ") JOIN scenarios AS s ON s.id = found JOIN accounts ON accounts.id = owner " BY_ORDER

/// A phrase is looked for as it stands, whatever signs of the query language it holds.
std::string Phrase(std::string_view text)
{
    std::string phrase = "\"";
    for (const char character : text)
        phrase += character == '"' ? std::string("\"\"") : std::string(1, character);
    return phrase + '"';
}

/// What the word index can find of a text; empty if nothing. It holds pieces of three characters, so a shorter text
/// is looked for among the rows instead.
std::string WordsQuery(std::string_view text)
{
    return CharacterCount(text) >= 3 ? "{title description author} : " + Phrase(text) : std::string();
}

Listing ListingOf(const Rows& row)
{
    return {.id = row.Number(0),
            .author = row.Bytes(1),
            .details = {.title = row.Bytes(2),
                        .description = row.Bytes(3),
                        .tags = nlohmann::json::parse(row.Bytes(4)).get<std::vector<std::string>>()},
            .updated = row.Number(5),
            .downloads = row.Number(6),
            .hasIcon = row.Number(7) != 0};
}

} // namespace

Outcome<ScenarioId> Scenarios::Create(AccountId owner, const Details& details)
{
    if (const Verdict refusal = CheckDetails(details))
        return *refusal;

    Transaction transaction(database);
    // A first publication that broke off leaves a record whose id nobody knows.
    transaction.Run("DELETE FROM scenarios WHERE owner = ? AND updated < unixepoch('now', '-1 day')"
                    " AND NOT EXISTS (SELECT 1 FROM files WHERE scenario = id AND kind = 'archive')",
                    owner);
    transaction.Run("INSERT INTO scenarios (owner, title, description, tags, visibility, updated)"
                    " VALUES (?, ?, ?, ?, ?, unixepoch())",
                    owner, details.title, details.description, ToJson(details.tags),
                    static_cast<int>(details.visibility));
    const ScenarioId id = transaction.LastInsertedId();
    transaction.Commit();
    return id;
}

Verdict Scenarios::Update(AccountId caller, ScenarioId id, const Details& details)
{
    if (const Verdict refusal = CheckDetails(details))
        return refusal;

    Transaction transaction(database);
    if (const Verdict refusal = CheckOwner(transaction, caller, id))
        return refusal;
    transaction.Run("UPDATE scenarios SET title = ?, description = ?, tags = ?, visibility = ?, updated = unixepoch()"
                    " WHERE id = ?",
                    details.title, details.description, ToJson(details.tags), static_cast<int>(details.visibility), id);
    transaction.Commit();
    return {};
}

Verdict Scenarios::StoreArchive(AccountId caller, ScenarioId id, std::string_view upload)
{
    const Outcome<std::string> archive = RepackForDownload(upload);
    return archive ? Store(caller, id, "archive", *archive) : archive.Why();
}

Verdict Scenarios::StoreIcon(AccountId caller, ScenarioId id, std::string_view image)
{
    if (image.size() > maxIconBytes)
        return Refusal{"The icon is too large."};
    if (!ImageTypeOf(image))
        return Refusal{"The icon must be a PNG or JPEG image."};
    return Store(caller, id, "icon", image);
}

Verdict Scenarios::Store(AccountId caller, ScenarioId id, const char* kind, std::string_view content)
{
    Transaction transaction(database);
    if (const Verdict refusal = CheckOwner(transaction, caller, id))
        return refusal;
    transaction.Run("REPLACE INTO files (scenario, kind, content) VALUES (?, ?, ?)", id, kind, Blob{content});
    transaction.Run("UPDATE scenarios SET updated = unixepoch(), has_archive = has_archive OR ? WHERE id = ?",
                    std::string_view(kind) == "archive", id);
    transaction.Commit();
    return {};
}

Verdict Scenarios::Delete(AccountId caller, ScenarioId id)
{
    Transaction transaction(database);
    if (OwnerOf(transaction, id).value_or(caller) != caller)
        return notOwner;
    transaction.Run("DELETE FROM scenarios WHERE id = ?", id);
    transaction.Commit();
    return {};
}

SearchResult Scenarios::Find(const Search& search)
{
    const std::string words = WordsQuery(search.text);
    // The words found in the index need not be looked for again.
    const std::string text = words.empty() ? search.text : std::string();
    const bool hasOwner = search.owner.has_value();
    const AccountId owner = search.owner.value_or(0);
    std::vector<std::string> distinctTags = search.tags;
    std::ranges::sort(distinctTags);
    distinctTags.erase(std::ranges::unique(distinctTags).begin(), distinctTags.end());
    const std::string tags = ToJson(distinctTags);
    const std::int64_t count = std::clamp<std::int64_t>(search.count, 0, maxPageSize);
    const std::int64_t first = std::max<std::int64_t>(search.first, 0);
    const int order = static_cast<int>(search.order);

    Reading reading(database);
    const auto filtered = [&]<std::size_t length>(const char(&sql)[length], const auto&... more) {
        return reading.Run(sql, hasOwner, owner, text, tags, more...);
    };
    const auto sorted = [&]<std::size_t length>(const char(&sql)[length], const std::string& key) {
        return filtered(sql, count, first, key, order);
    };
    const auto inTabOrder = [&](const auto& byUpdate, const auto& byId, const auto& byDownloads, const auto&... more) {
        return search.order == Search::Order::LastUpdated ? filtered(byUpdate, more...)
               : search.order == Search::Order::Newest    ? filtered(byId, more...)
                                                          : filtered(byDownloads, more...);
    };
    SearchResult result;
    const auto take = [&](Rows row) {
        for (; row; row.Next())
            result.page.push_back(ListingOf(row));
    };
    // A page beyond the last has no row to tell the total, which is then counted apart.
    const auto takeWithTotal = [&](Rows row, const auto& countAll) {
        result.total = row ? row.Number(8) : 0;
        take(std::move(row));
        if (result.page.empty() && first > 0)
            result.total = countAll().Number(0);
        return result;
    };
    // A page of the scenarios that pass the filters, of which there are `result.total`, is walked to in the tab's
    // order from whichever end is nearer, so that at most half of the tab's index is passed over.
    const auto walk = [&](const auto& byUpdate, const auto& byId, const auto& byDownloads, const auto& backByUpdate,
                          const auto& backById, const auto& backByDownloads, const auto&... more) {
        if (first >= result.total)
            return result;
        if (2 * first + count <= result.total) {
            take(inTabOrder(byUpdate, byId, byDownloads, count, first, more...));
            return result;
        }
        const std::int64_t size = std::min(count, result.total - first);
        take(inTabOrder(backByUpdate, backById, backByDownloads, size, result.total - first - size, more...));
        std::ranges::reverse(result.page);
        return result;
    };
    // Where the scenarios that pass are known before any is read, one bit test tells each of them.
    const auto walkFound = [&](const std::string& found) {
        return walk(IN_TAB_ORDER(FOUND), IN_REVERSED_TAB_ORDER(FOUND), std::string(), order, Blob{found});
    };
    const auto takeFound = [&](const std::string& found) {
        result.total = CountOf(found);
        if (first >= result.total || result.total >= fewFound)
            return walkFound(found);
        take(filtered("SELECT " COLUMNS FROM_FOUND " " BY_ORDER PAGE, count, first, std::string(), order, Blob{},
                      IdsOf(found)));
        return result;
    };

    if (!words.empty())
        return takeWithTotal(sorted(PAGE_AND_TOTAL(FROM_WORDS), words),
                             [&] { return filtered("SELECT count(*)" FROM_WORDS, 0, 0, words); });
    if (hasOwner) {
        result.total = filtered("SELECT count(*)" FROM_OWNERS).Number(0);
        take(sorted("SELECT " COLUMNS FROM_OWNERS " " BY_ORDER PAGE, {}));
        return result;
    }
    if (!distinctTags.empty()) {
        // The writer keeps the set of each tag's listed scenarios, so that those with all the tags are known at once.
        std::string found = ScenariosTagged(reading, distinctTags.front());
        for (auto tag = std::next(distinctTags.begin()); tag != distinctTags.end() && !found.empty(); ++tag)
            found = CommonTo(found, ScenariosTagged(reading, *tag));
        return takeFound(text.empty() ? found : CommonTo(found, ScenariosWith(reading, text)));
    }
    if (!text.empty())
        return takeFound(ScenariosWith(reading, text));
    result.total = reading.Run("SELECT listed FROM catalogue").Number(0);
    return walk(IN_TAB_ORDER(""), IN_REVERSED_TAB_ORDER(""));
}

Outcome<std::time_t> Scenarios::AdmitDownload(std::optional<AccountId> caller, ScenarioId id)
{
    Reading reading(database);
    const Rows row = reading.Run("SELECT updated FROM scenarios WHERE id = ? AND has_archive"
                                 " AND (visibility = 0 OR owner = ?)",
                                 id, caller.value_or(0));
    return row ? Outcome<std::time_t>(row.Number(0)) : notFound;
}

std::optional<std::string> Scenarios::FetchArchive(const Downloader& downloader, ScenarioId id)
{
    std::optional<std::string> archive;
    {
        // A link outlives neither its scenario nor the scenario's being visible to whoever it was given to.
        Reading reading(database);
        const Rows row = reading.Run("SELECT content FROM files JOIN scenarios ON id = scenario"
                                     " WHERE scenario = ? AND kind = 'archive' AND (visibility = 0 OR owner = ?)",
                                     id, downloader.account.value_or(0));
        if (!row)
            return std::nullopt;
        archive = row.Bytes(0);
    }

    // Each account counts once, and each address without one once a day, so that nobody can push a scenario up the
    // featured tab by fetching it again and again.
    const std::string who =
        downloader.account ? "account " + std::to_string(*downloader.account) : "address " + downloader.address;
    const std::int64_t day = downloader.account ? 0 : std::time(nullptr) / (24 * 60 * 60);
    Transaction transaction(database);
    transaction.Run("DELETE FROM downloaders WHERE day BETWEEN 1 AND ? - 1", day);
    transaction.Run("INSERT OR IGNORE INTO downloaders (scenario, downloader, day) VALUES (?, ?, ?)", id, who, day);
    // Only if the downloader is new, that is if the last statement added a row.
    transaction.Run("UPDATE scenarios SET downloads = downloads + 1 WHERE id = ? AND changes() = 1", id);
    transaction.Commit();
    return archive;
}

std::optional<std::string> Scenarios::PublicIcon(ScenarioId id)
{
    // Nobody but its owner knows of a draft, which has no archive yet.
    Reading reading(database);
    const Rows row = reading.Run("SELECT content FROM files JOIN scenarios ON id = scenario"
                                 " WHERE scenario = ? AND kind = 'icon' AND " LISTED,
                                 id);
    return row ? std::optional(row.Bytes(0)) : std::nullopt;
}

std::optional<std::string> ImageTypeOf(std::string_view content)
{
    if (content.starts_with("\x89PNG\r\n\x1A\n"))
        return "image/png";
    if (content.starts_with("\xFF\xD8\xFF"))
        return "image/jpeg";
    return std::nullopt;
}

} // namespace ostrel::service

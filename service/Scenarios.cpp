#include "service/Scenarios.h"

#include "service/Archive.h"
#include "service/Database.h"
#include "service/Text.h"

#include <nlohmann/json.hpp>

namespace ostrel::service {
namespace {

constexpr std::size_t maxIconBytes = 8 << 20;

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
    transaction.Run("UPDATE scenarios SET updated = unixepoch() WHERE id = ?", id);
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
    Transaction transaction(database);
    Rows row = transaction.Run(R"(
        SELECT s.id, username, title, description, tags, updated, downloads,
               EXISTS (SELECT 1 FROM files WHERE scenario = s.id AND kind = 'icon')
        FROM scenarios AS s JOIN accounts ON accounts.id = owner
        WHERE visibility = 0
          AND EXISTS (SELECT 1 FROM files WHERE scenario = s.id AND kind = 'archive')
          AND (NOT ?1 OR owner = ?2)
          AND (instr(lower(title), lower(?3)) OR instr(lower(description), lower(?3))
               OR instr(lower(username), lower(?3)))
          AND NOT EXISTS (SELECT value FROM json_each(?4) EXCEPT SELECT value FROM json_each(tags))
        ORDER BY CASE ?5 WHEN 0 THEN updated WHEN 1 THEN s.id ELSE downloads END DESC, s.id DESC)",
                               search.owner.has_value(), search.owner.value_or(0), search.text, ToJson(search.tags),
                               static_cast<int>(search.order));

    SearchResult result;
    for (; row; row.Next(), ++result.total)
        if (result.total >= search.first && std::ssize(result.page) < search.count)
            result.page.push_back(ListingOf(row));
    return result;
}

Outcome<std::time_t> Scenarios::AdmitDownload(std::optional<AccountId> caller, ScenarioId id)
{
    Transaction transaction(database);
    const Rows row = transaction.Run("SELECT updated FROM scenarios JOIN files ON scenario = id AND kind = 'archive'"
                                     " WHERE id = ? AND (visibility = 0 OR owner = ?)",
                                     id, caller.value_or(0));
    if (!row)
        return notFound;
    const std::time_t updated = row.Number(0);
    transaction.Run("UPDATE scenarios SET downloads = downloads + 1 WHERE id = ?", id);
    transaction.Commit();
    return updated;
}

std::optional<std::string> Scenarios::Archive(ScenarioId id)
{
    Transaction transaction(database);
    const Rows row = transaction.Run("SELECT content FROM files WHERE scenario = ? AND kind = 'archive'", id);
    return row ? std::optional(row.Bytes(0)) : std::nullopt;
}

std::optional<std::string> Scenarios::PublicIcon(ScenarioId id)
{
    Transaction transaction(database);
    const Rows row = transaction.Run("SELECT content FROM files JOIN scenarios ON id = scenario"
                                     " WHERE scenario = ? AND kind = 'icon' AND visibility = 0",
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

/*
 * Keeps, for each piece of one or two characters, the set of public scenarios whose title,
 * description or author holds it, so that short searches need not scan the texts.
 * `AddPieceFunctions` gives a connection the SQL functions that split texts and combine sets, and
 * `FillPieces` builds the table `short_pieces` from the scenarios. Stored sets cover one chunk of
 * ids each, as a list or a bitmap. `ScenariosWith` and `ScenariosTagged` join them into one plain
 * bitmap over all chunks, which `CommonTo` intersects, `CountOf` counts, `IdsOf` lists and
 * `found_in` tests within a query.
 */
#include "service/TextPieces.h"

#include "service/Database.h"

#include <algorithm>
#include <array>
#include <bit>
#include <new>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace ostrel::service {
namespace {

// A chunk spans 4096 ids and its bitmap 512 bytes; id 5003 is offset 907 of chunk 1. Stored rows
// depend on this number, so they must be rebuilt if it changes.
constexpr int chunkShift = 12;
constexpr std::size_t chunkIds = std::size_t(1) << chunkShift;
constexpr std::size_t bitmapBytes = chunkIds / 8;
/// Up to this many, a chunk's set is kept as the ids' offsets in it, two bytes each, which is smaller than its bitmap.
/// A piece that few scenarios hold, as in a text of rare characters, then costs little.
constexpr std::size_t maxListedIds = bitmapBytes / 2 - 1;

/// The scenarios of one chunk that hold a piece, a bit for each.
using Chunk = std::array<unsigned char, bitmapBytes>;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool Continues(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

/// Where the character after the one at `at` begins.
std::size_t NextCharacter(std::string_view text, std::size_t at)
{
    // It moves at least one byte even if the text starts with a continuing byte, so callers always
    // get ahead.
    do
        ++at;
    while (at < text.size() && Continues(text[at]));
    // An empty text would otherwise give 1, past its end.
    return std::min(at, text.size());
}

/// Calls `take` with each piece of one and of two characters, stepping through the text as `instr` does: from its
/// first byte, then from each byte that does not continue a character.
template <class Take>
void ForEachPiece(std::string_view text, const Take& take)
{
    // The text `abc` gives `a`, `ab`, `b`, `bc` and `c`. `first`, `second` and `third` are the
    // starts of three neighbouring characters, and at the end of the text the later ones coincide.
    std::size_t second = NextCharacter(text, 0);
    for (std::size_t first = 0; first < text.size();) {
        const std::size_t third = second < text.size() ? NextCharacter(text, second) : second;
        take(text.substr(first, second - first));
        // The last character has no successor; without this check it would be taken twice.
        if (second < text.size())
            take(text.substr(first, third - first));
        first = std::exchange(second, third);
    }
}

/// The number of characters a piece spans as `ForEachPiece` counts them.
std::ptrdiff_t WidthOf(std::string_view piece)
{
    // The first byte counts whatever it is, as `NextCharacter` steps over it unseen. So `é`, the
    // bytes C3 A9, has width 1, and so has A9 alone.
    return piece.empty() ? 0 : 1 + std::ranges::count_if(piece.substr(1), [](char byte) { return !Continues(byte); });
}

void AddId(Chunk& chunk, std::int64_t id)
{
    // Only the low 12 bits are used, so the caller must see to it that the id belongs to this
    // chunk. Id 5003 has offset 907, which is bit 3 of byte 113.
    const auto offset = static_cast<std::size_t>(id) & (chunkIds - 1);
    chunk[offset >> 3] = static_cast<unsigned char>(chunk[offset >> 3] | (1U << (offset & 7)));
}

/// Adds the ids of a chunk's set, in either of its forms, to the chunk's bitmap.
void AddTo(unsigned char* bitmap, const unsigned char* bytes, std::size_t size)
{
    // The size alone tells the forms apart: a list has at most 255 ids and thus 510 bytes, never
    // 512.
    if (size == bitmapBytes) {
        for (std::size_t index = 0; index < size; ++index)
            bitmap[index] |= bytes[index];
        return;
    }
    for (std::size_t index = 0; index + 1 < size; index += 2) {
        // The low byte comes first, as `Encoded` writes it. The mask keeps any offset inside the
        // bitmap.
        const std::size_t offset = (bytes[index] | (std::size_t(bytes[index + 1]) << 8)) & (chunkIds - 1);
        bitmap[offset >> 3] = static_cast<unsigned char>(bitmap[offset >> 3] | (1U << (offset & 7)));
    }
}

Chunk Decoded(sqlite3_value* value)
{
    // An empty or NULL value has size 0, so its pointer is not read and the chunk stays empty.
    Chunk chunk{};
    AddTo(chunk.data(), static_cast<const unsigned char*>(sqlite3_value_blob(value)),
          static_cast<std::size_t>(sqlite3_value_bytes(value)));
    return chunk;
}

/// The one form of each set, so that equal sets are equal blobs and an empty one is empty.
std::string Encoded(const Chunk& chunk)
{
    std::size_t count = 0;
    for (const unsigned char byte : chunk)
        count += static_cast<std::size_t>(std::popcount(byte));
    // With 255 ids the list takes 510 bytes; with 256 it would take 512 and be mistaken for a
    // bitmap.
    if (count > maxListedIds)
        return {chunk.begin(), chunk.end()};
    std::string offsets;
    offsets.reserve(2 * count);
    for (std::size_t offset = 0; offset < chunkIds; ++offset)
        if (chunk[offset >> 3] & (1U << (offset & 7))) {
            // Offset 907, or 0x38B, becomes the bytes 8B 03. The offsets ascend, which keeps the
            // form unique.
            offsets += static_cast<char>(offset & 0xFF);
            offsets += static_cast<char>(offset >> 8);
        }
    return offsets;
}

void ResultSet(sqlite3_context* context, const Chunk& chunk)
{
    const std::string blob = Encoded(chunk);
    // SQLite must copy the bytes, since `blob` ends with this function.
    sqlite3_result_blob64(context, blob.data(), blob.size(), SQLITE_TRANSIENT);
}

// `id_set(id)`, gathering the ids of one chunk.
void GatherStep(sqlite3_context* context, int, sqlite3_value** arguments)
{
    // SQLite gives the memory zeroed, which is an empty chunk.
    auto* chunk = static_cast<Chunk*>(sqlite3_aggregate_context(context, sizeof(Chunk)));
    // SQLite gives no memory here if it has run out.
    if (!chunk)
        return sqlite3_result_error_nomem(context);
    // The query must group its rows by chunk, because `AddId` drops the part of the id that names
    // the chunk.
    AddId(*chunk, sqlite3_value_int64(arguments[0]));
}

void GatherFinal(sqlite3_context* context)
{
    // Asking for 0 bytes allocates nothing, so the pointer is null if no row was gathered, and the
    // result is the empty set.
    const auto* chunk = static_cast<const Chunk*>(sqlite3_aggregate_context(context, 0));
    ResultSet(context, chunk ? *chunk : Chunk{});
}

void UniteSets(sqlite3_context* context, int, sqlite3_value** arguments)
{
    // Decoding first lets the two sets differ in form. The result may change form too: 200 ids and
    // 100 others, both lists, unite to a bitmap.
    Chunk chunk = Decoded(arguments[0]);
    const Chunk more = Decoded(arguments[1]);
    for (std::size_t index = 0; index < chunk.size(); ++index)
        chunk[index] |= more[index];
    ResultSet(context, chunk);
}

void SubtractSets(sqlite3_context* context, int, sqlite3_value** arguments)
{
    Chunk chunk = Decoded(arguments[0]);
    const Chunk less = Decoded(arguments[1]);
    // Ids that only the second set has make no difference. A bitmap of 300 ids less 100 of them
    // shrinks to a list of 400 bytes.
    for (std::size_t index = 0; index < chunk.size(); ++index)
        chunk[index] &= static_cast<unsigned char>(~less[index]);
    ResultSet(context, chunk);
}

// `found_in(scenarios, id)`, over a bitmap of all the chunks.
void FoundIn(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const auto* bytes = static_cast<const unsigned char*>(sqlite3_value_blob(arguments[0]));
    const auto size = static_cast<std::size_t>(sqlite3_value_bytes(arguments[0]));
    const std::int64_t id = sqlite3_value_int64(arguments[1]);
    const auto byte = static_cast<std::size_t>(id >> 3);
    // The bitmap ends at some byte after its last id, so an id beyond it is simply not found. A
    // negative id is ruled out before its byte is used. Id 5003 is bit 3 of byte 625.
    sqlite3_result_int(context, id >= 0 && byte < size && (bytes[byte] & (1U << (id & 7))) != 0);
}

// `text_pieces(a, b, c)`, a table of the distinct pieces of its three texts.
struct PiecesCursor : sqlite3_vtab_cursor
{
    // Copies, because the texts they are cut from last only for the call of `FindPieces`.
    std::vector<std::string> pieces;
    std::size_t row = 0;
};

int ConnectPieces(sqlite3* connection, void*, int, const char* const*, sqlite3_vtab** table, char**)
{
    // The hidden columns take the arguments of the call. Their order makes them columns 1 to 3, on
    // which `PlanPieces` relies.
    if (const int result =
            sqlite3_declare_vtab(connection, "CREATE TABLE x (piece TEXT, a HIDDEN, b HIDDEN, c HIDDEN)"))
        return result;
    // The triggers call it.
    sqlite3_vtab_config(connection, SQLITE_VTAB_INNOCUOUS);
    *table = new (std::nothrow) sqlite3_vtab{};
    return *table ? SQLITE_OK : SQLITE_NOMEM;
}

int DisconnectPieces(sqlite3_vtab* table)
{
    delete table;
    return SQLITE_OK;
}

// The three texts must be known before the pieces are.
int PlanPieces(sqlite3_vtab*, sqlite3_index_info* plan)
{
    // Bit n is set once column n has a value, so all three texts together give 0b1110.
    int given = 0;
    for (int index = 0; index < plan->nConstraint; ++index) {
        const auto& constraint = plan->aConstraint[index];
        // Conditions on the piece itself or on the row id are left for SQLite to check.
        if (constraint.iColumn < 1 || constraint.op != SQLITE_INDEX_CONSTRAINT_EQ)
            continue;
        // A text may come from a table that this plan reads only later. Refusing the plan makes
        // SQLite try another order of the tables.
        if (!constraint.usable || (given & (1 << constraint.iColumn)))
            return SQLITE_CONSTRAINT;
        given |= 1 << constraint.iColumn;
        // `FindPieces` thus gets the texts in the order a, b, c, however the conditions are
        // listed.
        plan->aConstraintUsage[index].argvIndex = constraint.iColumn;
        // Asks SQLite not to compare the texts again, which would fail because `PieceColumn`
        // leaves the hidden columns NULL.
        plan->aConstraintUsage[index].omit = 1;
    }
    if (given != 0b1110)
        return SQLITE_CONSTRAINT;
    plan->estimatedCost = 100;
    plan->estimatedRows = 100;
    return SQLITE_OK;
}

int OpenPieces(sqlite3_vtab*, sqlite3_vtab_cursor** cursor)
{
    *cursor = new (std::nothrow) PiecesCursor{};
    return *cursor ? SQLITE_OK : SQLITE_NOMEM;
}

int ClosePieces(sqlite3_vtab_cursor* cursor)
{
    delete static_cast<PiecesCursor*>(cursor);
    return SQLITE_OK;
}

int FindPieces(sqlite3_vtab_cursor* base, int, const char*, int count, sqlite3_value** texts)
{
    auto& cursor = *static_cast<PiecesCursor*>(base);
    // No exception may pass through SQLite, which is C, so a lack of memory becomes a result code.
    try {
        // In a join SQLite runs the same cursor again for each outer row, so what the last run
        // left must go.
        cursor.pieces.clear();
        cursor.row = 0;
        for (int index = 0; index < count; ++index)
            if (const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(texts[index])))
                ForEachPiece(std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(texts[index]))),
                             [&](std::string_view piece) { cursor.pieces.emplace_back(piece); });
        // `unique` drops only neighbours, hence the sorting. A piece found in both title and
        // author then gives one row.
        std::ranges::sort(cursor.pieces);
        cursor.pieces.erase(std::ranges::unique(cursor.pieces).begin(), cursor.pieces.end());
        return SQLITE_OK;
    } catch (const std::bad_alloc&) {
        return SQLITE_NOMEM;
    }
}

int NextPiece(sqlite3_vtab_cursor* cursor)
{
    ++static_cast<PiecesCursor*>(cursor)->row;
    return SQLITE_OK;
}

int PastLastPiece(sqlite3_vtab_cursor* base)
{
    const auto& cursor = *static_cast<PiecesCursor*>(base);
    // Without pieces this holds from the start, so `PieceColumn` is not asked for a row that does
    // not exist.
    return cursor.row >= cursor.pieces.size();
}

int PieceColumn(sqlite3_vtab_cursor* base, sqlite3_context* context, int column)
{
    const auto& cursor = *static_cast<PiecesCursor*>(base);
    if (column == 0)
        sqlite3_result_text64(context, cursor.pieces[cursor.row].data(), cursor.pieces[cursor.row].size(),
                              SQLITE_TRANSIENT, SQLITE_UTF8);
    return SQLITE_OK;
}

int PieceRowId(sqlite3_vtab_cursor* cursor, sqlite3_int64* id)
{
    *id = static_cast<sqlite3_int64>(static_cast<PiecesCursor*>(cursor)->row);
    return SQLITE_OK;
}

// Without `xCreate` the table needs no CREATE VIRTUAL TABLE and is called by its name like a
// function. Without an update method it is read-only.
const sqlite3_module piecesModule{.iVersion = 0,
                                  .xCreate = nullptr,
                                  .xConnect = ConnectPieces,
                                  .xBestIndex = PlanPieces,
                                  .xDisconnect = DisconnectPieces,
                                  .xDestroy = DisconnectPieces,
                                  .xOpen = OpenPieces,
                                  .xClose = ClosePieces,
                                  .xFilter = FindPieces,
                                  .xNext = NextPiece,
                                  .xEof = PastLastPiece,
                                  .xColumn = PieceColumn,
                                  .xRowid = PieceRowId};

/// Adds a row's set of one chunk, its first column the chunk and its second the set, to a set of all the chunks.
void AddChunk(std::string& scenarios, const Rows& row)
{
    const std::string chunk = row.Bytes(1);
    // Chunk 1 starts at byte 512 of the whole bitmap.
    const auto base = static_cast<std::size_t>(row.Number(0)) * bitmapBytes;
    // The new bytes are zero, so chunks that have no row count as empty. Rows may come in any
    // order, and several may share a chunk.
    if (scenarios.size() < base + bitmapBytes)
        scenarios.resize(base + bitmapBytes);
    AddTo(reinterpret_cast<unsigned char*>(scenarios.data() + base),
          reinterpret_cast<const unsigned char*>(chunk.data()), chunk.size());
}

void Ensure(int result)
{
    if (result != SQLITE_OK)
        throw std::runtime_error(std::string("database: ") + sqlite3_errstr(result));
}

} // namespace

void AddPieceFunctions(sqlite3* connection)
{
    // SQLite lets a trigger or view call an innocuous function even where it does not trust the
    // schema.
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    // Modules and functions belong to a single connection, so each one that runs SQL naming them
    // needs this call first.
    Ensure(sqlite3_create_module_v2(connection, "text_pieces", &piecesModule, nullptr, nullptr));
    Ensure(
        sqlite3_create_function_v2(connection, "id_set", 1, flags, nullptr, nullptr, GatherStep, GatherFinal, nullptr));
    Ensure(
        sqlite3_create_function_v2(connection, "set_union", 2, flags, nullptr, UniteSets, nullptr, nullptr, nullptr));
    Ensure(sqlite3_create_function_v2(connection, "set_minus", 2, flags, nullptr, SubtractSets, nullptr, nullptr,
                                      nullptr));
    Ensure(sqlite3_create_function_v2(connection, "found_in", 2, flags, nullptr, FoundIn, nullptr, nullptr, nullptr));
}

void FillPieces(sqlite3* connection)
{
    // With a highest id of 5003 this is 1, and the loop goes through chunks 0 and 1.
    const std::int64_t lastChunk = Rows::Of(connection, "SELECT max(id) FROM scenarios").Number(0) >> chunkShift;
    // One chunk at a time, so that its sets are all that is held.
    std::unordered_map<std::string, Chunk> sets;
    for (std::int64_t chunk = 0; chunk <= lastChunk; ++chunk) {
        // The sets hold offsets within a chunk, so any left from the chunk before would be stored
        // under wrong ids.
        sets.clear();
        // Visibility 0 is `Visibility::Public`. The texts are folded by the database's `lower`, as
        // `ScenariosWith` folds what is sought; the two must agree. For chunk 1 the ids run from
        // 4096 to 8191.
        for (Rows row = Rows::Of(connection,
                                 "SELECT s.id, lower(title), lower(description), lower(username)"
                                 " FROM scenarios AS s JOIN accounts ON accounts.id = owner"
                                 " WHERE s.id BETWEEN ? AND ? AND visibility = 0 AND has_archive",
                                 chunk << chunkShift, ((chunk + 1) << chunkShift) - 1);
             row; row.Next()) {
            const std::int64_t id = row.Number(0);
            // A new piece starts with an empty set, and a piece that recurs in the same scenario
            // only sets its bit again.
            for (const int column : {1, 2, 3})
                ForEachPiece(row.Bytes(column), [&](std::string_view piece) { AddId(sets[std::string(piece)], id); });
        }
        // Nothing is removed beforehand, so rows that the table already has would stay.
        for (const auto& [piece, scenarios] : sets)
            Rows::Of(connection, "INSERT INTO short_pieces (piece, chunk, scenarios) VALUES (?, ?, ?)", piece, chunk,
                     Blob{Encoded(scenarios)});
    }
}

std::string ScenariosWith(Reading& reading, std::string_view text)
{
    const std::string lowered = reading.Run("SELECT lower(?)", text).Bytes(0);
    // The range below also finds wider pieces, which the width then drops: the lone byte C3 leads
    // to `é` and to `éa`, but has only width 1 itself.
    const std::ptrdiff_t width = WidthOf(lowered);
    std::string scenarios;
    // An empty text or one of three characters gives the same empty set as a piece that nobody
    // holds; the result does not tell these cases apart.
    if (width < 1 || width > 2)
        return scenarios;
    // A text that ends inside a character, as a search may, is found at the start of each piece that goes on from it.
    for (Rows row =
             reading.Run("SELECT chunk, scenarios, piece FROM short_pieces WHERE piece = ?"
                         " UNION ALL SELECT chunk, scenarios, piece FROM short_pieces WHERE piece >= ? AND piece < ?",
                         lowered, lowered + '\x80', lowered + '\xC0');
         row; row.Next())
        if (WidthOf(row.Bytes(2)) == width)
            AddChunk(scenarios, row);
    return scenarios;
}

std::string ScenariosTagged(Reading& reading, std::string_view tag)
{
    // The tag is looked up as given, without the folding that `ScenariosWith` does. The result has
    // the same form, so `CommonTo` can combine both.
    std::string scenarios;
    for (Rows row = reading.Run("SELECT chunk, scenarios FROM tag_sets WHERE tag = ?", tag); row; row.Next())
        AddChunk(scenarios, row);
    return scenarios;
}

std::string CommonTo(std::string_view scenarios, std::string_view others)
{
    // Ids past the end of the shorter set are missing from it and so cannot be common. The cut
    // also keeps `others[byte]` within bounds.
    std::string common(scenarios.substr(0, others.size()));
    for (std::size_t byte = 0; byte < common.size(); ++byte)
        common[byte] = static_cast<char>(common[byte] & others[byte]);
    return common;
}

std::int64_t CountOf(std::string_view scenarios)
{
    std::int64_t count = 0;
    // `std::popcount` takes unsigned types only, and `char` may be signed.
    for (const char byte : scenarios)
        count += std::popcount(static_cast<unsigned char>(byte));
    return count;
}

std::string IdsOf(std::string_view scenarios)
{
    // The ids come out ascending as a JSON array: the bytes 09 01 give `[0,3,8]`, and an empty set
    // gives `[]`. A length above 1 means that a number is there already and a comma is due.
    std::string ids = "[";
    for (std::size_t byte = 0; byte < scenarios.size(); ++byte)
        for (int bit = 0; bit < 8; ++bit)
            if (static_cast<unsigned char>(scenarios[byte]) & (1U << bit))
                ids += (ids.size() > 1 ? "," : "") + std::to_string(byte * 8 + bit);
    return ids + ']';
}

std::string SetOf(const std::vector<std::int64_t>& ids)
{
    // The reverse of `IdsOf`, for ids in any order and with repeats. The length follows the
    // highest id, not a whole chunk: 5003 alone takes 626 bytes, which `CommonTo` and `found_in`
    // accept as they do any length.
    std::string scenarios;
    for (const std::int64_t id : ids) {
        const auto byte = static_cast<std::size_t>(id >> 3);
        if (scenarios.size() <= byte)
            scenarios.resize(byte + 1);
        scenarios[byte] = static_cast<char>(scenarios[byte] | (1 << (id & 7)));
    }
    return scenarios;
}

} // namespace ostrel::service

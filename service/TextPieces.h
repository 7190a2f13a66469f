#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::service {

class Reading;

/// The functions through which the writer keeps, for each piece of one or two characters, the listed scenarios whose
/// title, description or author holds it: `text_pieces(a, b, c)` yields the distinct pieces of three texts, each
/// alone; `id_set(id)` gathers the ids of one chunk of 4,096 into a set, which `set_union(a, b)` and
/// `set_minus(a, b)` combine; `found_in(scenarios, id)` tests a set of all the chunks, as `ScenariosWith` gives it.
/// Every connection has them, since the triggers of the scenarios and accounts call them.
void AddPieceFunctions(sqlite3* connection);

/// Fills the sets of every piece from the listed scenarios at once, as an upgrade does.
void FillPieces(sqlite3* connection);

/// The listed scenarios whose title, description or author holds a text of one or two characters wherever a search
/// compares them: one bit for each id, the lowest first.
std::string ScenariosWith(Reading& reading, std::string_view text);

/// The listed scenarios that have a tag, as a set of the same form.
std::string ScenariosTagged(Reading& reading, std::string_view tag);

/// The scenarios that two such sets have in common.
std::string CommonTo(std::string_view scenarios, std::string_view others);

/// How many scenarios a set of `ScenariosWith` holds.
std::int64_t CountOf(std::string_view scenarios);

/// Its ids as a JSON array.
std::string IdsOf(std::string_view scenarios);

/// A set of the same form with just these ids.
std::string SetOf(const std::vector<std::int64_t>& ids);

} // namespace ostrel::service

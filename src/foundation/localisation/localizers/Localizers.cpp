/*
 * Loads translations from sheets into hash tables and answers lookups from them, or marks text
 * instead of translating it. Both table localizers read their sheet once, in the constructor, and
 * afterwards only search the hash. A result of nullopt means that the localizer has nothing to say
 * about the text.
 */
#include "foundation/localisation/localizers/Localizers.h"

#include "foundation/csv/CSVContainer.h"
#include "foundation/localisation/languages/Language.h"
#include "foundation/logging/Log.h"

namespace ostrel {
namespace {

CSVContainer OrEmpty(std::optional<CSVContainer> table, const QString& sheet)
{
    // The failure is logged here and becomes an empty table, so the callers' row loops simply run
    // zero times.
    if (!table)
        Log::Error("Could not load localization sheet '{0}'.", sheet);
    return std::move(table).value_or(CSVContainer());
}

/// An empty cell is no translation, except of the empty text.
template <class Key>
std::optional<QString> LookUp(const QHash<Key, QString>& strings, const QString& text)
{
    const auto found = strings.find(Key(text));
    if (found == strings.end() || (found->isEmpty() && !text.isEmpty()))
        return std::nullopt;
    return *found;
}

} // namespace

SpreadsheetLocalizer::SpreadsheetLocalizer(const QString& sheet, const Language& language)
{
    if (language == Locale::EN)
        return;
    const CSVContainer table = OrEmpty(CSVContainer::CreateFromAsset(sheet, {.namedColumns = true}), sheet);
    // Without columns there is nothing to look up, and the hash stays empty, which Localize
    // answers with nullopt.
    if (table.ColIds().isEmpty())
        return;

    const int source = table.GetColumnIndex(Locale::EN.column);
    const int target = table.GetColumnIndex(language.column);
    strings.reserve(table.Count());
    // A row without a translation is still stored, with an empty value: Strings() then has the
    // key, while LookUp reports no translation. If two rows have the same normalized key, the
    // later one wins.
    for (int row = 0; row < table.Count(); ++row)
        if (const CSVContainer::Cell english = table.GetValue(row, source))
            strings.insert(NormalizedString(*english), table.GetValue(row, target).value_or(QString()));
}

std::optional<QString> SpreadsheetLocalizer::Localize(const QString& englishString) const
{
    return strings.isEmpty() ? std::nullopt : LookUp(strings, englishString);
}

OverrideLocalizer::OverrideLocalizer(const QString& sheet, const QString& languageIdent)
{
    const CSVContainer table = OrEmpty(CSVContainer::CreateFromFile(sheet, {.namedColumns = true}), sheet);
    for (int row = 0; row < table.Count(); ++row) {
        const CSVContainer::Cell original = table.GetValue(row, table.GetColumnIndex("original"));
        const CSVContainer::Cell replacement = table.GetValue(row, table.GetColumnIndex(languageIdent));
        // The key is the raw text, so unlike in the spreadsheet table, tabs and line breaks must
        // match too.
        if (original)
            strings.insert(*original, replacement.value_or(QString()));
    }
}

std::optional<QString> OverrideLocalizer::Localize(const QString& englishString) const
{
    return LookUp(strings, englishString);
}

std::optional<QString> XXXLocalizer::Localize(const QString& englishString) const
{
    const QString mark = " ANN ";
    if (!englishString.contains(u'{'))
        return mark;

    // Each run is replaced where it stands: searching for it could hit an earlier mark or the inside of a brace.
    QString result;
    // "Hi {0}!" becomes " ANN {0} ANN ", and "{0}{1}" stays as it is, since no text lies between
    // the groups. An unclosed brace counts as text up to the end.
    for (qsizetype at = 0; at < englishString.size();) {
        const qsizetype open = englishString.indexOf(u'{', at);
        // The test for a missing brace is needed because indexOf takes a negative start as counted
        // from the end.
        const qsizetype close = open < 0 ? -1 : englishString.indexOf(u'}', open);
        if (open != at || close < 0)
            result += mark;
        if (close < 0)
            break;
        at = close + 1;
        result += englishString.sliced(open, at - open);
    }
    return result;
}

QString XXXLocalizer::ReplaceFirstOccurrence(QString text, const QString& occurrence, const QString& replacement)
{
    const qsizetype at = text.indexOf(occurrence);
    return at < 0 ? text : text.replace(at, occurrence.size(), replacement);
}

} // namespace ostrel

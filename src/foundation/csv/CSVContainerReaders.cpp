/*
 * Converts cells to typed values. ReadCell is the common path: it resets the value, checks the
 * bounds, hands the cell to a parser and logs what that refuses. The number parsers are stacked:
 * ParseFloat handles the percent sign, ParseGrouped the commas, ParsePlain the digits and
 * ParseWord infinity and NaN. Lists of numbers are split first and go through ParsePieces, where a
 * bad piece is an error for the caller, not a log entry.
 */
#include "foundation/colors/Colors.h"
#include "foundation/csv/CSVContainer.h"
#include "foundation/localisation/Locale.h"
#include "foundation/logging/Log.h"

#include <QVarLengthArray>

#include <charconv>

namespace ostrel {
namespace {

// `infinity` passes in any case, the other two words only as spelled here. For integers the branch
// falls away and the result is none.
template <class Number>
std::optional<Number> ParseWord([[maybe_unused]] QStringView text)
{
    if constexpr (std::floating_point<Number>) {
        using Limits = std::numeric_limits<Number>;
        if (text.compare(u"infinity", Qt::CaseInsensitive) == 0)
            return Limits::infinity();
        if (text == u"-Infinity")
            return -Limits::infinity();
        if (text == u"NaN")
            return Limits::quiet_NaN();
    }
    return std::nullopt;
}

/// The whole text as a number with an optional sign, in no locale's spelling.
template <class Number>
std::optional<Number> ParsePlain(QStringView text)
{
    const bool hasSign = text.startsWith(u'+') || text.startsWith(u'-');
    const QStringView digits = text.sliced(hasSign);
    // Catches empty text, so that `text[0]` below exists, and a second sign: `+-5` would otherwise
    // reach from_chars as `-5`.
    if (digits.isEmpty() || !(digits[0].isDigit() || digits[0] == u'.'))
        return ParseWord<Number>(text);

    // from_chars accepts a leading minus but no plus.
    const QStringView spelling = text[0] == u'+' ? digits : text;
    QVarLengthArray<char, 32> latin(spelling.size());
    // Characters beyond Latin-1 become null characters, so digits of other scripts, which pass
    // isDigit, fail in from_chars.
    std::ranges::transform(spelling, latin.begin(), &QChar::toLatin1);
    Number number{};
    const auto [end, failure] = std::from_chars(latin.begin(), latin.end(), number);
    // Requiring the end refuses `12abc`, and `1.5` for an integer. 3000000000 for a qint32 fails
    // with an out-of-range code.
    return failure == std::errc() && end == latin.end() ? std::optional(number) : std::nullopt;
}

/// Commas may stand behind the digits of the whole part.
template <class Number>
std::optional<Number> ParseGrouped(QStringView text)
{
    const qsizetype firstComma = text.indexOf(u',');
    if (firstComma < 0)
        return ParsePlain<Number>(text);

    const qsizetype wholeEnd = std::ranges::find_first_of(text, QStringView(u".eE")) - text.begin();
    // Group size is not checked: `1,234` gives 1234 and `1,2,3` gives 123, but `,5` and `1.5,0`
    // are refused. Without a dot or exponent, wholeEnd is the length of the text.
    if (firstComma == 0 || !text[firstComma - 1].isDigit() || text.lastIndexOf(u',') > wholeEnd)
        return std::nullopt;
    return ParsePlain<Number>(text.toString().remove(u','));
}

std::optional<float> ParseFloat(QStringView text)
{
    if (!text.endsWith(u'%'))
        return ParseGrouped<float>(text.trimmed());

    const std::optional<float> percent = ParseGrouped<float>(text.chopped(1).trimmed());
    return percent ? std::optional(*percent * 0.01f) : std::nullopt;
}

std::optional<bool> ParseBool(QStringView text)
{
    // Numbers are matched as spelled, so `1.00` is in neither list, and `-1` counts as no.
    static const QStringList yes{"on", "enabled", "1.0", "1", "yes"};
    static const QStringList no{"off", "disabled", "0.0", "0", "-1", "-1.0", "no"};
    // Beyond ASCII, the letters that lower case makes and those that a comparison without case matches differ.
    if (!std::ranges::all_of(text, [](QChar character) { return character.unicode() < 0x80; })) {
        const QString word = text.toString().toLower();
        if (word.trimmed() == u"true" || yes.contains(word))
            return true;
        if (word.trimmed() == u"false" || no.contains(word))
            return false;
        return std::nullopt;
    }
    const auto spells = [text](QStringView word) { return text.compare(word, Qt::CaseInsensitive) == 0; };
    // Only `true` and `false` may have blanks around them; `yes` with a blank in front is refused.
    if (text.trimmed().compare(u"true", Qt::CaseInsensitive) == 0 || std::ranges::any_of(yes, spells))
        return true;
    if (text.trimmed().compare(u"false", Qt::CaseInsensitive) == 0 || std::ranges::any_of(no, spells))
        return false;
    return std::nullopt;
}

std::optional<Requirement> ParseRequirement(QStringView text)
{
    for (const Requirement member : {Requirement::Optional, Requirement::Yes, Requirement::No})
        if (text.compare(NameOf(member), Qt::CaseInsensitive) == 0)
            return member;
    return std::nullopt;
}

template <class Number>
ErrorOr<bool> ParsePieces(const QStringList& pieces, std::vector<Number>& numbers)
{
    // Stops at the first bad piece, with the numbers before it left in the vector. Commas have
    // already split the cell, so `1,234` arrives here as 1 and 234.
    for (const QString& piece : pieces) {
        const std::optional<Number> number = ParsePlain<Number>(piece);
        if (!number)
            return Error(Locale::Text("'{0}' is not a number.", piece));
        numbers.push_back(*number);
    }
    return true;
}

} // namespace

bool CSVContainer::HasCell(int row, int col) const
{
    // A bad row is logged, a bad column is not.
    return ValidRow(row) && col >= 0 && col < csv.Width();
}

template <class T, class Parser>
bool CSVContainer::ReadCell(int row, int col, T& value, const char* typeWord, const Parser& parse) const
{
    value = T{};
    if (!HasCell(row, col))
        return false;

    // A number or a word is read where it lies in the text, without a copy of its own.
    QString undoubled;
    const QStringView cell = csv.View(row, col, undoubled);
    std::optional<T> parsed;
    // Parsers that cannot take a view, such as the one for QString, get a copy.
    if constexpr (std::invocable<const Parser&, QStringView>)
        parsed = parse(cell);
    else
        parsed = parse(cell.toString());
    if (parsed) {
        value = *parsed;
        return true;
    }

    const QString column = colIds.value(col, QString::number(col));
    // An empty cell that is refused is logged only for Color.
    if (std::same_as<T, float> && cell.endsWith(u'%'))
        Log::Warning("Unable to parse percentage '{0}' at row: {1}, column: {2}, into type float. File: {3}", cell, row,
                     column, csvId);
    else if (!cell.isEmpty() || std::same_as<T, Color>)
        Log::Warning("Unable to parse value '{0}' at row: {1}, column: {2}, into type {4}. File: {3}", cell, row,
                     column, csvId, typeWord);
    return false;
}

bool CSVContainer::TryParse(int row, int col, qint32& value) const
{
    return ReadCell(row, col, value, "int", ParseGrouped<qint32>);
}

bool CSVContainer::TryParse(int row, int col, qint16& value) const
{
    qint32 wide = 0;
    const bool isParsed = TryParse(row, col, wide);
    value = static_cast<qint16>(wide);
    return isParsed;
}

bool CSVContainer::TryParse(int row, int col, float& value) const
{
    return ReadCell(row, col, value, "float", ParseFloat);
}

bool CSVContainer::TryParse(int row, int col, bool& value) const
{
    return ReadCell(row, col, value, "bool", ParseBool);
}

bool CSVContainer::TryParse(int row, int col, Requirement& value) const
{
    return ReadCell(row, col, value, "Requirement", ParseRequirement);
}

bool CSVContainer::TryParse(int row, int col, Color& value) const
{
    value = {};
    // Needs a header although the column is given by index. Without one ReadCell is not reached,
    // which is why the value is already reset above.
    return HasHeaderFor(QString::number(col)) && ReadCell(row, col, value, "Color", Colors::TryParseColor);
}

bool CSVContainer::TryParse(int row, int col, Cell& value) const
{
    // True means that the cell lies in the table, even if it is none.
    const bool exists = HasCell(row, col);
    value = exists ? csv.At(row, col) : std::nullopt;
    return exists;
}

bool CSVContainer::TryParse(int row, int col, QString& value) const
{
    return ReadCell(row, col, value, "string", [](const QString& cell) { return cell; });
}

bool CSVContainer::TryParse(int row, int col, QStringList& value) const
{
    return ReadCell(row, col, value, "string", Split);
}

ErrorOr<bool> CSVContainer::TryParse(int row, int col, std::vector<qint32>& value) const
{
    value.clear();
    QStringList pieces;
    // An empty cell gives true and an empty vector; one outside the table gives false.
    return TryParse(row, col, pieces) ? ParsePieces(pieces, value) : false;
}

ErrorOr<bool> CSVContainer::TryParse(int row, const QString& col, std::vector<qint32>& value,
                                     const QStringList& pieces) const
{
    value.clear();
    // The numbers come from `pieces` alone, while row and column are only checked, so the caller
    // must have split that same cell.
    return IndexOf(col) && ValidRow(row) ? ParsePieces(pieces, value) : false;
}

ErrorOr<bool> CSVContainer::TryParse(int row, const QString& col, std::vector<float>& value,
                                     const QStringList& pieces) const
{
    value.clear();
    // ParsePlain also reads `infinity` here, but `50%`, which a single float cell may hold, is an
    // error.
    return IndexOf(col) && ValidRow(row) ? ParsePieces(pieces, value) : false;
}

} // namespace ostrel

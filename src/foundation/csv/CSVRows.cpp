/*
 * Turns a text of quoted cells into an index of spans and answers lookups from it. ParseCSVString
 * stores the text, takes the width from its first line, and lets a Parser move a single position
 * through it, first skipping lines, then reading rows. A row that is read appends its spans to
 * cells and closes with an entry in rowEnds, by which Find bounds a lookup. At and View cut the
 * text by span and undouble quotes only then.
 */
#include "foundation/csv/CSVRows.h"

#include "foundation/localisation/Locale.h"
#include "foundation/logging/Log.h"

namespace ostrel {
namespace {

constexpr QChar quote = u'"';

bool IsBreak(QChar character)
{
    return character == u'\n' || character == u'\r';
}

} // namespace

/// One pass over the text of the rows that it fills.
class CSVRows::Parser
{
public:
    explicit Parser(CSVRows& rows) : rows(rows), text(rows.text) {}

    bool AtEnd() const { return at == text.size(); }

    void SkipLine()
    {
        for (bool isQuoted = false; !AtEnd();) {
            isQuoted ^= text[at] == quote;
            if (CheckEOL(text, at++) && !isQuoted)
                return;
        }
    }

    /// False if a cell is malformed.
    bool ReadRow()
    {
        int filled = 0;
        do {
            const std::optional<Span> cell = ReadCell();
            // A surplus cell is read but dropped, so that the next row still starts in the right
            // place.
            if (filled == rows.width) {
                WarnOfSurplus();
            } else if (cell) {
                rows.cells.push_back(*cell);
                ++filled;
            } else {
                return false;
            }
        } while (!AtEnd() && text[at - 1] == u',');

        // Until the row's end is stored, Count() is this row's own index, counted from 0 after the
        // skipped lines.
        if (filled < rows.width)
            ValuesWarning(rows.Count(), rows.width, filled);
        rows.rowEnds.push_back(rows.cells.size());
        return true;
    }

private:
    /// Reads through the separator behind the cell.
    std::optional<Span> ReadCell()
    {
        // An odd number of marks means inside quotes, where the search jumps to the next quote,
        // past commas and breaks. For "a""b" the marks reach 4, first is 0 and last is 5, which
        // gives begin 1, size 4 and doubled quotes.
        qsizetype first = -1;
        qsizetype last = -1;
        int marks = 0;
        while (!AtEnd()) {
            const qsizetype here = at++;
            if (text[here] == quote) {
                first = first < 0 ? here : first;
                last = here;
                marks += SwitchesQuoting(here);
                if (marks % 2 == 1)
                    at = std::find(text.begin() + at, text.end(), quote) - text.begin();
            } else if (text[here] == u',' || CheckEOL(text, here)) {
                break;
            }
        }

        const bool isCutOff = marks % 2 == 1 && last != text.size() - 1;
        // Equal positions mean no quote at all, both being -1, or a single one. An empty cell has
        // two quotes and passes with size 0.
        if (first == last || isCutOff)
            return std::nullopt;
        return Span{qint32(first + 1), quint32(last - first - 1), marks >= 3};
    }

    /// A quote behind a backslash is plain text, unless what follows shows it to be doubled or to close its cell.
    bool SwitchesQuoting(qsizetype index) const
    {
        if (index == 0 || text[index - 1] != u'\\' || index + 1 == text.size())
            return true;
        const QChar next = text[index + 1];
        return next == quote || next == u',' || IsBreak(next);
    }

    void WarnOfSurplus() const
    {
        // Quoting all that has been read would make the log of a bad file grow with the square of its size.
        constexpr qsizetype longestQuotation = 500;
        Log::Warning("Parsed {0} values on line {3}, when {1} where expected. Line: '{2}'", rows.width + 1, rows.width,
                     text.first(at - 1).right(longestQuotation), rows.Count());
        ValuesWarning(rows.Count(), rows.width, rows.width + 1);
    }

    CSVRows& rows;
    const QStringView text;
    qsizetype at = 0;
};

ErrorOr<CSVRows> CSVRows::ParseCSVString(const QString& csv, int beginRowIndex, int numRows)
{
    if (csv.isEmpty())
        Log::Warning("CSV string is empty");
    if (!std::in_range<qint32>(csv.size()))
        return Error(Locale::Text("CSV file is too large"));

    CSVRows rows;
    rows.text = csv;
    rows.width = CountCSVValues(csv);

    // A stored cell has at least two quotes of its own, so half their number is room enough.
    if (numRows == noLimit)
        rows.cells.reserve(std::ranges::count(csv, quote) / 2);

    // The parser takes its view from rows.text, which must therefore be set before.
    Parser parser(rows);
    for (int skipped = 0; skipped < beginRowIndex && !parser.AtEnd(); ++skipped)
        parser.SkipLine();
    while (!parser.AtEnd() && rows.Count() < numRows)
        if (!parser.ReadRow())
            return Error(Locale::Text("CSV row {0} has a cell that is not in quotation marks",
                                      beginRowIndex + rows.Count() + 1));
    // This row ends where the one before it ended, so Find gives null for its columns. With
    // numRows 2, Count() becomes 3.
    if (!parser.AtEnd())
        rows.rowEnds.push_back(rows.cells.size());
    return rows;
}

int CSVRows::CountCSVValues(QStringView csv)
{
    int count = csv.isEmpty() ? 0 : 1;
    bool isQuoted = false;
    for (const QChar character : csv) {
        isQuoted ^= character == quote;
        if (!isQuoted && IsBreak(character))
            break;
        count += !isQuoted && character == u',';
    }
    return count;
}

bool CSVRows::CheckEOL(QStringView csv, qsizetype index)
{
    if (index + 1 >= csv.size())
        return true;
    // In CR LF only the LF ends the line. LF LF makes two ends, but CR LF CR LF makes one, at its
    // last LF.
    return IsBreak(csv[index]) && (!IsBreak(csv[index + 1]) || csv[index + 1] == csv[index]);
}

void CSVRows::ValuesWarning(int lineIndex, int expectedResult, int actualResult)
{
    Log::Warning("Issue parsing line {0}! Expected values per row is {1} but got {2}", lineIndex, expectedResult,
                 actualResult);
}

const CSVRows::Span* CSVRows::Find(int row, int column) const
{
    // With rowEnds 3 and 5, column 1 of row 1 is cell 4, while column 2 gives 5, which is past the
    // row.
    const size_t index = (row > 0 ? rowEnds[row - 1] : 0) + column;
    return column < 0 || index >= rowEnds[row] ? nullptr : &cells[index];
}

CSVRows::Cell CSVRows::At(int row, int column) const
{
    const Span* const span = Find(row, column);
    if (!span)
        return std::nullopt;

    QString cell = text.sliced(span->begin, span->size);
    if (span->hasDoubledQuotes)
        cell.replace(QLatin1String("\"\""), QLatin1String("\""));
    return cell;
}

QStringView CSVRows::View(int row, int column, QString& undoubled) const
{
    const Span* const span = Find(row, column);
    if (!span)
        return {};
    if (!span->hasDoubledQuotes)
        return QStringView(text).sliced(span->begin, span->size);
    undoubled = *At(row, column);
    return undoubled;
}

} // namespace ostrel

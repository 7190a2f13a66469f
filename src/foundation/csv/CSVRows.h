#pragma once

#include "foundation/error/Error.h"

#include <vector>

namespace ostrel {

/// The rows of a table in which every cell stands in double quotes. It keeps the text and where the cells lie in it,
/// so parsing copies nothing and the memory stays in proportion to the text, however ragged the rows.
class CSVRows
{
public:
    /// None where the line did not fill the cell.
    using Cell = std::optional<QString>;

    static constexpr int noLimit = std::numeric_limits<int>::max();

    /// Skips `beginRowIndex` lines and reads up to `numRows`; if the text goes on, an unfilled row follows them.
    /// Rows of the wrong width are logged. A cell without its quotes, and so an empty line, is an error.
    static ErrorOr<CSVRows> ParseCSVString(const QString& csv, int beginRowIndex, int numRows = noLimit);

    /// The number of cells on the first line, which is the width of every row.
    static int CountCSVValues(QStringView csv);
    /// True at the last position, and at the last character of a run of alternating CR and LF.
    static bool CheckEOL(QStringView csv, qsizetype index);
    static void ValuesWarning(int lineIndex, int expectedResult, int actualResult);

    int Count() const { return int(rowEnds.size()); }
    int Width() const { return width; }
    /// The row must exist.
    Cell At(int row, int column) const;
    /// The same without a copy where the cell holds no doubled quotes: it lies in the table's text, or else in
    /// `undoubled`. Null where the line did not fill the cell.
    QStringView View(int row, int column, QString& undoubled) const;

private:
    class Parser;

    struct Span
    {
        qint32 begin;
        quint32 size : 31;
        bool hasDoubledQuotes : 1;
    };

    /// None where the line did not fill the cell.
    const Span* Find(int row, int column) const;

    QString text;
    int width = 0;
    std::vector<Span> cells;
    /// For each row, the index in `cells` behind its last cell.
    std::vector<size_t> rowEnds;
};

} // namespace ostrel

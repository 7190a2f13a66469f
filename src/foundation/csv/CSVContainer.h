#pragma once

#include "foundation/csv/CSVRows.h"
#include "foundation/csv/FromSpreadsheet.h"

#include <QHash>
#include <QStringList>

#include <functional>

namespace ostrel {

/// Where the rows of a table's text begin.
struct CSVLayout
{
    /// Lines above the first row, or above the header if there is one.
    int skipRows = 0;
    /// Whether the first line that is not skipped names the columns.
    bool namedColumns = false;
};

/// A table as `CSVWriter` writes it, with readers for its cells. It never changes once it has been parsed.
class CSVContainer
{
public:
    using Cell = CSVRows::Cell;
    using CellTest = std::function<bool(const Cell&)>;

    /// `id` names the table in the log.
    static ErrorOr<CSVContainer> Parse(const QString& csvContent, const QString& id, CSVLayout layout = {});
    static ErrorOr<CSVContainer> Parse(const QString& csvContent, CSVLayout layout = {});

    /// From a built-in text, in which a backslash and "n" stand for a line break. A sheet may name its tab behind a
    /// "$". Failures are logged.
    static std::optional<CSVContainer> CreateFromAsset(const QString& sheet, CSVLayout layout = {});
    static std::optional<CSVContainer> CreateFromAsset(const QString& sheet, const QString& tab, CSVLayout layout = {});
    /// From a file in the data folder; here the tab is required. Failures are logged.
    static std::optional<CSVContainer> CreateFromFile(const QString& sheet, CSVLayout layout = {});
    static std::optional<CSVContainer> CreateFromFile(const QString& sheet, const QString& tab, CSVLayout layout = {});
    static ErrorOr<CSVContainer> CreateFromPath(const QString& path, CSVLayout layout = {});

    static QString BuildAssetPath(const QString& sheet, const QString& tab);
    static QString BuildFilePath(const QString& sheet, const QString& tab);
    /// The sheet and, if there is a "$", the tab.
    static QStringList FileTabFormat(const QString& file);
    /// A missing or empty file is logged and gives the empty text.
    static QString OpenCSVFile(const QString& file);

    /// The number of rows below the header.
    int Count() const { return csv.Count(); }
    const CSVRows& Rows() const { return csv; }
    const QStringList& ColIds() const { return colIds; }
    const QString& CsvId() const { return csvId; }

    bool HasColumn(const QString& col) const;
    /// A column that is missing is logged and gives 0.
    int GetColumnIndex(const QString& col) const;

    /// The first row that matches, or -1.
    int FindRow(int column, const CellTest& predicate) const;
    int FindRow(int column, const QString& value) const;
    int FindRow(const QString& column, const CellTest& predicate) const;
    int FindRow(const QString& column, const QString& value) const;

    /// These two log what they refuse.
    bool ValidRow(int row) const;
    bool ValidCol(int row, int col) const;

    /// Outside the table: logged, and none by name but the empty text by index.
    Cell GetValue(int row, const QString& col) const;
    Cell GetValue(int row, int col) const;
    /// The cell split at commas and blanks, without empty pieces.
    QStringList GetArray(int row, const QString& col) const;

    // A cell that does not parse gives false and a zero value, and is logged unless it is empty.
    bool TryParse(int row, int col, qint32& value) const;
    bool TryParse(int row, int col, qint16& value) const;
    /// Also reads "infinity" and percentages.
    bool TryParse(int row, int col, float& value) const;
    /// Also reads words such as "on" and "no".
    bool TryParse(int row, int col, bool& value) const;
    bool TryParse(int row, int col, Requirement& value) const;
    bool TryParse(int row, int col, Color& value) const;
    bool TryParse(int row, int col, Cell& value) const;
    bool TryParse(int row, int col, QString& value) const;
    bool TryParse(int row, int col, QStringList& value) const;
    /// In a list of numbers a piece that does not parse is an error.
    ErrorOr<bool> TryParse(int row, int col, std::vector<qint32>& value) const;
    ErrorOr<bool> TryParse(int row, const QString& col, std::vector<qint32>& value, const QStringList& pieces) const;
    ErrorOr<bool> TryParse(int row, const QString& col, std::vector<float>& value, const QStringList& pieces) const;

    /// By name; a column that is missing gives false without a message.
    template <class T>
    auto TryParse(int row, const QString& col, T& value) const -> decltype(TryParse(row, 0, value))
    {
        value = T{};
        const std::optional<int> index = IndexOf(col);
        if (!index)
            return false;
        return TryParse(row, *index, value);
    }

    /// A `FromSpreadsheet` field of a record type and the column of this table that holds it.
    struct FieldColumn
    {
        const FieldInfo* field = nullptr;
        /// None if the table lacks the column.
        std::optional<int> index;
        bool isPublic = true;
    };
    /// Found once, they serve every row: a row then costs no look-up by name.
    std::vector<FieldColumn> ColumnsOf(const RecordType& type) const;

    /// As by name, without the look-up.
    Cell GetValue(int row, const FieldColumn& col) const;
    QStringList GetArray(int row, const FieldColumn& col) const;
    template <class T>
    auto TryParse(int row, const FieldColumn& col, T& value) const -> decltype(TryParse(row, 0, value))
    {
        value = T{};
        return col.index && TryParse(row, *col.index, value);
    }

    /// Fills the record's `FromSpreadsheet` fields from a row and lets it finish the job. The value lists the fields
    /// that could not be handled. A list with a piece that does not convert fails the load as a whole.
    template <Record T>
    ErrorOr<std::vector<Error>> Load(int row, T& creatable) const
    {
        return Load(row, creatable, ColumnsOf(T::Fields()));
    }
    /// The same with the columns of T's fields, found beforehand for the rows of this table.
    template <Record T>
    ErrorOr<std::vector<Error>> Load(int row, T& creatable, const std::vector<FieldColumn>& columns) const
    {
        return LoadRecord(row, creatable, creatable, columns);
    }

private:
    static QStringList Split(const Cell& cell);

    Error GetColumnNames(const QString& csvContent, int beginRowIndex);
    std::optional<int> IndexOf(const QString& col) const;
    /// Logs that the table has no header, if so.
    bool HasHeaderFor(const QString& col) const;
    bool HasCell(int row, int col) const;
    template <class T, class Parser>
    bool ReadCell(int row, int col, T& value, const char* typeWord, const Parser& parse) const;
    ErrorOr<std::vector<Error>> LoadRecord(int row, const RecordRef& record, IExcelCreatable& creatable,
                                           const std::vector<FieldColumn>& columns) const;

    CSVRows csv;
    QStringList colIds;
    std::optional<QHash<QString, int>> colMap;
    QString csvId;
};

} // namespace ostrel

/*
 * Turns CSV text into a table and answers look-ups in it by row and by column index or name. The
 * Create functions find and read the text, then pass it to Parse, which reads the rows and, if the
 * layout asks for it, the header that fills the name map. Look-ups by name depend on that map, so
 * they find no column in a table parsed without named columns, while access by index works either
 * way.
 */
#include "foundation/csv/CSVContainer.h"

#include "foundation/io/FileStreamStrategy.h"
#include "foundation/localisation/Locale.h"
#include "foundation/logging/Log.h"
#include "platform/resources/Resources.h"
#include "platform/system/Application.h"

#include <QFileInfo>

namespace ostrel {
namespace {

ErrorOr<QString> ReadText(const QString& path)
{
    const QFileInfo file(path);
    return FileStreamStrategy(file.fileName(), file.path()).ReadAllAsString();
}

// Logs the error of Parse and gives an empty optional in its place. The id keeps its dollar sign
// even without a tab: sheet `items` and tab `main` give `items$main`, an empty tab gives `items$`.
std::optional<CSVContainer> ParseSheet(const QString& text, const QString& sheet, const QString& tab, CSVLayout layout)
{
    const QString id = sheet + u'$' + tab;
    ErrorOr<CSVContainer> table = CSVContainer::Parse(text, id, layout);
    if (table.HasValue())
        return std::move(table).GetValue();
    Log::Error("Could not parse csv file '{0}': {1}", id, table.GetLocalisedError());
    return std::nullopt;
}

} // namespace

ErrorOr<CSVContainer> CSVContainer::Parse(const QString& csvContent, const QString& id, CSVLayout layout)
{
    // A header takes one line more: with skipRows 2 and named columns, 3 lines are left out here
    // and the header is read from the third. Row 0 is thus the first data row in either layout.
    ErrorOr<CSVRows> rows =
        CSVRows::ParseCSVString(csvContent, layout.namedColumns ? layout.skipRows + 1 : layout.skipRows);
    if (rows.HasError())
        return rows.Demote();

    CSVContainer table;
    table.csvId = id;
    table.csv = std::move(rows).GetValue();
    if (layout.namedColumns)
        if (const Error header = table.GetColumnNames(csvContent, layout.skipRows); header.HasError())
            return header;
    return table;
}

ErrorOr<CSVContainer> CSVContainer::Parse(const QString& csvContent, CSVLayout layout)
{
    return Parse(csvContent, "unknown", layout);
}

Error CSVContainer::GetColumnNames(const QString& csvContent, int beginRowIndex)
{
    const ErrorOr<CSVRows> parsed = CSVRows::ParseCSVString(csvContent, beginRowIndex, 1);
    if (parsed.HasError())
        return parsed.Demote();
    const CSVRows& header = parsed.GetValue();
    // A missing header row is not an error: colMap stays unset, and the table counts as one
    // without names.
    if (header.Count() == 0) {
        Log::Warning("Can't retrieve column names. CSV is empty.");
        return Error::none;
    }

    colMap.emplace();
    for (int column = 0; column < header.Width(); ++column) {
        const Cell name = header.At(0, column);
        colIds.append(name.value_or(QString()));
        // The first column keeps a repeated name: in `a,b,a` the name `a` stays at 0, and column 2
        // goes in under a longer key. A plain insert would replace the entry, as QHash holds one
        // value per key.
        if (name && colMap->contains(*name))
            colMap->insert(Format("{0}_duplicate_column_ostrel_cookies_daffodil{1}", name, column), column);
        else if (name)
            colMap->insert(*name, column);
    }
    return Error::none;
}

std::optional<CSVContainer> CSVContainer::CreateFromAsset(const QString& sheet, CSVLayout layout)
{
    const QStringList parts = FileTabFormat(sheet);
    // `value(1)` is empty if there is no dollar sign; the sheet is then used as the asset path
    // itself.
    return CreateFromAsset(parts[0], parts.value(1), layout);
}

std::optional<CSVContainer> CSVContainer::CreateFromAsset(const QString& sheet, const QString& tab, CSVLayout layout)
{
    const QString path = tab.isEmpty() ? sheet : BuildAssetPath(sheet, tab);
    if (std::optional<QString> text = Resources::LoadText(path))
        return ParseSheet(text->replace("\\n", "\n"), sheet, tab, layout);
    Log::Error("Could not open Excel Asset '{0}' sheet, tab '{1}' with path 'resources/{2}'", sheet, tab, path);
    return std::nullopt;
}

std::optional<CSVContainer> CSVContainer::CreateFromFile(const QString& sheet, CSVLayout layout)
{
    const QStringList parts = FileTabFormat(sheet);
    if (!parts.value(1).isEmpty())
        return CreateFromFile(parts[0], parts[1], layout);
    Log::Error("Excel File sheet '{0}' contains no tab (for example: mysheet.xlsx$mytab)", sheet);
    return std::nullopt;
}

std::optional<CSVContainer> CSVContainer::CreateFromFile(const QString& sheet, const QString& tab, CSVLayout layout)
{
    // OpenCSVFile already logs a missing or empty file, so such a file leaves two entries.
    if (const QString text = OpenCSVFile(BuildFilePath(sheet, tab)); !text.isEmpty())
        return ParseSheet(text, sheet, tab, layout);
    Log::Error("Could not open Excel Asset '{0}' sheet, tab '{1}'", sheet, tab);
    return std::nullopt;
}

// Failures go back to the caller as errors and are not logged here. The path becomes the table's
// id.
ErrorOr<CSVContainer> CSVContainer::CreateFromPath(const QString& path, CSVLayout layout)
{
    if (!QFileInfo(path).isFile())
        return Error(Locale::Text("CSV file does not exist"));
    const ErrorOr<QString> text = ReadText(path);
    if (text.HasError())
        return text.Demote();
    if (text.GetValue().isEmpty())
        return Error(Locale::Text("CSV file is empty"));
    return Parse(text.GetValue(), path, layout);
}

QString CSVContainer::BuildAssetPath(const QString& sheet, const QString& tab)
{
    // Only the folder and the last suffix are dropped: `data/items.v2.xlsx` with tab `main` gives
    // `generated/items.v2 - main`.
    return Format("generated/{0} - {1}", QFileInfo(sheet).completeBaseName(), tab);
}

QString CSVContainer::BuildFilePath(const QString& sheet, const QString& tab)
{
    return Format("{0}/{1} - {2}.csv", Application::PersistentDataPath(), QFileInfo(sheet).completeBaseName(), tab);
}

QStringList CSVContainer::FileTabFormat(const QString& file)
{
    // Splits at the first sign, so `a$b$c` gives `a` and `b$c`.
    const qsizetype dollar = file.indexOf(u'$');
    return dollar < 0 ? QStringList{file} : QStringList{file.first(dollar), file.sliced(dollar + 1)};
}

QString CSVContainer::OpenCSVFile(const QString& file)
{
    if (!QFileInfo(file).isFile()) {
        Log::Error("File '{0}' does not exist!", file);
        return {};
    }
    QString text = ReadText(file).GetValue();
    if (text.isEmpty())
        Log::Warning("File '{0}' is empty!", file);
    return text;
}

std::optional<int> CSVContainer::IndexOf(const QString& col) const
{
    const int index = colMap ? colMap->value(col, -1) : -1;
    return index >= 0 ? std::optional(index) : std::nullopt;
}

// A true result says only that a header exists, not that it has `col`, which is used for the
// message alone.
bool CSVContainer::HasHeaderFor(const QString& col) const
{
    if (!colMap)
        Log::Warning("Attempt to locate column '{0}' was unsuccesful, no colIDs currently exists!", col);
    return colMap.has_value();
}

bool CSVContainer::HasColumn(const QString& col) const
{
    return HasHeaderFor(col) && colMap->contains(col);
}

int CSVContainer::GetColumnIndex(const QString& col) const
{
    const std::optional<int> index = IndexOf(col);
    if (!index)
        Log::Warning("Attempt to locate column '{0}' was unsuccesful", col);
    return index.value_or(0);
}

int CSVContainer::FindRow(int column, const CellTest& predicate) const
{
    // Gives -1 without a log entry. The overloads by name rely on this, as they pass -1 for an
    // unknown name.
    if (column < 0 || column >= csv.Width())
        return -1;
    for (int row = 0; row < Count(); ++row)
        if (predicate(csv.At(row, column)))
            return row;
    return -1;
}

int CSVContainer::FindRow(int column, const QString& value) const
{
    // A cell that is none matches no value, not even the empty text.
    return FindRow(column, [&](const Cell& cell) { return cell == value; });
}

int CSVContainer::FindRow(const QString& column, const CellTest& predicate) const
{
    return FindRow(IndexOf(column).value_or(-1), predicate);
}

int CSVContainer::FindRow(const QString& column, const QString& value) const
{
    return FindRow(IndexOf(column).value_or(-1), value);
}

bool CSVContainer::ValidRow(int row) const
{
    const bool isValid = row >= 0 && row < Count();
    if (!isValid)
        Log::Error("Row {0} is out of bounds in csv file '{1}'", row, csvId);
    return isValid;
}

bool CSVContainer::ValidCol(int row, int col) const
{
    const bool isValid = col >= 0 && col < csv.Width();
    if (!isValid)
        Log::Warning("Column {0} is out of bounds in csv file '{1}' on row {2}", col, csvId, row);
    return isValid;
}

CSVContainer::Cell CSVContainer::GetValue(int row, const QString& col) const
{
    if (!HasHeaderFor(col) || !ValidRow(row))
        return std::nullopt;
    if (const std::optional<int> index = IndexOf(col))
        return csv.At(row, *index);
    Log::Error("Unable to retrieve value from csv \"{2}\". Row \"{0}\" does not have column index \"{1}\"", row, col,
               csvId);
    return std::nullopt;
}

CSVContainer::Cell CSVContainer::GetValue(int row, int col) const
{
    return ValidRow(row) && ValidCol(row, col) ? csv.At(row, col) : QString();
}

CSVContainer::Cell CSVContainer::GetValue(int row, const FieldColumn& col) const
{
    // Without an index, the overload by name logs the reason and gives none. With one, only the
    // row is checked, so `col` must come from ColumnsOf on this same table.
    if (!col.index)
        return GetValue(row, col.field->Name());
    return ValidRow(row) ? csv.At(row, *col.index) : std::nullopt;
}

QStringList CSVContainer::GetArray(int row, const QString& col) const
{
    return Split(GetValue(row, col));
}

QStringList CSVContainer::GetArray(int row, const FieldColumn& col) const
{
    return Split(GetValue(row, col));
}

QStringList CSVContainer::Split(const Cell& cell)
{
    // Both separators become commas: `1, 2` turns into `1,,2`, and skipping empty parts leaves `1`
    // and `2`.
    return cell.value_or(QString()).replace(u' ', u',').split(u',', Qt::SkipEmptyParts);
}

} // namespace ostrel

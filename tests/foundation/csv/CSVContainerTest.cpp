/*
 * Covers parsing of quoted CSV text, lookup by header or index, typed reading of cells and loading
 * from a file. Table builds a container from text with apostrophes as quotation marks, Cells turns
 * a container back into one comparable string, and Read passes a single cell through TryParse.
 * Tests that expect warnings hold a ConsoleCapture while they make the calls and then count its
 * lines.
 */
#include "foundation/csv/CSVContainer.h"

#include "platform/system/Application.h"
#include "support/ConsoleCapture.h"
#include "support/Files.h"

#include <gmock/gmock.h>

namespace ostrel {
namespace {

/// The tables here are written with apostrophes for quotation marks.
ErrorOr<CSVContainer> Table(QString text, CSVLayout layout = {})
{
    // Every apostrophe is swapped, so a cell in these tables cannot contain a real one.
    return CSVContainer::Parse(text.replace(u'\'', u'"'), layout);
}

/// Every cell in brackets, a dash for an absent one, and a semicolon behind each row.
QString Cells(const ErrorOr<CSVContainer>& table)
{
    // The rows are walked even after a failure. The expected text "error" thus also requires that
    // a failed result yields no rows.
    QString text = table.HasError() ? "error" : "";
    const CSVRows& rows = table.GetValue().Rows();
    for (int row = 0; row < rows.Count(); ++row, text += u';')
        for (int column = 0; column < rows.Width(); ++column)
            text += rows.At(row, column) ? u'[' + *rows.At(row, column) + u']' : "-";
    return text.replace(u'"', u'\'');
}

template <class T>
std::optional<T> Read(const QString& cell)
{
    // The cell becomes row 0 of a table with the single column "h", which is why warnings name
    // that row and column.
    T value{};
    return Table("'h'\n'" + cell + "'", {.namedColumns = true}).GetValue().TryParse(0, "h", value)
               ? std::optional(value)
               : std::nullopt;
}

TEST(CSVContainer, ReadsQuotedCellsAndRefusesAnythingElse)
{
    // A quotation mark behind a backslash still closes the cell if a comma, a line end or the end
    // of the text follows: 'b\' gives b\. Elsewhere it belongs to the cell, so 'c\'d' stays one
    // cell. A blank line is tolerated between \r\n breaks but refused between \n breaks.
    const std::pair<QString, QString> cases[] = {
        {"'a','b'\n'c','d'", "[a][b];[c][d];"},
        {"'a','b'\r\n\r\n'c','d'\r\n", "[a][b];[c][d];"},
        {"'a'\r'b'\n", "[a];[b];"},
        {" 'a' , 'b' ", "[a][b];"},
        {"'','''','a''b'", "[]['][a'b];"},
        {"'a,b','c\nd'", "[a,b][c\nd];"},
        {"'a\\','b\\'\n'c\\'d','e\\'", "[a\\][b\\];[c\\'d][e\\];"},
        {"", ""},
        {"a,b", "error"},
        {"'a',,'b'", "error"},
        {"'a'\n\n'b'", "error"},
        {"'a','b", "error"},
        {"'a','b''c", "error"},
        {"'", "error"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Cells(Table(text)), expected) << text.toStdString();
}

TEST(CSVContainer, WarnsOfRaggedRowsAndKeepsTheWidth)
{
    const ConsoleCapture console;
    // The first row fixes the width at 2. The short row gets an absent cell, shown as a dash, and
    // the long one loses its third value. These warnings count lines from zero.
    EXPECT_EQ(Cells(Table("'a','b'\n'c'\n'd','e','f'")), "[a][b];[c]-;[d][e];");
    EXPECT_EQ(console.Count("Issue parsing line 1! Expected values per row is 2 but got 1"), 1);
    EXPECT_EQ(console.Count("Parsed 3 values on line 2, when 2 where expected."), 1);
    EXPECT_EQ(console.Count("Issue parsing line 2! Expected values per row is 2 but got 3"), 1);
}

TEST(CSVContainer, FindsCellsByTheHeaderBehindSkippedLines)
{
    // The skipped row has a line break inside quotation marks, so skipRows counts parsed rows and
    // not lines of text. The second "a" is renamed, which keeps its column reachable by name.
    const CSVContainer table =
        Table("'two\nlines','',''\n'a','b','a'\n'1','x, y z','3'\n'4','','6'", {.skipRows = 1, .namedColumns = true})
            .GetValue();
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.GetValue(1, "a"), "4");
    EXPECT_EQ(table.GetValue(1, "a_duplicate_column_ostrel_cookies_daffodil2"), "6");
    // Both commas and spaces separate the elements, and the pair in "x, y" yields no empty element
    // between them.
    EXPECT_THAT(table.GetArray(0, "b"), testing::ElementsAre("x", "y", "z"));
    EXPECT_EQ(table.FindRow("a", "4"), 1);
    EXPECT_EQ(table.FindRow("c", "4"), -1);

    const ConsoleCapture console;
    // An unknown column name gives no value, while a row or column index outside the table gives
    // an empty text. The four calls leave four console lines.
    EXPECT_EQ(table.GetValue(0, "c"), std::nullopt);
    EXPECT_EQ(table.GetValue(2, 0), "");
    EXPECT_EQ(table.GetValue(0, 3), "");
    EXPECT_EQ(table.GetColumnIndex("c"), 0);
    EXPECT_EQ(console.Lines().size(), 4);
}

TEST(CSVContainer, ReadsTypedCells)
{
    EXPECT_EQ(Read<int>("+1,200"), 1200);
    // Too large a number wraps for this type instead of failing: 65537 - 65536 = 1. For int, the
    // test below expects 2147483648 to be refused.
    EXPECT_EQ(Read<qint16>("65537"), 1);
    EXPECT_EQ(Read<float>(" -1,000.5e1 "), -10005.0f);
    EXPECT_FLOAT_EQ(Read<float>("12%").value(), 0.12f);
    EXPECT_EQ(Read<float>("INFINITY"), INFINITY);
    EXPECT_EQ(Read<bool>("Enabled"), true);
    EXPECT_EQ(Read<bool>("-1"), false);
    EXPECT_EQ(Read<Requirement>("NO"), Requirement::No);
    EXPECT_EQ(Read<Color>("red"), Color(1, 0, 0));
}

TEST(CSVContainer, WarnsOfCellsThatDoNotParseUnlessTheyAreEmpty)
{
    const ConsoleCapture console;
    for (const char* cell : {"", " 1", "1.5", "+-1", ",1", "2147483648"})
        EXPECT_FALSE(Read<int>(cell)) << cell;
    for (const char* cell : {"", "1.5,0", "1e99", "inf", "x%"})
        EXPECT_FALSE(Read<float>(cell)) << cell;
    EXPECT_FALSE(Read<bool>("maybe"));

    // Eleven of the twelve cells here include two empty ones too many for a warning: 5 of 6 int
    // cells, 4 of 5 float cells and the bool make 10 lines.
    EXPECT_EQ(console.Lines().size(), 10);
    EXPECT_EQ(console.Count("Unable to parse value '1.5' at row: 0, column: h, into type int. File: unknown"), 1);
    EXPECT_EQ(console.Count("Unable to parse percentage 'x%'"), 1);
}

TEST(CSVContainer, ReportsMissingEmptyAndMalformedFiles)
{
    const QString path = Application::PersistentDataPath() + "/table.csv";
    // Each call reads the file afresh, so the steps below depend on their order. The first one
    // needs the file to be absent.
    const auto load = [&] { return CSVContainer::CreateFromPath(path); };
    EXPECT_EQ(load().GetLocalisedError(), "CSV file does not exist");
    // A byte order mark alone counts as an empty file. Further down it precedes the first
    // quotation mark and must be dropped there, or the cell would not start with a quotation mark.
    WriteFile(path, "\xEF\xBB\xBF");
    EXPECT_EQ(load().GetLocalisedError(), "CSV file is empty");
    WriteFile(path, "\"a\"\nb");
    EXPECT_EQ(load().GetLocalisedError(), "CSV row 2 has a cell that is not in quotation marks");
    WriteFile(path, "\xEF\xBB\xBF\"ä\\n\"");
    EXPECT_EQ(Cells(load()), "[ä\\n];");
}

} // namespace
} // namespace ostrel

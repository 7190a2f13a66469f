/*
 * Measures how fast CSV tables are read, and how long a localizer takes to load a large
 * translation table. The input is generated and written to a temporary folder outside the timed
 * part, so the figures cover reading and parsing. The CSV speed is taken at two sizes, to show
 * whether the cost for each byte stays level as a table grows.
 */
#include "foundation/csv/CSVContainer.h"
#include "foundation/io/AtomicWrite.h"
#include "foundation/localisation/languages/Language.h"
#include "foundation/localisation/localizers/Localizers.h"
#include "platform/resources/Resources.h"
#include "platform/text/Format.h"
#include "support/Figures.h"

#include <QTemporaryDir>

namespace ostrel {
namespace {

/// Rows like an initiative's: some sentences among many short values.
QByteArray InitiativeRows(int megabytes)
{
    // The row covers the costlier cases of the format: doubled quotes, commas inside quotes and an
    // empty cell.
    const QByteArray row =
        R"("outreach_office","Outreach Office","Opens an office, known as ""the door"", in every zone.",)"
        R"("Civilian","12","0.25","True","","roads_1,schools_2","icons/outreach","-3","1.5E-07")"
        "\n";
    // The division drops the remainder, so the table always ends on a whole row, slightly short of
    // the size asked for.
    return row.repeated(megabytes * 1'000'000 / row.size());
}

/// From the file to the table, and if asked on to a text for every cell.
double MegabytesPerSecond(int megabytes, bool takesCells = false)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("table.csv");
    std::ignore = WriteAtomically(path, InitiativeRows(megabytes));
    // Megabytes times 1000 over milliseconds gives MB/s: 4 MB in 40 ms is 100. Without takesCells
    // the outer loop ends at once, and only the reading is timed.
    return megabytes * 1000 / figures::MedianMilliseconds(5, [&] {
               const CSVContainer table = CSVContainer::CreateFromPath(path, {.namedColumns = true}).GetValue();
               for (int row = 0; takesCells && row < table.Count(); ++row)
                   for (int column = 0; column < table.Rows().Width(); ++column)
                       benchmark::DoNotOptimize(table.GetValue(row, column));
           });
}

FIGURES(CSVReading)
{
    const double small = MegabytesPerSecond(4);
    const double large = MegabytesPerSecond(40);
    figures::AtLeast("CSV reading, 4 MB", small, 100, "MB/s");
    figures::AtLeast("CSV reading, 40 MB", large, 100, "MB/s");
    figures::AtLeast("CSV reading with every cell copied out, 4 MB", MegabytesPerSecond(4, true), 100, "MB/s");
    // A reader whose cost grows in step with the size gives about 1 here, while a quadratic one
    // would give about 10.
    figures::AtMost("CSV cost per byte at ten times the size", small / large, 1.5, "x");
}

FIGURES(TranslationTable)
{
    // The source text, German and nine more make 11 columns, which the ten repeated cells below
    // match. In those raw strings \n stays a backslash and an n, so no cell holds a line break.
    QString table = R"("Source Text","German")" + QString(R"(,"Other")").repeated(9);
    for (int row = 0; row < 1300; ++row)
        table += Format("\n\"Change the speed of Intel in zone {0}.\"", row) +
                 QString(R"(,"Ändert, wie schnell Aufklärung eintrifft.\n情報の速度")").repeated(10);

    const QTemporaryDir folder;
    std::ignore = WriteAtomically(folder.filePath("texts.csv"), table.toUtf8());
    // The localizer is given only the table's name, so the folder has to be mounted before it is
    // built.
    Resources::Mount(folder.path());
    const double milliseconds = figures::MedianMilliseconds(15, [] { SpreadsheetLocalizer("texts", Locale::DE); });
    figures::AtMost("Loading 1,300 texts in 11 languages", milliseconds, 5, "ms");
}

} // namespace
} // namespace ostrel

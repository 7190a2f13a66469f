/*
 * Sends records through CSVWriter to text and back through CSVContainer::Load, and checks what
 * survives and what is reported. The two record types list their fields in a static table, whose
 * markers decide which columns are written and loaded. Write and Parsed are the two halves of the
 * round trip, so most checks compare a record with its own reread text.
 */
#include "foundation/csv/CSVContainer.h"
#include "foundation/csv/CSVWriter.h"

#include <QLocale>
#include <gmock/gmock.h>

#include <clocale>

namespace ostrel {
namespace {

NAMED_ENUM(Branch, "army.Branch", Land, Sea, Air);

struct Unit : IExcelCreatable
{
    static const FieldTable<Unit>& Fields()
    {
        // The order here is the order of the written columns. loadedRow has no FromSpreadsheet
        // marker, so it gets no column, and name becomes the last cell of a row.
        static const FieldTable<Unit> fields{
            FIELD(cost).With<FromSpreadsheet>(),
            FIELD(speed).With<FromSpreadsheet>(),
            FIELD(isElite).With<FromSpreadsheet>(),
            FIELD(branch).With<FromSpreadsheet>(),
            FIELD(allies).With<FromSpreadsheet>(),
            FIELD(ranges).With<FromSpreadsheet>(),
            FIELD(loadedRow),
            FIELD(name).With<FromSpreadsheet>(),
        };
        return fields;
    }
    // Storing the row index lets a test see that the hook ran, since the field starts at -1 and
    // the first row is 0.
    void PostCSVLoad(const CSVContainer&, int index) override { loadedRow = index; }

    // The defaults differ from zero values where possible, so a field that the load left alone can
    // be told from one that it cleared.
    int cost = 7;
    float speed = 1;
    bool isElite = false;
    Branch branch = Branch::Sea;
    std::vector<Branch> allies{Branch::Land};
    std::vector<float> ranges{2};
    int loadedRow = -1;
    QString name;
};

struct Awkward : IExcelCreatable
{
    static const FieldTable<Awkward>& Fields()
    {
        // Both fields are written but neither can be loaded: one is marked NonPublic, the other
        // has a type that the loader does not take.
        static const FieldTable<Awkward> fields{FIELD(secret).With<FromSpreadsheet>().With<NonPublic>(),
                                                FIELD(ticks).With<FromSpreadsheet>()};
        return fields;
    }
    void PostCSVLoad(const CSVContainer&, int) override {}

    int secret = 1;
    qint64 ticks = 2;
};

QString Write(const std::vector<Unit>& units)
{
    return CSVWriter<Unit>(units).ConvertToString().GetValue();
}

CSVContainer Parsed(const QString& text)
{
    return CSVContainer::Parse(text, {.namedColumns = true}).GetValue();
}

TEST(CSVBinding, WritesTheMarkedFieldsWhateverTheSystemLocale)
{
    // German writes a decimal comma, which would turn 1234.5 into "1234,5" if the writer followed
    // the locale. The test stops here on a system where this locale is not installed.
    ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE.UTF-8"));
    QLocale::setDefault(QLocale::German);
    Unit unit;
    unit.cost = -1200;
    unit.speed = 1234.5f;
    unit.allies = {Branch::Air, Branch::Sea};
    unit.name = "\"A\"";
    const QString text = Write({unit});
    // A list shares one cell, joined by commas, and a quotation mark inside a cell is doubled, so
    // "A" with its quotes is written as """A""".
    EXPECT_EQ(text, R"("cost","speed","isElite","branch","allies","ranges","name"
"-1200","1234.5","False","Sea","Air,Sea","2","""A""")");

    Unit loaded;
    EXPECT_TRUE(Parsed(text).Load(0, loaded).GetValue().empty());
    // Comparing the written texts leaves out loadedRow, which is 0 in the loaded unit and -1 in
    // the first one.
    EXPECT_EQ(Write({loaded}), text);
    EXPECT_EQ(Parsed(Write({})).Count(), 0);
}

TEST(CSVBinding, EveryShortTextOfTroublesomeCharactersReadsBack)
{
    std::vector<Unit> units(1);
    // The vector is its own work queue: each name shorter than four characters is extended by each
    // of the six characters, and the results go to the back. That gives 1 + 6 + 36 + 216 + 1296 =
    // 1555 names, and the loop ends at index 259, the first name of length four.
    for (size_t stem = 0; units[stem].name.size() < 4; ++stem)
        for (const QChar next : QString("\\\",\n\ra")) {
            // This has to be a copy, because push_back may move the elements and leave a reference
            // into the vector dangling.
            Unit longer = units[stem];
            longer.name += next;
            units.push_back(longer);
        }

    const CSVContainer table = Parsed(Write(units));
    ASSERT_EQ(table.Count(), std::ssize(units));
    for (int row = 0; row < table.Count(); ++row) {
        ASSERT_EQ(table.GetValue(row, "name"), units[row].name);
        // Written alone, the name is also the end of the whole text, where no line break follows
        // its closing quotation mark.
        ASSERT_EQ(Parsed(Write({units[row]})).GetValue(0, "name"), units[row].name);
    }
}

TEST(CSVBinding, ExtremeFloatsReadBack)
{
    using Limits = std::numeric_limits<float>;
    for (const float speed :
         {0.1f, 1e-7f, Limits::max(), Limits::denorm_min(), Limits::infinity(), -Limits::infinity()}) {
        Unit unit;
        unit.speed = speed;
        unit.ranges = {speed, 1};
        Unit loaded;
        ASSERT_TRUE(Parsed(Write({unit})).Load(0, loaded).HasValue());
        EXPECT_EQ(loaded.speed, speed);
        EXPECT_EQ(loaded.ranges, unit.ranges);
    }
}

TEST(CSVBinding, BadCellsLeaveTheirFieldsAndTheLoadGoesOn)
{
    Unit unit;
    // The cells fail in different ways. "many" leaves cost at 7 without a reported problem,
    // "Space" leaves branch alone and is reported, an empty cell clears the enum list, and an
    // empty cell keeps the float list at its default.
    const auto problems =
        Parsed("\"cost\",\"branch\",\"allies\",\"ranges\"\n\"many\",\"Space\",\"\",\"\"").Load(0, unit);
    EXPECT_THAT(problems.GetValue(),
                testing::ElementsAre(Error("Couldn't parse enum 'army.Branch' from value 'Space'")));
    // speed has no column here and keeps 1. loadedRow is 0 because PostCSVLoad still runs after a
    // bad cell.
    EXPECT_EQ(std::tie(unit.cost, unit.speed, unit.branch, unit.loadedRow), std::tuple(7, 1.0f, Branch::Sea, 0));
    EXPECT_TRUE(unit.allies.empty());
    EXPECT_THAT(unit.ranges, testing::ElementsAre(2));
}

TEST(CSVBinding, ABadListElementFailsTheWholeLoad)
{
    // Unlike a bad single value, a bad element inside a list makes Load return an error instead of
    // a list of problems.
    for (const char* text : {"\"allies\"\n\"land, Space\"", "\"ranges\"\n\"1,far\""}) {
        Unit unit;
        EXPECT_TRUE(Parsed(text).Load(0, unit).HasError()) << text;
    }
}

TEST(CSVBinding, WritesFieldsThatItRefusesToLoad)
{
    std::vector<std::shared_ptr<Awkward>> records{std::make_shared<Awkward>()};
    const CSVWriter<Awkward> writer(records);
    const QString text = writer.ConvertToString().GetValue();
    EXPECT_EQ(text, "\"secret\",\"ticks\"\n\"1\",\"2\"");
    EXPECT_THAT(
        Parsed(text).Load(0, *records[0]).GetValue(),
        testing::ElementsAre(
            Error("Variable 'secret' is not public but has been marked as [FromSpreadsheet]. Data is not loaded."),
            Error("Could not load 'ticks' with field type 'long' from spreadsheet.")));
    // The writer was built before this line and still meets the null record, so it reads the
    // caller's vector at conversion time. The vector must therefore outlive the writer.
    records.push_back(nullptr);
    EXPECT_TRUE(writer.ConvertToString().HasError());
}

} // namespace
} // namespace ostrel

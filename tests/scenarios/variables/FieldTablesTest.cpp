/*
 * Writes the field tables of the record types, the enumerations they use and the option sources as
 * one text, and compares it with a stored one. Tables() and Sources() supply the lists and Writer
 * turns them into lines. Writer gathers enumerations while it writes the tables, so Enumerations()
 * has to come after the last of them. A second test walks the records of a new scenario and
 * demands that each record type it reaches is listed in Tables().
 */
#include "foundation/csv/FromSpreadsheet.h"
#include "scenarios/Scenario.h"
#include "scenarios/attributes/DisplayAttributes.h"
#include "scenarios/attributes/InputAttributes.h"
#include "scenarios/attributes/MarkerAttributes.h"
#include "scenarios/datasources/EnableDisableBool.h"
#include "scenarios/datasources/InitiativeSources.h"
#include "scenarios/datasources/MetaSources.h"
#include "scenarios/datasources/OverviewSources.h"
#include "scenarios/datasources/ZoneSources.h"
#include "scenarios/maps/MapScenarioData.h"

#include <QFile>
#include <gmock/gmock.h>

#include <set>

// The tables below fix what a scenario file holds and what the form says of it. The test writes them out in full and
// compares them with field-tables.txt, so that a changed key, title, help text, range, initial value, level, column,
// option or picture shows in review. A deliberate change is accepted with UPDATE_GOLDEN_FILES=1, which rewrites it.

namespace ostrel {
namespace {

// The fields are held by reference and must not be copied: the coverage test recognises a record
// type by the address of its table.
struct NamedTable
{
    const char* name;
    const RecordType& fields;
};

// The order here is the order in the golden file, so moving an entry changes the text. A record
// type that a scenario newly reaches needs an entry, or the coverage test fails.
std::vector<NamedTable> Tables()
{
    return {
        {"meta.json", MetaVariables::Fields()},
        {"overview.json", OverviewVariables::Fields()},
        {"a perk of overview.json", PerkVariables::Fields()},
        {"military.json", MilitaryVariables::Fields()},
        {"region.json", RegionVariables::Fields()},
        {"civilian.json", CivilianVariables::Fields()},
        {"zones.json", AllZonesVariables::Fields()},
        {"a zone of zones.json", ZoneVariables::Fields()},
        {"initiatives.json", InitiativeVariables::Fields()},
        {"a row of techs.csv", TechVariables::Fields()},
        {"a row of actions.csv", ZoneActionVariables::Fields()},
        {"insurgent.json", InsurgentVariables::Fields()},
        {"a zone of a built-in map", MapScenarioData::Zone::Fields()},
    };
}

struct NamedSource
{
    const char* name;
    std::shared_ptr<IDataSource> source;
};

// These names serve twice: as headings of the option lists and, through SourceName, as a short
// form for the options of a dropdown.
std::vector<NamedSource> Sources()
{
    return {
        {"ActiveAbility", std::make_shared<sources::ActiveAbility>()},
        {"Attachment", std::make_shared<sources::Attachment>()},
        {"CoreZoneType", std::make_shared<sources::CoreZoneType>()},
        {"CustomCommand", std::make_shared<sources::CustomCommand>()},
        {"Difficulty", std::make_shared<sources::Difficulty>()},
        {"EnableDisableBool", std::make_shared<sources::EnableDisableBool>()},
        {"Governor", std::make_shared<sources::Governor>()},
        {"HexBackground", std::make_shared<sources::HexBackground>()},
        {"Language", std::make_shared<sources::Language>()},
        {"Map", std::make_shared<sources::Map>()},
        {"Month", std::make_shared<sources::Month>()},
        {"Perk", std::make_shared<sources::Perk>()},
        {"ScenarioCategory", std::make_shared<sources::ScenarioCategory>()},
        {"ScenarioVisibility", std::make_shared<sources::ScenarioVisibility>()},
        {"SpecialOutcome", std::make_shared<sources::SpecialOutcome>()},
        {"VariableLevel", std::make_shared<VariableLevelDataSource>()},
        {"ZoneActionPriority", std::make_shared<sources::ZoneActionPriority>()},
        {"ZoneControl", std::make_shared<sources::ZoneControl>()},
    };
}

QString Quoted(const QString& text)
{
    // Backslashes are doubled first; done later, this would also double those added before quotes
    // and line breaks. Line breaks are escaped because the text is compared line by line, with one
    // line for each attribute.
    return '"' + QString(text).replace('\\', "\\\\").replace('"', "\\\"").replace('\n', "\\n") + '"';
}

template <class T>
QString Number(T value)
{
    // For floating-point types min() is the smallest positive normal value, so the lower end has
    // to be lowest().
    if (value == std::numeric_limits<T>::lowest())
        return "lowest";
    if (value == std::numeric_limits<T>::max())
        return "highest";
    // Nine significant digits tell any two floats apart: 0.1f is written as 0.100000001.
    return QString::number(value, 'g', 9);
}

// Chosen over the template for whole numbers, which would go through double there and lose digits:
// 1234567891 would become 1.23456789e+09.
QString Number(qint32 value)
{
    return value == std::numeric_limits<qint32>::lowest() ? "lowest"
           : value == std::numeric_limits<qint32>::max()  ? "highest"
                                                          : QString::number(value);
}

bool SameOptions(const std::vector<DataOption>& left, const std::vector<DataOption>& right)
{
    // Order counts, and lists of different length are unequal.
    return std::ranges::equal(left, right, [](const DataOption& a, const DataOption& b) {
        return a.GetIdent() == b.GetIdent() && a.title == b.title && a.image == b.image;
    });
}

QString OptionLine(const DataOption& option)
{
    return Format("{0} {1} {2}", option.GetIdent().ToString(), Quoted(option.title), Quoted(option.image));
}

/// The texts of one attribute, or nothing for one that describes no more than its type.
class Writer
{
public:
    QStringList lines;
    // Filled by TypeName, once for each use, so it holds duplicates until Enumerations() removes
    // them.
    std::vector<const EnumInfo*> enumerations;

    void Table(const NamedTable& table)
    {
        lines << QString("table %1").arg(table.name);
        for (const FieldInfo& field : table.fields) {
            // An entry without a name gets no field line. Its attributes are written at the level
            // of the fields, in their place among them, so moving the entry changes the text too.
            if (field.Name().isEmpty()) {
                for (const auto& attribute : field.Attributes())
                    lines << "  " + Describe(*attribute);
                continue;
            }
            lines << Format("  field {0}: {1}", field.Name(), TypeName(field.Type()));
            for (const auto& attribute : field.Attributes())
                lines << "    " + Describe(*attribute);
        }
    }

    void Enumerations()
    {
        // Sorting brings equal pointers together, which unique needs as it drops only adjacent
        // repeats. Sorting by name and not by address also keeps the text the same from run to
        // run.
        std::ranges::sort(enumerations, {}, &EnumInfo::FullName);
        const auto [first, last] = std::ranges::unique(enumerations);
        enumerations.erase(first, last);
        for (const EnumInfo* enumeration : enumerations) {
            lines << "enumeration " + enumeration->FullName();
            for (const EnumInfo::Member& member : enumeration->Members())
                lines << Format("  {0} = {1}", member.name, member.number);
        }
    }

    void Sources(const std::vector<NamedSource>& sources)
    {
        for (const NamedSource& named : sources) {
            lines << QString("options %1").arg(named.name);
            for (const DataOption& option : named.source->GetDataOptions())
                lines << "  " + OptionLine(option);
        }
    }

private:
    // Not static like its neighbours, because it notes each enumeration it meets. Lists are
    // unwrapped by recursion, so an enumeration inside a list is noted as well.
    QString TypeName(const FieldType& type)
    {
        switch (type.kind) {
        case FieldKind::Enum:
            enumerations.push_back(&type.enumeration());
            return "Enum " + type.enumeration().FullName();
        case FieldKind::List: return "List of " + TypeName(type.element());
        // A record shows only its kind here; its fields are written where Tables() lists it.
        default: return NameOf(type.kind);
        }
    }

    static QString Level(VariableLevel level) { return NameOf(level); }

    static QString SourceName(const DropdownAttribute& dropdown)
    {
        // The qualifier is needed, since plain Sources would find the member function of this
        // class. Sources are matched by content, and the first match gives the name.
        for (const NamedSource& named : ostrel::Sources())
            if (SameOptions(named.source->GetDataOptions(), dropdown.GetDataOptions()))
                return named.name;
        // Options that match no named source are written out in full, so a change to them still
        // shows.
        QStringList options;
        for (const DataOption& option : dropdown.GetDataOptions())
            options << OptionLine(option);
        return "[" + options.join(", ") + "]";
    }

    static QString Describe(const Attribute& attribute)
    {
        // A cast also succeeds for derived classes and the first success returns, so a class has
        // to be tested before its base.
        if (const auto* toggle = dynamic_cast<const BooleanAttribute*>(&attribute))
            return Format("toggle {0} initial {1}", Quoted(toggle->title), toggle->initial ? "true" : "false");
        if (const auto* number = dynamic_cast<const IntegerAttribute*>(&attribute))
            return Format("integer {0} initial {1} range {2}..{3} suggested {4}..{5}", Quoted(number->title),
                          Number(number->initial), Number(number->min), Number(number->max),
                          Number(number->suggestedMin), Number(number->suggestedMax));
        if (const auto* number = dynamic_cast<const FloatAttribute*>(&attribute))
            return Format("float {0} initial {1} range {2}..{3} suggested {4}..{5}", Quoted(number->title),
                          Number(number->initial), Number(number->min), Number(number->max),
                          Number(number->suggestedMin), Number(number->suggestedMax));
        if (const auto* text = dynamic_cast<const StringAttribute*>(&attribute))
            return Format("{0} {1} initial {2} length {3}..{4}{5}", NameOf(text->widgetType), Quoted(text->title),
                          Quoted(text->initial), text->min, text->max, text->allowFormatters ? " braces" : "");
        if (const auto* image = dynamic_cast<const ImageUploadAttribute*>(&attribute))
            return Format("image {0} initial {1} from {2} matching {3} size {4}{5}{6}", Quoted(image->title),
                          Quoted(image->initial), Quoted(image->allowedPaths.join(", ")), Quoted(image->filter),
                          image->size, image->allowUserUploaded ? " uploads" : "",
                          image->overwriteFileName.isEmpty() ? "" : " stored as " + Quoted(image->overwriteFileName));
        // The last two parts appear only when there is something to say: a tint if a colour is
        // set, and the remark on the base if it is not to be recoloured.
        if (const auto* dropdown = dynamic_cast<const DropdownAttribute*>(&attribute))
            return Format("{0} {1} initial index {2} options {3}{4}{5}", NameOf(dropdown->widgetType),
                          Quoted(dropdown->title), dropdown->initialIndex, SourceName(*dropdown),
                          dropdown->iconColorHex.isEmpty() ? "" : " tinted " + dropdown->iconColorHex,
                          dropdown->changeBaseIconColor ? "" : " but not its base");
        if (const auto* shown = dynamic_cast<const NonInputPropertyAttribute*>(&attribute))
            return Format("{0} {1} {2} level {3}", NameOf(shown->widgetType), Quoted(shown->title),
                          Quoted(shown->description), Level(shown->variableLevel));
        if (const auto* help = dynamic_cast<const DescriptionAttribute*>(&attribute))
            return "help " + Quoted(help->description);
        if (const auto* warning = dynamic_cast<const WarningAttribute*>(&attribute))
            return "warning " + Quoted(warning->message);
        if (const auto* level = dynamic_cast<const VariableLevelAttribute*>(&attribute))
            return "level " + Level(level->variableLevel);
        if (const auto* loader = dynamic_cast<const CustomLoaderAttribute*>(&attribute))
            return "loaded by its own method " + Quoted(loader->method);
        if (dynamic_cast<const FromSpreadsheet*>(&attribute))
            return "column";
        if (dynamic_cast<const NonPublic*>(&attribute))
            return "never loaded";
        if (dynamic_cast<const NonSerialized*>(&attribute))
            return "not stored";
        // The attribute is polymorphic, so typeid names its actual class. The golden file test
        // looks for the words "unknown attribute " and fails on them.
        return QString("unknown attribute %1").arg(typeid(attribute).name());
    }
};

QString WriteTables()
{
    Writer writer;
    for (const NamedTable& table : Tables())
        writer.Table(table);
    writer.Enumerations();
    writer.Sources(Sources());
    return writer.lines.join('\n') + '\n';
}

/// The lines where two texts part, with a few around them.
std::string Difference(const QString& expected, const QString& actual)
{
    const QStringList left = expected.split('\n'), right = actual.split('\n');
    qsizetype first = 0;
    // Counts the equal lines at the start; first ends as the index of the first line that differs
    // or exists on one side only.
    while (first < left.size() && first < right.size() && left[first] == right[first])
        ++first;
    qsizetype fromEnd = 0;
    // The bound keeps a line from counting both at the start and at the end. With a, a against a,
    // a, a the start takes two, nothing remains on the left, and the third a is shown as added;
    // unbounded, the end would take two more and hide it.
    while (fromEnd < left.size() - first && fromEnd < right.size() - first &&
           left[left.size() - 1 - fromEnd] == right[right.size() - 1 - fromEnd])
        ++fromEnd;

    // Indexes count from 0, lines from 1.
    QString difference = Format("from line {0}:\n", first + 1);
    for (qsizetype line = std::max<qsizetype>(0, first - 2); line < first; ++line)
        difference += "  " + left[line] + '\n';
    // Only the common start and end are left out, so equal lines between two separate changes
    // appear both as removed and as added.
    for (qsizetype line = first; line < left.size() - fromEnd; ++line)
        difference += "- " + left[line] + '\n';
    for (qsizetype line = first; line < right.size() - fromEnd; ++line)
        difference += "+ " + right[line] + '\n';
    return difference.toStdString();
}

/// Every record type that a scenario reaches through its sections, their lists and nested records.
void CollectRecordTypes(const RecordType& record, std::set<const RecordType*>& found)
{
    // Inserting before descending ends the recursion for a record that contains itself, and visits
    // a shared one once.
    if (!found.insert(&record).second)
        return;
    for (const FieldInfo& field : record) {
        if (field.Name().isEmpty())
            continue;
        const FieldType* type = &field.Type();
        // Goes through lists of lists down to the innermost element, which may be a record.
        while (type->kind == FieldKind::List)
            type = &type->element();
        if (type->kind == FieldKind::Record)
            CollectRecordTypes(type->record(), found);
    }
}

TEST(FieldTables, EveryTableAndOptionIsAsTheGoldenFileHasIt)
{
    const QString written = WriteTables();
    QFile golden(FIELD_TABLES_FILE);
    // Being set is enough, whatever the value: 0 or an empty one rewrites the file too.
    if (qEnvironmentVariableIsSet("UPDATE_GOLDEN_FILES")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
        golden.write(written.toUtf8());
        // A rewriting run compares nothing; both checks below apply again in the next run without
        // the variable.
        return;
    }
    // Opened without text translation, so line endings count: a copy with CRLF would differ from
    // the written text.
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << FIELD_TABLES_FILE;
    const QString expected = QString::fromUtf8(golden.readAll());
    // Compared as a bool, because EXPECT_EQ would print both texts in full where Difference shows
    // only the part that changed.
    EXPECT_TRUE(expected == written) << "The tables (+) differ from " << FIELD_TABLES_FILE << " (-) "
                                     << Difference(expected, written)
                                     << "If the change is meant, run the test with UPDATE_GOLDEN_FILES=1.";
    // Checked apart from the comparison, so an attribute that Describe does not know fails even
    // when the golden file already holds its line.
    EXPECT_THAT(written.toStdString(), testing::Not(testing::HasSubstr("unknown attribute ")))
        << "The file describes an attribute by its type alone; teach the test its texts.";
}

TEST(FieldTables, TheGoldenFileCoversEveryRecordOfAScenario)
{
    std::set<const RecordType*> reached;
    const auto scenario = Scenario::CreateNew("scenario_1");
    for (const RecordRef& record : scenario->GetAllRecords())
        CollectRecordTypes(record.Fields(), reached);
    std::set<const RecordType*> named;
    for (const NamedTable& table : Tables())
        named.insert(&table.fields);
    // Holds in one direction only: a table in Tables() that no record leads to is no failure.
    for (const RecordType* record : reached)
        EXPECT_TRUE(named.contains(record)) << "A record with " << record->size() << " fields has no name in the file.";
}

} // namespace
} // namespace ostrel

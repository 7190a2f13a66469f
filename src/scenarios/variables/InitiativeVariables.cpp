/*
 * Keeps two lists of shared rows in step with their CSV tables, next to whatever the base class
 * stores. Stage first runs a hook on each tech, then puts the base file and both tables into the
 * caller's StagedFiles. Load goes through the same three steps in the same order and refills the
 * lists. Both pass their results through LastFailure, so trouble in one table doesn't stop the
 * next from being tried.
 */
#include "scenarios/variables/InitiativeVariables.h"

#include "foundation/csv/CSVContainer.h"
#include "foundation/csv/CSVWriter.h"
#include "foundation/io/AtomicWrite.h"

#include <QFileInfo>

namespace ostrel {
namespace {

constexpr auto techsFile = "/techs.csv";
constexpr auto actionsFile = "/actions.csv";

template <class Row>
using Table = std::vector<std::shared_ptr<Row>>;

template <class Row>
Error StageTable(const Table<Row>& rows, StagedFiles& files, const QString& path)
{
    // An emptied list has to remove its table. If the old file stayed, the next LoadTable would
    // bring the deleted rows back.
    if (rows.empty()) {
        files.StageRemoval(path);
        return Error::none;
    }
    const ErrorOr<QString> text = CSVWriter<Row>(rows).ConvertToString();
    return text.HasError() ? text.Demote() : files.Stage(path, text.GetValue().toUtf8());
}

/// `rowFailure` is the message for a faulty row, still in English.
template <class Row>
Error LoadTable(Table<Row>& rows, const QString& path, const QString& rowFailure)
{
    // Clearing comes before the file check, so a missing table leaves an empty list and counts as
    // success. That is the counterpart of StageTable, which writes no file for an empty list.
    rows.clear();
    if (!QFileInfo(path).isFile())
        return Error::none;

    const ErrorOr<CSVContainer> table = CSVContainer::CreateFromPath(path, {.namedColumns = true});
    if (table.HasError())
        return table.Demote();

    const CSVContainer& csv = table.GetValue();
    // Worked out once for the whole table, because the match between columns and row fields
    // doesn't change from row to row.
    const std::vector<CSVContainer::FieldColumn> columns = csv.ColumnsOf(Row::Fields());
    for (int index = 0; index < csv.Count(); ++index) {
        auto row = std::make_shared<Row>();
        // Two kinds of failure come back here: an error of the call itself, and a list of faults
        // found in the row. Either one ends the load. Rows read earlier stay in the list, so a
        // fault at index 2 leaves rows 0 and 1 behind.
        const ErrorOr<std::vector<Error>> faults = csv.Load(index, *row, columns);
        if (faults.HasError())
            return faults.Demote();
        // Only the first fault of the row is reported. The index counts from zero, so a bad third
        // row in a table of five reads as index 2 of count 5.
        if (!faults.GetValue().empty())
            return Error(Locale::Text(rowFailure, index, csv.Count(), faults.GetValue().front().GetLocalisedError()));
        rows.push_back(std::move(row));
    }
    return Error::none;
}

// Picks from results that already exist: the braced list at the call has run its steps from left
// to right before this function starts. The search goes from the back, so {A, none, B} gives B and
// {A, none, none} gives A.
Error LastFailure(std::initializer_list<Error> steps)
{
    const auto failure = std::find_if(std::rbegin(steps), std::rend(steps), std::mem_fn(&Error::HasError));
    return failure != std::rend(steps) ? *failure : Error::none;
}

} // namespace

const FieldTable<InitiativeVariables>& InitiativeVariables::Fields()
{
    // Both lists are marked NonSerialized because their rows travel through the CSV tables
    // instead.
    static const FieldTable<InitiativeVariables> fields{
        FIELD(techs).With<NonSerialized>(),
        FIELD(actions).With<NonSerialized>(),
    };
    return fields;
}

Error InitiativeVariables::Stage(StagedFiles& files, const QString& scenarioRoot)
{
    // Has to run before StageTable turns the techs into text, or the table would miss what the
    // hook changes. It works on the live rows, not on copies.
    std::ranges::for_each(techs, &TechVariables::PreCSVSave);
    return LastFailure({
        ScenarioVariables::Stage(files, scenarioRoot),
        StageTable(techs, files, scenarioRoot + techsFile),
        StageTable(actions, files, scenarioRoot + actionsFile),
    });
}

Error InitiativeVariables::Load(const QString& scenarioRoot)
{
    return LastFailure({
        ScenarioVariables::Load(scenarioRoot),
        LoadTable(techs, scenarioRoot + techsFile,
                  Locale::T("Failed to load initiative at index: {0} of count {1} with first error: {2}")),
        LoadTable(actions, scenarioRoot + actionsFile,
                  Locale::T("Failed to load zoneaction at index: {0} of count {1} with first error: {2}")),
    });
}

std::vector<RecordRef> InitiativeVariables::GetSubVariables() const
{
    // Techs come first and actions after them, each group in its list order.
    std::vector<RecordRef> records(techs.begin(), techs.end());
    records.insert(records.end(), actions.begin(), actions.end());
    return records;
}

} // namespace ostrel

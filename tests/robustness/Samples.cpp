/*
 * Builds sample scenarios and wraps the asynchronous saver and loader in calls that wait for their
 * result. The edition number decides the title and the flags of a sample, so that two editions can
 * be told apart after a save.
 */
#include "robustness/Samples.h"

#include "scenarios/ScenarioLoader.h"
#include "scenarios/ScenarioSaver.h"
#include "scenarios/attributes/AttributeBundleGenerator.h"
#include "support/online/Await.h"

#include <QCoreApplication>

namespace ostrel {
namespace {

template <class Row>
void AddRow(std::vector<std::shared_ptr<Row>>& rows)
{
    rows.push_back(std::make_shared<Row>());
    AttributeBundleGenerator::AssignInitialValues(*rows.back());
}

} // namespace

std::shared_ptr<Scenario> SampleScenario(const QString& folder, int edition)
{
    auto scenario = Scenario::CreateNew(folder);
    AddRow(scenario->zone.zones);
    AddRow(scenario->initiative.techs);
    AddRow(scenario->initiative.actions);
    // Odd editions set the Bool fields to true and even ones to false, so editions 1 and 2 differ
    // in each of them.
    for (const RecordRef& record : scenario->GetAllRecords())
        for (const FieldInfo& field : record.Fields())
            if (const ValueRef value = field.In(record); value.Type().kind == FieldKind::Bool)
                value.Set(edition % 2 == 1);
    scenario->meta.title = Format("Edition {0}", edition);
    // A fixed number, so that samples made at different times do not differ in it.
    scenario->meta.ticksCreated = 1;
    return scenario;
}

std::vector<Error> SaveScenario(const std::shared_ptr<Scenario>& scenario)
{
    return Await<std::vector<Error>>([&](auto done) { ScenarioSaver(scenario).Save(scenario->path, qApp, done); });
}

Error LoadScenario(const QString& folder)
{
    // The loader itself would go on without the meta record.
    MetaVariables meta(folder);
    if (const Error failure = meta.Load(folder); failure.HasError())
        return failure;
    return Await<ErrorOr<std::shared_ptr<Scenario>>>([&](auto done) { ScenarioLoader({}).Load(meta, qApp, done); })
        .Demote();
}

QTemporaryDir FolderInMemory()
{
    // QTemporaryDir adds random characters to this path, so runs at the same time do not share a
    // folder.
    return QFileInfo("/dev/shm").isWritable() ? QTemporaryDir("/dev/shm/robustness") : QTemporaryDir();
}

} // namespace ostrel

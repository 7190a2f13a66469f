#include "scenarios/ScenarioLoader.h"
#include "scenarios/ScenarioSaver.h"
#include "scenarios/attributes/AttributeBundleGenerator.h"
#include "support/Figures.h"

#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QUuid>

#include <unistd.h>

namespace ostrel {
namespace {

constexpr int runs = 41;

template <class T>
T& AddNew(std::vector<std::shared_ptr<T>>& list)
{
    AttributeBundleGenerator::AssignInitialValues(list.emplace_back(std::make_shared<T>()));
    return *list.back();
}

std::shared_ptr<Scenario> LargeScenario(const QString& root)
{
    auto scenario = Scenario::CreateNew("large", root);
    for (int index = 0; index < 60; ++index) {
        ZoneVariables& zone = AddNew(scenario->zone.zones);
        zone.real_zone_name = Format("Zone {0}", index);
        zone.gov_support_perc = 0.0001f * static_cast<float>(index);
    }
    for (int index = 0; index < 180; ++index) {
        TechVariables& tech = AddNew(scenario->initiative.techs);
        tech.ident = QUuid::createUuid().toString(QUuid::WithoutBraces);
        tech.name = Format("Initiative {0}", index);
        tech.flavour = "Repairs the roads, wells and schools that people miss most, one \"district\" at a time.";
        tech.andChoice1 = scenario->initiative.techs[index / 2]->ident;
        tech.dollar_cost_to_do = static_cast<float>(index % 20);
        tech.base_corruption_change = 0.015f * static_cast<float>(index % 7);
    }
    return scenario;
}

/// Starts an operation and returns when its answer, which must pass the check, has come.
void Await(const auto& start, const auto& isGood)
{
    QEventLoop loop;
    start(&loop, [&](const auto& answer) { loop.exit(isGood(answer) ? 0 : 1); });
    if (loop.exec() != 0)
        qFatal("The measured operation failed");
}

void Save(const std::shared_ptr<Scenario>& scenario)
{
    Await([&](auto... reply) { ScenarioSaver(scenario).Save(scenario->path, reply...); },
          [](const auto& errors) { return errors.empty(); });
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFlushRename(const QString& path, const QByteArray& bytes)
{
    QFile file(path + ".new");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size())
        qFatal("Cannot write %s", qPrintable(path));
    ::fsync(file.handle());
    std::rename(QFile::encodeName(file.fileName()), QFile::encodeName(path));
}

FIGURES(SaveAndLoad)
{
    const QTemporaryDir root;
    const auto scenario = LargeScenario(root.path());
    Save(scenario);

    std::map<QString, QByteArray> files;
    for (const QFileInfo& file : QDir(scenario->path).entryInfoList(QDir::Files))
        files[file.filePath()] = Read(file.filePath());

    const double plain = figures::MedianMilliseconds(runs, [&] {
        for (const auto& [path, bytes] : files)
            WriteFlushRename(path, bytes);
    });
    const double save = figures::MedianMilliseconds(runs, [&] { Save(scenario); });
    figures::AtMost("Save 60 zones and 180 initiatives", save, 1.5 * plain, "ms (1.5 plain writes)");

    const double load = figures::MedianMilliseconds(runs, [&] {
        Await([&](auto... reply) { ScenarioLoader(root.path()).Load(scenario->meta, reply...); },
              [](const auto& loaded) { return loaded.HasValue(); });
    });
    figures::AtMost("Load 60 zones and 180 initiatives", load, 5, "ms");
}

FIGURES(Listing)
{
    constexpr int count = 1000;
    const QTemporaryDir root;
    for (int index = 0; index < count; ++index) {
        const auto scenario = Scenario::CreateNew(Format("scenario_{0}", index), root.path());
        std::ignore = scenario->meta.Save(scenario->path);
    }

    const double plain = figures::MedianMilliseconds(runs, [&] {
        for (const QString& folder : QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted))
            benchmark::DoNotOptimize(Read(root.path() + '/' + folder + "/meta.json"));
    });
    const double listing = figures::MedianMilliseconds(runs, [&] {
        Await([&](auto... reply) { ScenarioLoader(root.path()).GetAllMetaVariables(reply...); },
              [](const auto& list) { return list.GetValue().size() == count; });
    });
    figures::AtMost("List 1,000 scenarios", listing, 3 * plain, "ms (3 plain reads)");
}

} // namespace
} // namespace ostrel

/*
 * Measures how long it takes to save, load and list scenario folders, and how much memory repeated
 * saves and loads leave behind. The loader and the saver answer through callbacks, so each of
 * their operations goes through Await, which blocks in a local event loop until the answer comes.
 * Each benchmark works in a temporary folder of its own. Figures are recorded with their targets,
 * so a missed target does not stop the run, whereas a failed operation does.
 */
#include "scenarios/ScenarioLoader.h"
#include "scenarios/ScenarioSaver.h"
#include "support/Figures.h"
#include "support/LargeScenario.h"

#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace ostrel {
namespace {

// Odd, so that the median is a true middle sample: index 20 of 41 sorted durations.
constexpr int runs = 41;

/// Starts an operation and returns when its answer, which must pass the check, has come.
void Await(const auto& start, const auto& isGood)
{
    QEventLoop loop;
    // An exit before exec has no effect, so the answer must arrive through the event loop and not
    // from within start.
    start(&loop, [&](const auto& answer) { loop.exit(isGood(answer) ? 0 : 1); });
    if (loop.exec() != 0)
        qFatal("The measured operation failed");
}

void Save(const std::shared_ptr<Scenario>& scenario)
{
    // The pack holds the loop and the callback from Await. The saver is a temporary, destroyed
    // before the loop runs, so the answer must not depend on it.
    Await([&](auto... reply) { ScenarioSaver(scenario).Save(scenario->path, reply...); },
          [](const auto& errors) { return errors.empty(); });
}

void Load(const QString& root, const MetaVariables& meta)
{
    Await([&](auto... reply) { ScenarioLoader(root).Load(meta, reply...); },
          [](const auto& loaded) { return loaded.HasValue(); });
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, just like one without content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFlushRename(const QString& path, const QByteArray& bytes)
{
    QFile file(path + ".new");
    // Unbuffered, so that no bytes are still waiting in QFile when the descriptor is flushed
    // below.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size())
        qFatal("Cannot write %s", qPrintable(path));
    ::fsync(file.handle());
    // Comes after the flush, so that the name never points to bytes that have yet to reach the
    // disk.
    std::rename(QFile::encodeName(file.fileName()), QFile::encodeName(path));
}

/// The renames outlast a power cut only once the folder has reached the disk, which a save waits for too.
void FlushFolder(const QString& path)
{
    const int folder = ::open(QFile::encodeName(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 || ::fsync(folder) != 0)
        qFatal("Cannot flush %s", qPrintable(path));
    ::close(folder);
}

FIGURES(SaveAndLoad)
{
    const QTemporaryDir root;
    const auto scenario = figures::LargeScenario(root.path());
    Save(scenario);

    std::map<QString, QByteArray> files;
    for (const QFileInfo& file : QDir(scenario->path).entryInfoList(QDir::Files))
        files[file.filePath()] = Read(file.filePath());

    // The yardstick: the bytes of the first save, written again under the same names, with one
    // folder flush at the end.
    const auto plainWrites = [&] {
        for (const auto& [path, bytes] : files)
            WriteFlushRename(path, bytes);
        FlushFolder(scenario->path);
    };
    // A save may cost half as much again as the plain writes: 15 ms where they take 10.
    figures::AtMost("Save 60 zones and 180 initiatives", figures::CostRatio([&] { Save(scenario); }, plainWrites), 1.5,
                    "x plain writes");

    const double load = figures::MedianMilliseconds(runs, [&] { Load(root.path(), scenario->meta); });
    figures::AtMost("Load 60 zones and 180 initiatives", load, 5, "ms");
}

FIGURES(SavesAndLoadsInARow)
{
    const QTemporaryDir root;
    const auto scenario = figures::LargeScenario(root.path());
    const auto saveAndLoad = [&](int times) {
        for (int time = 0; time < times; ++time) {
            Save(scenario);
            Load(root.path(), scenario->meta);
        }
    };
    // Memory that is allocated once and then kept shows up in these first rounds. The 2 MB allowed
    // for the next 45 come to about 44 kB a round.
    saveAndLoad(5);
    const double afterFive = figures::ResidentMegabytes();
    saveAndLoad(45);
    figures::AtMost("Resident memory after 50 saves and loads, above after 5", figures::ResidentMegabytes() - afterFive,
                    2, "MB");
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
    // A list that is short by a single scenario fails the check and ends the program.
    const double listing = figures::MedianMilliseconds(runs, [&] {
        Await([&](auto... reply) { ScenarioLoader(root.path()).GetAllMetaVariables(reply...); },
              [](const auto& list) { return list.GetValue().size() == count; });
    });
    // The target moves with the machine: if the plain reads take 4 ms, the listing may take 12.
    figures::AtMost("List 1,000 scenarios", listing, 3 * plain, "ms (3 plain reads)");
}

} // namespace
} // namespace ostrel

#include "scenarios/ScenarioLoader.h"

#include "foundation/logging/Log.h"
#include "foundation/tasks/AsyncTools.h"
#include "scenarios/ScenarioSaver.h"

#include <QDir>

#include <atomic>
#include <filesystem>

namespace ostrel {
namespace {

ErrorOr<std::shared_ptr<Scenario>> ReadScenario(const MetaVariables& meta, const QString& root)
{
    auto scenario = std::make_shared<Scenario>(meta, root);
    const QString folder = QDir(root).filePath(meta.UniqueDir());
    for (ScenarioVariables* section : scenario->GetAllVariables(Scenario::Sections::WithoutMeta))
        if (const Error failure = section->Load(folder); failure.HasError())
            return failure;
    return scenario;
}

/// The trees of large files may take all the memory that is left. Running out must then meet one reader, whose failure
/// is an error like any other, and not several in the middle of their work; so such folders are read one file after
/// another.
constexpr std::uintmax_t largestSideBySide = std::uintmax_t{4} << 20;

/// The bytes of the files in a folder, without those in its subfolders.
std::uintmax_t FileBytes(const QString& folder)
{
    std::error_code failure;
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QFile::encodeName(folder).toStdString(), failure)) {
        std::error_code unreadable;
        const std::uintmax_t size = entry.is_regular_file(unreadable) ? entry.file_size(unreadable) : 0;
        bytes += unreadable ? 0 : size;
    }
    return bytes;
}

/// How a section went that was read side by side with the others, ahead of its turn.
struct SectionRead
{
    Error failure;
    /// Whether it logged or threw, which may happen only in its turn, once the sections before it have been read.
    bool isToRepeat = true;
};

/// The sections of one scenario, read by two workers side by side.
struct Reading
{
    QString root;
    ScenarioLoader::OnResult onResult;
    std::shared_ptr<Scenario> scenario;
    QString folder;
    std::vector<ScenarioVariables*> sections;
    /// Each is written by the worker that reads its section.
    std::vector<SectionRead> reads;
    std::atomic<std::size_t> unread = 0;
    /// Written by the worker that reads last.
    std::optional<ErrorOr<std::shared_ptr<Scenario>>> result;
    /// What the start or the last step threw, if anything.
    std::exception_ptr thrown;
    /// The main thread's count of the finished jobs.
    std::size_t answered = 0;
};

/// The first failure, as one section after another would have met it. If a section had something to say, the whole
/// scenario is read again that way, so that the log says what it would have said, in the same order.
ErrorOr<std::shared_ptr<Scenario>> Conclude(const Reading& reading)
{
    for (const SectionRead& section : reading.reads) {
        if (section.isToRepeat)
            return ReadScenario(reading.scenario->meta, reading.root);
        if (section.failure.HasError())
            return section.failure;
    }
    return reading.scenario;
}

void ReadSection(Reading& reading, std::size_t index)
{
    SectionRead& read = reading.reads[index];
    {
        const Log::Silence silence;
        try {
            read.failure = reading.sections[index]->Load(reading.folder);
            read.isToRepeat = silence.Dropped() > 0;
        } catch (...) {
            read.isToRepeat = true;
        }
    }
    if (--reading.unread == 0)
        AsyncTools::detail::RunContained([&] { reading.result.emplace(Conclude(reading)); }, reading.thrown);
}

/// The main thread hears of both jobs, or of the first alone if it read the scenario by itself; the last brings the
/// answer.
void Answer(Reading& reading)
{
    if (++reading.answered < (reading.sections.empty() ? 1 : 2))
        return;
    if (!reading.result)
        reading.result.emplace(AsyncTools::detail::WorkFailure(reading.thrown));
    reading.onResult(std::move(*reading.result));
}

/// Reads the table of initiatives, which takes about as long as all the other files together, beside them; the answer
/// is that of a read one section after another. Two workers and not one for each file: each worker may allocate from
/// an arena of its own, and the more arenas hold what a load built, the more memory the editor keeps after it.
void ReadScenarioSideBySide(std::function<MetaVariables()> readMeta, QString root, const QObject* receiver,
                            ScenarioLoader::OnResult onResult)
{
    const auto reading = std::make_shared<Reading>();
    reading->root = std::move(root);
    reading->onResult = AsyncTools::detail::Guarded(receiver, std::move(onResult));
    const auto start = [reading, readMeta = std::move(readMeta)] {
        AsyncTools::detail::RunContained(
            [&] {
                MetaVariables meta = readMeta();
                reading->folder = QDir(reading->root).filePath(meta.UniqueDir());
                if (FileBytes(reading->folder) > largestSideBySide) {
                    reading->result.emplace(ReadScenario(meta, reading->root));
                    return;
                }
                auto scenario = std::make_shared<Scenario>(std::move(meta), reading->root);
                std::vector<ScenarioVariables*> sections = scenario->GetAllVariables(Scenario::Sections::WithoutMeta);
                reading->reads.resize(sections.size());
                reading->unread = sections.size();
                reading->scenario = std::move(scenario);
                reading->sections = std::move(sections);
            },
            reading->thrown);
        const std::vector<ScenarioVariables*>& sections = reading->sections;
        if (sections.empty())
            return;
        const auto initiatives =
            static_cast<std::size_t>(std::ranges::find(sections, &reading->scenario->initiative) - sections.begin());
        const auto readOthers = [reading, initiatives] {
            for (std::size_t index = 0; index < reading->sections.size(); ++index)
                if (index != initiatives)
                    ReadSection(*reading, index);
        };
        AsyncTools::detail::Run(AsyncTools::Lane::Shared, readOthers, [reading] { Answer(*reading); });
        if (initiatives < sections.size())
            ReadSection(*reading, initiatives);
    };
    AsyncTools::detail::Run(AsyncTools::Lane::Shared, start, [reading] { Answer(*reading); });
}

} // namespace

ErrorOr<std::shared_ptr<MetaVariables>> ScenarioLoader::ReadMeta(const QString& folder)
{
    auto meta = std::make_shared<MetaVariables>(folder);
    if (const Error failure = meta->Load(folder); failure.HasError())
        return failure;
    return meta;
}

ErrorOr<std::vector<QString>> ScenarioLoader::ListFolders(const QString& root, const std::stop_token& cancellation)
{
    // Unlike Qt's, this iterator tells a folder that cannot be read from an empty one.
    std::error_code failure;
    std::filesystem::directory_iterator entry(QFile::encodeName(QDir(root).absolutePath()).toStdString(), failure);

    std::vector<QString> folders;
    for (; entry != end(entry); entry.increment(failure)) {
        if (cancellation.stop_requested())
            return std::vector<QString>();
        if (std::error_code brokenLink; entry->is_directory(brokenLink))
            folders.push_back(QFile::decodeName(entry->path().c_str()));
    }
    if (failure && failure != std::errc::no_such_file_or_directory)
        return Error(Format("Could not list '{0}': {1}", root, qt_error_string(failure.value())));
    return folders;
}

ScenarioLoader::ScenarioLoader(QString root)
    : root(root.isEmpty() ? ScenarioSaver::GetScenarioSaveRoot() : std::move(root))
{}

void ScenarioLoader::Load(const MetaVariables& metaVariables, const QObject* receiver, OnResult onResult) const
{
    ReadScenarioSideBySide([metaVariables] { return metaVariables; }, root, receiver, std::move(onResult));
}

void ScenarioLoader::Load(const QString& scenarioRoot, const QObject* receiver, OnResult onResult) const
{
    const auto readMeta = [scenarioRoot] {
        const auto meta = ReadMeta(scenarioRoot);
        return meta.HasValue() ? *meta.GetValue() : MetaVariables(scenarioRoot);
    };
    ReadScenarioSideBySide(readMeta, root, receiver, std::move(onResult));
}

void ScenarioLoader::LoadOfficial(const MetaVariables& metaVariables, const OnResult& onResult) const
{
    auto scenario = std::make_shared<Scenario>(metaVariables, root);
    for (ScenarioVariables* section : scenario->GetAllVariables(Scenario::Sections::WithoutMeta))
        std::ignore = section->LoadOfficial(metaVariables.UniqueDir());
    onResult(std::move(scenario));
}

void ScenarioLoader::GetAllMetaVariables(const QObject* receiver, OnListed onResult,
                                         const std::stop_token& cancellation) const
{
    ReadEachFolder<ErrorOr<std::shared_ptr<MetaVariables>>>(receiver, &ReadMeta, std::move(onResult), cancellation);
}

} // namespace ostrel

/*
 * Writes a scenario in two stages: files are first staged, and then a single Commit puts them in
 * place. Save prepares the icon on the calling thread, lets a worker stage the sections and
 * commit, and finally undoes its changes to the meta record if anything failed. The two static
 * functions for pictures stage and commit at once, without a worker.
 */
#include "scenarios/ScenarioSaver.h"

#include "foundation/io/AtomicWrite.h"
#include "foundation/logging/Log.h"
#include "foundation/tasks/AsyncTools.h"
#include "platform/resources/Resources.h"
#include "platform/system/Application.h"
#include "scenarios/localisation/Tags.h"

#include <QBuffer>
#include <QDir>

namespace ostrel {
namespace {

constexpr auto iconFilename = "preview.png";
constexpr auto productIcon = "icons/zazodara";

bool HoldsImage(const QString& scenarioFolder, const QString& name)
{
    // A name that ImagePathIn refuses, such as an empty one, counts as not held, so StageIcon goes
    // on to treat it as a built-in picture.
    const auto file = Scenario::ImagePathIn(QDir(scenarioFolder).filePath(Scenario::ImagesFolderName), name);
    return file && QFileInfo(*file).isFile();
}

Error StageTexture(StagedFiles& files, Scenario& scenario, const QImage& image)
{
    if (image.isNull())
        return Error(Locale::Text<Tags::ErrorBox>("Failed to read built-in image."));

    QBuffer png;
    if (!image.save(&png, "PNG")) {
        Log::Warning("Failed to encode built-in texture to PNG. Maybe it's compressed?");
        return Error(Locale::Text<Tags::ErrorBox>("Failed to encode built-in image to PNG."));
    }

    // The picture goes into the scenario's own images folder, whatever folder is being saved to.
    // `preview` changes only once staging has worked, but the file is not in place until the
    // caller commits.
    const Error staged = files.Stage(QDir(scenario.GetImagesDirectory()).filePath(iconFilename), png.data());
    if (!staged.HasError())
        scenario.meta.preview = iconFilename;
    return staged;
}

Error StageIcon(StagedFiles& files, Scenario& scenario, const QString& root)
{
    // Saving a copy elsewhere must not cost the user the icon in the scenario's own folder.
    QString& preview = scenario.meta.preview;
    // After a successful save `preview` is "preview.png" and that file exists, so the next save
    // normally stops here.
    if (HoldsImage(root, preview) || HoldsImage(scenario.GetDirectory(), preview))
        return Error::none;

    const Error failure = StageTexture(files, scenario, Resources::LoadSprite(preview).Texture());
    if (!failure.HasError())
        return Error::none;

    Log::Warning("Defaulting scenario icon due to error: {0}", failure.GetLocalisedError());
    // `preview` is a reference into the meta record. If the default fails as well, the record is
    // left naming this built-in icon.
    preview = productIcon;
    return StageTexture(files, scenario, Resources::LoadSprite(preview).Texture());
}

/// The meta record comes last, so a folder is not listed before everything that it needs is there.
std::vector<Error> WriteSections(StagedFiles& files, Scenario& scenario, const QString& path)
{
    // Most saves write no picture, and so would never come across what a killed one has left there.
    RemoveAbandonedFiles(QDir(path).filePath(Scenario::ImagesFolderName));

    std::vector<Error> errors;
    // Staging goes on after a failure so that the caller hears of each section's error, but a
    // single error is enough to prevent the commit.
    for (ScenarioVariables* section : scenario.GetAllVariables(Scenario::Sections::WithMeta))
        errors.push_back(section->Stage(files, path));
    if (std::ranges::none_of(errors, &Error::HasError))
        errors.push_back(files.Commit());
    // Sections that succeeded have added Error::none. These must go, because Save takes an empty
    // list for success.
    std::erase(errors, Error::none);
    return errors;
}

} // namespace

QString ScenarioSaver::GetScenarioSaveRoot()
{
    return QDir(Application::PersistentDataPath()).filePath("custom_scenarios");
}

void ScenarioSaver::Save(const QString& path, const QObject* receiver, OnCompleted onCompleted) const
{
    // This copy must be made before the time stamp is set and before StageIcon, which may change
    // `preview`.
    const MetaVariables before = scenario->meta;
    scenario->meta.ticksLastSaved = Ticks::UtcNow();

    // Built-in pictures belong to the main thread.
    auto files = std::make_unique<StagedFiles>();
    // A missing icon is only logged and does not stop the save.
    if (const Error failure = StageIcon(*files, *scenario, path); failure.HasError())
        Log::Error("{0}", failure.GetLocalisedError());

    auto write = [scenario = scenario, path, files = std::move(files)]() mutable {
        // Whatever was not committed is cleared away before the caller hears of the failure.
        const std::unique_ptr<StagedFiles> staged = std::move(files);
        return WriteSections(*staged, *scenario, path);
    };
    // The receiver is checked inside instead of being handed to AsyncTools, so the meta record is
    // restored even when the receiver is gone. A null receiver is never called back.
    auto finish = [scenario = scenario, before, receiver = QPointer(receiver),
                   onCompleted = std::move(onCompleted)](std::vector<Error> errors) {
        if (!errors.empty()) {
            // Only the fields that Save itself changes are put back; assigning all of `before`
            // would overwrite the rest of the record too.
            scenario->meta.ticksLastSaved = before.ticksLastSaved;
            scenario->meta.preview = before.preview;
        }
        if (receiver)
            onCompleted(std::move(errors));
    };
    AsyncTools::ExecuteThreadedReturnMainThread(std::move(write), std::move(finish), AsyncTools::Lane::Saving);
}

Error ScenarioSaver::EnsureIconExists(Scenario& scenario, const QString& root)
{
    StagedFiles files;
    const Error staged = StageIcon(files, scenario, root);
    // When staging fails, `files` goes out of scope without a commit.
    return staged.HasError() ? staged : files.Commit();
}

Error ScenarioSaver::CopyBuiltInTexture(Scenario& scenario, const QImage& image)
{
    StagedFiles files;
    const Error staged = StageTexture(files, scenario, image);
    return staged.HasError() ? staged : files.Commit();
}

} // namespace ostrel

/*
 * Resolves an image reference to a file in the scenario's images folder or to a built-in picture,
 * and loads it directly or on a worker. `FileOf` makes that choice for all three loaders, and
 * `Read` decodes the file. In the threaded loaders the worker only reads and decodes, while the
 * sprite is made and the caller answered on the main thread, unless a stop was requested.
 */
#include "editor/uiwidgets/LoadFromScenario.h"

#include "editor/dialogs/Dialogs.h"
#include "foundation/images/ImageDecoder.h"
#include "foundation/localisation/Locale.h"
#include "foundation/logging/Log.h"
#include "foundation/tasks/AsyncTools.h"
#include "platform/resources/Resources.h"
#include "scenarios/localisation/Tags.h"

#include <QDir>
#include <QFileInfo>

namespace ostrel::editor::LoadFromScenario {
namespace {

/// The folder part of a name is dropped, so a stranger's scenario reaches no file but its own.
std::optional<QString> FileOf(const QString& imagesPath, const QString& spriteName)
{
    // Backslashes are replaced first because only Windows treats them as separators.
    // "flags\red.png" becomes "flags/red.png", of which "red.png" is kept and looked up in the
    // images folder.
    const QFileInfo name(QString(spriteName).replace(u'\\', u'/'));
    // The extension decides: "flags/red" has none and so names no file.
    if (name.suffix().isEmpty() || imagesPath.trimmed().isEmpty())
        return std::nullopt;
    return QDir(imagesPath).filePath(name.fileName());
}

ErrorOr<QImage> Read(const QString& file)
{
    ErrorOr<QImage> image = ImageDecoder::DecodeFile(file);
    if (image.HasError())
        return Error(Locale::Text<Tags::ErrorBox>("Failed to read all bytes from the image with error: ") +
                     image.GetLocalisedError());
    return image;
}

} // namespace

ErrorOr<Sprite> LoadSprite(const QString& scenarioImagesPath, const QString& spriteName)
{
    // Once the reference names a file, a failure to read it is final; no built-in picture is tried
    // in its place.
    if (const std::optional<QString> file = FileOf(scenarioImagesPath, spriteName)) {
        const ErrorOr<QImage> image = Read(*file);
        if (image.HasError())
            return image.Demote();
        return Sprite(image.GetValue(), spriteName);
    }
    if (Sprite builtIn = Resources::LoadSprite(spriteName))
        return builtIn;
    return Error(Locale::Text<Tags::ErrorBox>("Badly formed image name/path, no file found"));
}

void LoadSpriteAsync(const QString& scenarioImagesPath, const QString& spriteName, std::stop_token token,
                     std::function<void(const Sprite&)> onLoad)
{
    // The path is worked out here on the calling thread, and the worker gets copies only. Unlike
    // the other two loaders, this one treats a reference that names no file as a failure.
    const auto read = [file = FileOf(scenarioImagesPath, spriteName), token]() -> ErrorOr<QImage> {
        if (!file)
            return Error(Locale::Text<Tags::ErrorBox>("Failed to read the image, is the name correct?"));
        // The empty image stands for a cancelled read and is never delivered, since a stop request
        // cannot be withdrawn and `deliver` checks the same token.
        return token.stop_requested() ? QImage() : Read(*file);
    };
    // The token is moved here, so `read` has to be built first, with its own copy.
    const auto deliver = [spriteName, token = std::move(token),
                          onLoad = std::move(onLoad)](const ErrorOr<QImage>& image) {
        // Checked again because the stop may have been requested while the worker was reading. It
        // silences the callback and the popup alike.
        if (token.stop_requested())
            return;
        if (image.HasValue())
            return onLoad(Sprite(image.GetValue(), spriteName));
        Log::Error("Error while loading image async");
        Dialogs::Fail(Locale::Text<Tags::PopupTitle>("An error occurred during Image loading"),
                      image.GetLocalisedError());
    };
    AsyncTools::ExecuteThreadedReturnMainThread(read, deliver);
}

void ReadSpriteAsync(const QString& scenarioImagesPath, const QString& spriteName, std::stop_token token,
                     std::function<void(const ErrorOr<Sprite>&)> onResult)
{
    const std::optional<QString> file = FileOf(scenarioImagesPath, spriteName);
    // Without a file there is nothing to wait for: `onResult` runs before this function returns,
    // so the caller must be ready for it before the call.
    if (!file)
        return onResult(LoadSprite(scenarioImagesPath, spriteName));

    const auto deliver = [spriteName, token = std::move(token),
                          onResult = std::move(onResult)](const ErrorOr<QImage>& image) {
        if (token.stop_requested())
            return;
        onResult(image.HasError() ? ErrorOr<Sprite>(image.Demote()) : Sprite(image.GetValue(), spriteName));
    };
    AsyncTools::ExecuteThreadedReturnMainThread([file = *file] { return Read(file); }, deliver);
}

} // namespace ostrel::editor::LoadFromScenario

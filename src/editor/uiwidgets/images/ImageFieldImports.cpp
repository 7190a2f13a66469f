/*
 * Brings pictures from outside into the scenario's image folder, by one route for each kind of
 * picker. The routes share the same steps: read the picked file at the field's size limit, settle
 * a name, store the picture, then choose it or return to the selection. They differ in the name,
 * which comes from the file's own name, a hash of that name or a hash of the content. The Android
 * and desktop pickers get a callback bound to a copy of the field, while the iOS route parks the
 * field in a file-level variable that its callback empties.
 */
#include "editor/uiwidgets/images/ImageField.h"

#include "editor/dialogs/Dialogs.h"
#include "editor/native/NativeTools.h"
#include "editor/uiwidgets/WidgetSystem.h"
#include "editor/uiwidgets/images/ImageFiles.h"
#include "foundation/images/Textures.h"
#include "foundation/localisation/Locale.h"
#include "foundation/logging/Log.h"
#include "scenarios/attributes/InputAttributes.h"
#include "scenarios/localisation/Tags.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace ostrel::editor {
namespace {

/// The field whose iOS picker is open. That picker calls a plain function, which can carry nothing with it.
std::optional<ImageField> instance;
// The folder of the last desktop pick, shared by all fields, so that the next dialog opens there.
std::optional<QString> lastPathOpened;

/// One part of a picker's answer. The last one, the path, may itself contain the separator.
enum class Answered { Width, Height, Path };

// In "640||480||/a||b.png" the parts are "640", "480" and "/a||b.png", since the path runs to the
// end. Empty parts are not counted: "||480||/p.png" gives "480" as the width and "/p.png" as the
// height.
QString PartOf(const QString& answer, Answered part)
{
    const auto index = static_cast<qsizetype>(part);
    return answer.section("||", index, part == Answered::Path ? -1 : index, QString::SectionSkipEmpty);
}

// An empty text gives false. QString reads numbers in the C locale, so "640.5" passes and "640,5"
// does not, whatever the device is set to.
bool IsDecimalNumber(const QString& text)
{
    bool isNumber = false;
    text.toDouble(&isNumber);
    return isNumber;
}

} // namespace

ErrorOr<QString> ImageField::WriteImageToScenario(const QImage& texture, const QString& md5Name) const
{
    const ErrorOr<QString> folder = ImagesDirectory();
    if (folder.HasError())
        return folder.Demote();

    // An empty name is tested apart below, because it would equal the overwriteFileName of a field
    // that has none and be taken for a fixed file.
    const QImage scaled = Utils::DownscaleTex2DWithLimit(texture, attribute->size);
    // Only the field's own fixed file is replaced; any other name may be what another field shows.
    if (md5Name.isEmpty() || md5Name != attribute->overwriteFileName)
        return ImageFiles::Store(folder.GetValue(), md5Name, scaled);
    if (const Error written = ImageFiles::Write(folder.GetValue(), md5Name, scaled); written.HasError())
        return written;
    // The rows of this field show the file that has been replaced.
    Refresh();
    return md5Name;
}

QString ImageField::PickerTitle() const
{
    const PropertyAttribute& meta = *binding.bundle->meta;
    return meta.doLocalise ? Locale::Text(meta.title) : meta.title;
}

void ImageField::GoUploadAndroid() const
{
    const IEditor* editor = Editor();
    // The editor is found through the column, so once there is an editor the column can be
    // dereferenced.
    if (Device* activity = editor ? editor->CurrentActivity() : nullptr)
        activity->SelectImage(*binding.column->window(), PickerTitle(),
                              std::bind_front(&ImageField::OnProcessImageAndroid, *this));
}

void ImageField::OnProcessImageAndroid(const QString& fileData) const
{
    // Just the path is used of the answer. An empty one is not a file and ends here with a log
    // entry.
    const QString path = PartOf(fileData, Answered::Path);
    if (!QFileInfo(path).isFile())
        return Log::Error("Image could not be loaded - file does not exist.");

    // Reading and storing are folded into one result, so that both failures reach the same dialog.
    // The picture keeps its own name here; a fixed name comes in later, when the user picks it in
    // the selection.
    const ErrorOr<ImageFiles::Picture> picture = ImageFiles::Read(path, attribute->size);
    const ErrorOr<QString> stored =
        picture.HasError() ? ErrorOr<QString>(picture.Demote())
                           : WriteImageToScenario(picture.GetValue().texture, ImageFiles::StorableName(path));
    if (stored.HasError())
        return Dialogs::Fail(Locale::Text<Tags::PopupTitle>("Error"), stored.GetLocalisedError());
    // The stored name is passed on, not the picked one, since storing may have turned "photo.png"
    // into "photo_2.png".
    GoEdit({stored.GetValue()});
}

void ImageField::GoUploadStandalone() const
{
    Log::Info("Opening standalone image browser");
    const IEditor* editor = Editor();
    if (Device* device = editor ? editor->CurrentActivity() : nullptr)
        device->SelectImageFiles(
            *binding.column->window(), PickerTitle(),
            lastPathOpened.value_or(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)),
            std::bind_front(&ImageField::OnFilesPicked, *this));
}

void ImageField::OnFilesPicked(const QStringList& paths) const
{
    // An empty list counts as not single: the loop does nothing and the selection opens again.
    const bool isSingle = paths.size() == 1;
    QStringList imported;
    // A picture that cannot be stored does not stop the others; the last such failure is shown
    // after the loop. One that cannot be read ends the import at once.
    Error failure;
    for (const QString& path : paths) {
        if (path.isEmpty())
            return ShowError(Error(Locale::Text<Tags::ErrorBox>("Image selection cancelled")));
        Log::Info("Selected image asset: {0}", path);
        lastPathOpened = QFileInfo(path).path();

        const ErrorOr<ImageFiles::Picture> picture = ImageFiles::Read(path, attribute->size);
        if (picture.HasError())
            return ShowError(picture);
        Log::Info("Selected image: {0}", path);

        // Under a field's fixed name, several pictures would replace one another and the one in use.
        const std::optional<QString> name = isSingle ? GetMD5Name(path) : HashedName(path);
        // HashedName has already shown the error by now, so this adds a log entry and no second
        // message.
        if (!name)
            return Log::Error("Retrieving MD5 name failed, refer to previous error message");
        if (const ErrorOr<QString> stored = WriteImageToScenario(picture.GetValue().texture, *name); stored.HasError())
            failure = stored.Demote();
        else
            imported.append(stored.GetValue());
    }

    if (failure.HasError())
        ShowError(failure);
    if (!isSingle)
        GoEdit(imported);
    else if (!imported.isEmpty())
        ChooseNewFile(imported.first());
}

std::optional<QString> ImageField::GetMD5Name(const QString& filePath) const
{
    return attribute->overwriteFileName.isEmpty() ? HashedName(filePath) : attribute->overwriteFileName;
}

// Hashes the file's name without folder and last ending: "/a/sea.view.jpg" hashes "sea.view".
// "sea.png" and "sea.jpg" therefore ask for the same name, and Store keeps them apart if their
// pictures differ.
std::optional<QString> ImageField::HashedName(const QString& filePath) const
{
    if (!filePath.contains(QChar::Null))
        return ImageFiles::GetMD5Hash(QFileInfo(filePath).completeBaseName()) + ".png";

    ShowError(Error(Locale::Text<Tags::ErrorBox>(
        "Getting the image name and extension from path failed with exception: {0}", qt_error_string(EINVAL))));
    return std::nullopt;
}

void ImageField::GoUploadiOS() const
{
    Log::Info("Opening iOS image browser");
    // Must be set before the picker opens, since the callback takes its field from here. Opening
    // another picker replaces the field that was waiting.
    instance = *this;
    NativeTools::SelectImageDialog(iOSImageCallback);
}

void ImageField::iOSImageCallback(const QString& str)
{
    // Emptied before the checks below, so that a rejected answer does not leave the field, and
    // what its binding holds, behind for the next one.
    const std::optional<ImageField> field = std::exchange(instance, std::nullopt);
    const QString width = PartOf(str, Answered::Width);
    const QString height = PartOf(str, Answered::Height);
    // The numbers serve as a sign that a picture was picked; beyond this test they are just
    // logged.
    if (!IsDecimalNumber(width) || !IsDecimalNumber(height))
        return;

    const QString path = PartOf(str, Answered::Path);
    Log::Debug("Location of selected image: {0} with width: {1} and height: {2}", path, width, height);
    if (field)
        field->ImportByContent(path);
}

void ImageField::ImportByContent(const QString& path) const
{
    const ErrorOr<ImageFiles::Picture> picture = ImageFiles::Read(path, attribute->size);
    if (picture.HasError())
        return ShowError(picture);

    // The hash covers the bytes of the picked file, not those of the scaled PNG. Picking the same
    // file again asks for the same name, and Store reuses the stored file if the encoded bytes
    // match too.
    const QString hashedName = ImageFiles::GetMD5Hash(picture.GetValue().bytes) + ".png";
    Log::Debug("Result of iso encoding png image: {0}", hashedName);
    const QString name = attribute->overwriteFileName.isEmpty() ? hashedName : attribute->overwriteFileName;
    if (const ErrorOr<QString> stored = WriteImageToScenario(picture.GetValue().texture, name); stored.HasError())
        ShowError(stored);
    else
        ChooseNewFile(stored.GetValue());
    // Reached whether or not storing succeeded, as the picture was read into memory before.
    QFile::remove(path);
}

} // namespace ostrel::editor

#pragma once

#include "editor/uiwidgets/FieldBinding.h"
#include "editor/uiwidgets/IEditor.h"

#include <QImage>
#include <QStringList>

namespace ostrel {
class ImageUploadAttribute;
}

namespace ostrel::editor {

/// Chooses or imports the picture of one field. Dialogs and pickers answer later, when the row that asked may show
/// another field, so each keeps a copy of this. Choosing is in ImageField.cpp, importing in ImageFieldImports.cpp.
class ImageField
{
public:
    using ErrorDisplay = void (*)(const FieldBinding& field, const Error& error);

    /// The binding must be that of an image field of the open scenario.
    ImageField(FieldBinding field, ErrorDisplay errorDisplay);

    /// Opens the selection. Pictures that have just been imported are offered whatever the field's filter says.
    void GoEdit(const QStringList& imported = {}) const;

    /// Stores one picture under its own name and returns to the selection.
    void GoUploadAndroid() const;
    /// The data are the picture's width, height and path, joined by "||".
    void OnProcessImageAndroid(const QString& fileData) const;

    /// Stores pictures under the hashes of their names. A single one is chosen at once.
    void GoUploadStandalone() const;

    /// Stores one picture under the hash of its content, chooses it and deletes the picker's copy.
    void GoUploadiOS() const;
    static void iOSImageCallback(const QString& str);

    /// The name under which the desktop stores a single picture. A failure is shown.
    std::optional<QString> GetMD5Name(const QString& filePath) const;
    /// Stores the picture, scaled down to the field's size, and gives the name it is stored under: another picture
    /// keeps its name, so a new one may get a free name made from the one asked for.
    ErrorOr<QString> WriteImageToScenario(const QImage& texture, const QString& md5Name) const;

private:
    /// Null once the column is gone.
    IEditor* Editor() const;
    /// Fails when the field's scenario is no longer the open one.
    ErrorOr<QString> ImagesDirectory() const;

    /// A file dialog is titled by the field, so that it says which picture is being picked.
    QString PickerTitle() const;
    void OfferToSave() const;
    QStringList ListUserImages(const QString& imagesDirectory, const QStringList& imported) const;
    void ChooseUserImage(const QString& name) const;
    void Choose(const QString& reference) const;
    /// For a file that has just been written, which is a change even if the field holds its name already.
    void ChooseNewFile(const QString& name) const;
    void Refresh() const;
    void ShowError(const AbstractError& error) const { errorDisplay(binding, Error(error)); }

    void OnFilesPicked(const QStringList& paths) const;
    std::optional<QString> HashedName(const QString& filePath) const;
    void ImportByContent(const QString& path) const;

    FieldBinding binding;
    std::shared_ptr<const ImageUploadAttribute> attribute;
    std::weak_ptr<Scenario> scenario;
    ErrorDisplay errorDisplay;
};

} // namespace ostrel::editor

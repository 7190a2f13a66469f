/*
 * Lets the user replace the picture of one field and puts the chosen reference into the field's
 * binding. Editing first finds the editor and the scenario's image folder; a scenario that was
 * never saved goes through a save popup, which starts editing again once the save reports no
 * errors. Otherwise the selection opens, and its callbacks lead to a validated commit, a plain
 * store for a file just written, or an upload. The scenario seen at construction is held weakly
 * and compared at each folder lookup, so an answer that arrives after another scenario was opened
 * gets an error instead of a folder.
 */
#include "editor/uiwidgets/images/ImageField.h"

#include "editor/dialogs/Dialogs.h"
#include "editor/uiwidgets/WidgetSystem.h"
#include "editor/uiwidgets/images/ImageFiles.h"
#include "editor/uiwidgets/images/ImageSelection.h"
#include "foundation/localisation/Locale.h"
#include "foundation/logging/Log.h"
#include "platform/scene/Scene.h"
#include "scenarios/Scenario.h"
#include "scenarios/attributes/InputAttributes.h"
#include "scenarios/localisation/Tags.h"

#include <QRegularExpression>

namespace ostrel::editor {

ImageField::ImageField(FieldBinding field, ErrorDisplay errorDisplay)
    : binding(std::move(field)), attribute(binding.bundle->MetaAs<ImageUploadAttribute>()), errorDisplay(errorDisplay)
{
    if (const IEditor* editor = Editor())
        scenario = editor->OpenScenario();
}

IEditor* ImageField::Editor() const
{
    return binding.column ? Scene::FindInParents<IEditor>(binding.column.get()) : nullptr;
}

ErrorOr<QString> ImageField::ImagesDirectory() const
{
    const IEditor* editor = Editor();
    if (!editor)
        return Error(Locale::Text<Tags::ErrorBox>("Unable to obtain reference to DudiveroDovorid."));
    const ScenarioPtr& open = editor->OpenScenario();
    // An expired `scenario` locks to null, which would equal a null `open`; the first test keeps
    // that case from reaching the dereference below.
    if (!open || open != scenario.lock())
        return Error(Locale::Text<Tags::ErrorBox>("Unable to obtain reference to the Scenario."));
    return open->GetImagesDirectory();
}

void ImageField::GoEdit(const QStringList& imported) const
{
    const IEditor* editor = Editor();
    if (!editor)
        return Log::Error("No DudiveroDovorid instance found in parent.");
    const ErrorOr<QString> folder = ImagesDirectory();
    if (folder.HasError())
        return Log::Error("No scenario is opened for editing.");
    // ImagesDirectory has just succeeded, so OpenScenario is not null here.
    if (editor->OpenScenario()->HasNeverBeenSaved())
        return OfferToSave();

    const auto chooseBuiltIn = [*this](const QString& reference) {
        Log::Debug("Selected resource path: {0}", reference);
        Choose(reference);
    };
    const auto upload = editor->IsMobile() ? &ImageField::GoUploadAndroid : &ImageField::GoUploadStandalone;
    const ImageSelection selection{.imagesDirectory = folder.GetValue(),
                                   .userImages = ListUserImages(folder.GetValue(), imported),
                                   .onBuiltInChosen = chooseBuiltIn,
                                   .onUserImageChosen = std::bind_front(&ImageField::ChooseUserImage, *this),
                                   .onImport = std::bind_front(upload, *this)};
    selection.Show(*attribute);
}

void ImageField::OfferToSave() const
{
    // GoEdit looks up the editor and the scenario afresh, so a save that finishes after the column
    // has gone ends in a log entry.
    const auto editIfSaved = [*this](const std::vector<Error>& errors) {
        if (errors.empty())
            GoEdit();
    };
    // The popup lives in the editor's window, so it cannot outlast the editor.
    const auto save = [editor = Editor(), editIfSaved] { editor->Save(editIfSaved, {.showErrors = true}); };
    Dialogs::Show({.title = Locale::Text<Tags::PopupTitle>("Unsaved Scenario"),
                   .description =
                       Locale::Text<Tags::PopupDescription>("The scenario must be saved before you can change images."),
                   .positive = {Locale::Text<Tags::Button>("Save"), save},
                   .negative = {Locale::Text<Tags::Button>("Cancel")}});
}

QStringList ImageField::ListUserImages(const QString& imagesDirectory, const QStringList& imported) const
{
    if (!attribute->allowUserUploaded)
        return {};

    ErrorOr<QStringList> names = ImageFiles::List(imagesDirectory);
    if (names.HasError())
        ShowError(names);
    const QRegularExpression filter(attribute->filter);
    // A name stays if the filter matches somewhere in it or if it has just been imported. With the
    // filter "^map_", an imported "photo.png" is offered this time and left out the next.
    names.GetValue().removeIf([&](const QString& name) { return !name.contains(filter) && !imported.contains(name); });
    return names.GetValue();
}

void ImageField::ChooseUserImage(const QString& name) const
{
    // A field with a fixed file name refers to that one file. Choosing "a.png" for a field fixed
    // to "icon.png" copies its bytes over "icon.png", keeps "a.png", and stores the reference
    // "icon.png".
    const QString& fixedName = attribute->overwriteFileName;
    if (fixedName.isEmpty())
        return Choose(name);

    const ErrorOr<QString> folder = ImagesDirectory();
    if (folder.HasError())
        return ShowError(folder);
    if (const Error copied = ImageFiles::Copy(folder.GetValue(), name, fixedName); copied.HasError())
        return ShowError(copied);
    ChooseNewFile(fixedName);
}

void ImageField::Choose(const QString& reference) const
{
    const Error outcome = binding.Commit(reference, [&] { return attribute->Validate(reference); });
    Refresh();
    if (outcome.HasError())
        ShowError(outcome);
}

void ImageField::ChooseNewFile(const QString& name) const
{
    // A field that holds "icon.png" and gets a new "icon.png" skips validation and is stored
    // again; another name, or no value yet, takes the validated way through Choose.
    if (binding.Value().As<QString>() != name)
        return Choose(name);
    binding.Store(name);
    Refresh();
}

void ImageField::Refresh() const
{
    if (binding.column)
        binding.column->RefreshContent(Scroll::Keep);
}

} // namespace ostrel::editor

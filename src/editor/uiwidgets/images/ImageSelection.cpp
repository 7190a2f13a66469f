/*
 * Builds the grid popup in which a picture is picked or an import is started. The user's pictures
 * go in first as placeholders and are filled in one by one as background loads finish; the
 * built-in ones follow, gathered from the paths that the attribute allows. A click closes the
 * popup and then hands the picture's reference to the callback given for its kind. Closing or
 * destroying the popup asks the remaining loads to stop, since their results go into its cells.
 */
#include "editor/uiwidgets/images/ImageSelection.h"

#include "editor/uiwidgets/LoadFromScenario.h"
#include "editor/uiwidgets/images/BlankPicture.h"
#include "foundation/extensions/Collections.h"
#include "foundation/localisation/Locale.h"
#include "foundation/logging/Log.h"
#include "platform/resources/Resources.h"
#include "scenarios/attributes/InputAttributes.h"
#include "scenarios/localisation/Tags.h"
#include "ui/popup/PopupBuilder.h"

#include <QRegularExpression>
#include <R.h>

namespace ostrel::editor {
namespace {

struct BuiltInPicture
{
    QString reference;
    Sprite sprite;
};

std::vector<BuiltInPicture> PicturesInFolder(QString folder, const QRegularExpression& filter)
{
    // The slash is added back below, so "maps/" and "maps" both give references such as
    // "maps/harbour".
    if (folder.endsWith(u'/'))
        folder.chop(1);

    std::vector<BuiltInPicture> pictures;
    // The filter is matched against the sprite's name, not its path. Resources that do not load as
    // a sprite are passed over.
    for (const QString& path : Resources::List(folder))
        if (const Sprite sprite = Resources::LoadSprite(path); sprite && sprite.Name().contains(filter))
            pictures.push_back({folder + u'/' + sprite.Name(), sprite});
    if (pictures.empty())
        Log::Warning("Resource path {0} has no assets or does not exist.", folder);
    return pictures;
}

std::vector<BuiltInPicture> PicturesAt(const QString& allowedPath, const QRegularExpression& filter)
{
    // The prefix marks a whole folder and is cut off whatever its case: "Resources/icons/" becomes
    // "icons/". Another path names one sprite, which is taken without asking the filter.
    constexpr QStringView folderPrefix = u"resources/";
    if (allowedPath.startsWith(folderPrefix, Qt::CaseInsensitive))
        return PicturesInFolder(allowedPath.sliced(folderPrefix.size()), filter);

    if (const Sprite sprite = Resources::LoadSprite(allowedPath))
        return {{allowedPath, sprite}};
    Log::Warning("Resource {0} could not be found.", allowedPath);
    return {};
}

Action Choosing(GridPopup& popup, const QString& reference, const Sprite& sprite,
                const ImageSelection::OnChosen& onChosen)
{
    // The reference, sprite and callback are copied, as the click comes long after the caller's
    // variables have gone. The popup is borrowed, so the action must not outlive it.
    return [=, &popup] {
        popup.CloseAndDestroy();
        Log::Debug("Selected sprite: {0}", sprite.Name());
        onChosen(reference);
    };
}

/// They must be the first cells of the grid.
void AddUserImages(GridPopup& popup, const ImageSelection& selection)
{
    // Copies of a stop source share one state, so either connection stops the loads of the whole
    // grid. `destroyed` covers a popup that is deleted without being closed.
    std::stop_source loads;
    const auto cancel = [loads]() mutable { loads.request_stop(); };
    QObject::connect(&popup, &Popup::Closed, cancel);
    QObject::connect(&popup, &QObject::destroyed, cancel);

    Sprite placeholder = Resources::LoadSprite(R::icons::clear_changes);
    // Cells are addressed by number from 1 in the order they were added. A cell added before these
    // would shift the numbers, and pictures would land in the wrong places.
    for (int cell = 1; const QString& name : selection.userImages) {
        placeholder.SetName(name);
        // The empty action keeps a placeholder from being chosen before its picture has loaded.
        popup.AddGridCell(placeholder, {});
        const auto fillCell = [&popup, cell, onChosen = selection.onUserImageChosen](const Sprite& sprite) {
            popup.SetGridImage(cell, sprite);
            // The sprite's name is what gets reported as the choice, so the loader has to name it
            // after its file.
            popup.SetGridOnClick(cell, Choosing(popup, sprite.Name(), sprite, onChosen));
        };
        LoadFromScenario::LoadSpriteAsync(selection.imagesDirectory, name, loads.get_token(), fillCell);
        ++cell;
    }
}

void AddBuiltInPictures(GridPopup& popup, const ImageUploadAttribute& attribute,
                        const ImageSelection::OnChosen& onChosen)
{
    const QRegularExpression filter(attribute.filter);
    std::vector<BuiltInPicture> pictures;
    // The paths keep their order, and a picture reached through two of them appears twice.
    for (const QString& allowedPath : attribute.allowedPaths)
        std::ranges::move(PicturesAt(allowedPath, filter), std::back_inserter(pictures));

    // `shown` is what the cells display, while the click works with the original sprite. Both
    // lists are read with one index, so they must agree in length and order.
    const std::vector<Sprite> shown = ShownFor(Extensions::Map(pictures, &BuiltInPicture::sprite));
    for (size_t index = 0; index < pictures.size(); ++index) {
        const auto& [reference, sprite] = pictures[index];
        popup.AddGridCell(shown[index], Choosing(popup, reference, sprite, onChosen));
    }
}

} // namespace

void ImageSelection::Show(const ImageUploadAttribute& attribute) const
{
    GridPopupBuilder builder(PopupTemplates::gridPopup);
    builder.AddTitle(Locale::Text<Tags::PopupTitle>("Image Selection"));
    // The command borrows this object and the attribute, so it relies on being run before Show
    // returns.
    builder.AddCommand([&](GridPopup& popup) {
        AddUserImages(popup, *this);
        AddBuiltInPictures(popup, attribute, onBuiltInChosen);
    });
    if (attribute.allowUserUploaded)
        builder.AddPositiveButton(Locale::Text<Tags::Button>("Import"), QString(R::icons::upload), onImport);
    builder.AddCloseButton();
    builder.Show();
}

} // namespace ostrel::editor

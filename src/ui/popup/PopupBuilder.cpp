/*
 * Holds the builders' non-template parts: choosing between a given sprite and a path to load, a
 * ready-made notice, and the grid's own step.
 */
#include "ui/popup/PopupBuilder.h"

#include "platform/resources/Resources.h"

namespace ostrel {

Sprite Resolve(const SpriteOrPath& picture)
{
    const auto* path = std::get_if<QString>(&picture);
    return path ? Resources::LoadSprite(*path) : std::get<Sprite>(picture);
}

void PopupBuilder::ShowWorkInProgress(const QString& resource, const QString& description)
{
    // The builder may end with this call, since `Show` has replayed its steps by then.
    PopupBuilder builder(resource);
    builder.AddDescription(description);
    builder.AddCloseButton();
    builder.Show();
}

void GridPopupBuilder::AddGridCell(const SpriteOrPath& preview, const Action& onClick)
{
    AddCommand([=](GridPopup& popup) { popup.AddGridCell(Resolve(preview), onClick); });
}

} // namespace ostrel

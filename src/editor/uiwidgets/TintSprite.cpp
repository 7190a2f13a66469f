/*
 * Chooses the tint of an option's icon: white, which changes nothing, for a coloured picture, and
 * black or the attribute's own colour for a glyph.
 */
#include "editor/uiwidgets/TintSprite.h"

#include "foundation/localisation/Locale.h"

namespace ostrel::editor {
namespace {

bool MeansNoChoice(const QString& label)
{
    // The labels are compared in the current language, so the option's text must already be
    // localised.
    return label == Locale::Text("Any Governor") || label == Locale::Text("Any Region") ||
           label == Locale::Text("No dependency");
}

} // namespace

QColor TintSprite(const DropdownAttribute& attribute, const UiOption& option)
{
    if (!option.image.IsWhiteGlyph())
        return Qt::white;
    return !attribute.changeBaseIconColor && MeansNoChoice(option.text) ? Qt::black : attribute.iconColor.ToQColor();
}

} // namespace ostrel::editor

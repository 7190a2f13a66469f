#pragma once

#include "scenarios/attributes/DropdownAttribute.h"

namespace ostrel::editor {

/// The colour of an option's icon, in the control and in its open list alike. Only a monochrome glyph is tinted: a
/// tint would blot out a flag or a portrait.
QColor TintSprite(const DropdownAttribute& attribute, const UiOption& option);

} // namespace ostrel::editor

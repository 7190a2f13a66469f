#pragma once

#include "platform/resources/Sprite.h"

namespace ostrel::editor {

/// What to show for a picture: the picture itself or, where it is wholly transparent (the overlay that means none),
/// the sign for none under the picture's own name. On its own such a picture is an empty square that reads as a
/// failed load.
Sprite ShownFor(const Sprite& picture);

} // namespace ostrel::editor

#pragma once

#include "platform/resources/Sprite.h"

#include <vector>

namespace ostrel::editor {

/// What to show for a picture: the picture itself or, where it is wholly transparent (the overlay that means none),
/// the sign for none under the picture's own name. On its own such a picture is an empty square that reads as a
/// failed load.
Sprite ShownFor(const Sprite& picture);
/// The same for many pictures, which are tested side by side on workers.
std::vector<Sprite> ShownFor(const std::vector<Sprite>& pictures);

} // namespace ostrel::editor

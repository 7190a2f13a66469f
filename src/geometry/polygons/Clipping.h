#pragma once

#include "platform/math/Vector.h"

#include <optional>
#include <span>
#include <vector>

/// The two operations that the Clipper library does for us.
namespace ostrel::Clipping {

using Path = std::vector<Vector2>;

/// The pieces of a closed outline whose edges have moved outward by `delta`, with mitred corners.
std::vector<Path> Offset(std::span<const Vector2> outline, float delta);

/// The area that any of the closed paths covers, whichever way each runs. Their coordinates are whole numbers.
/// None when the library fails, as it does without any area to work on.
std::optional<std::vector<Path>> Union(std::span<const Path> paths);

} // namespace ostrel::Clipping

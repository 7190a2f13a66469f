#pragma once

#include "Recipe.h"

namespace ostrel::maps {

/// Divides the whole map into one outline for each of the recipe's places, from the top left in reading order.
/// Neighbours have exactly the same corners along the border they share.
std::vector<Path> DrawBorders(const Recipe& recipe);

} // namespace ostrel::maps

#pragma once

#include "Survey.h"

#include <QImage>

namespace ostrel::maps {

/// The relief with all that grows, flows and is built on it, and the borders of the zones.
QImage PaintMap(const Land& land, const std::vector<District>& districts);

} // namespace ostrel::maps

#pragma once

#include "Land.h"

#include <QImage>

namespace ostrel::maps {

/// The bare ground and its lakes, lit from the top left.
QImage PaintRelief(const Land& land);

} // namespace ostrel::maps

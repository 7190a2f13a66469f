// Library code: no program uses it yet.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

class QPainter;

namespace ostrel::Utils {

/// Draws a small bar at a place in the world, as the main camera sees it; without a camera, nothing. The bar is full at
/// `min` and empty at `max`, and a triangle beside it shows the sign of `change`. The painter covers the screen.
void ImGUIProgressBar(QPainter& painter, Vector2 position, float current, Color fill, Color background, float change,
                      float min, float max);
/// Blue on grey.
void ImGUIProgressBar(QPainter& painter, Vector2 position, float current, float change, float min, float max);

} // namespace ostrel::Utils

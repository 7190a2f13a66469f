#pragma once

#include "platform/math/Vector.h"

#include <optional>

/// The surface that the program draws on: its window, or the display while it has none. It belongs to the main thread.
namespace ostrel::Screen {

struct Metrics
{
    Vector2 size;
    float dpi = 0;
};

/// In the pixels that a painter works in.
Vector2 Size();
/// Those pixels to the inch, or 0 when the display does not say.
float Dpi();

/// Reports these instead of the real ones, for drawing off screen. None ends that.
void Override(std::optional<Metrics> metrics);

} // namespace ostrel::Screen

// Library code: no program uses it yet.
#pragma once

#include "platform/math/Vector.h"

#include <QWidget>

#include <array>

namespace ostrel {

/// A widget's corners as `UIAnchors` takes them: from the bottom left of its window, with y up.
inline std::array<Vector3, 4> WorldCorners(const QWidget& widget)
{
    const QPoint origin = widget.mapTo(widget.window(), QPoint());
    const auto left = static_cast<float>(origin.x());
    const auto top = static_cast<float>(widget.window()->height() - origin.y());
    const float right = left + widget.width();
    const float bottom = top - widget.height();
    return {{{left, bottom, 0}, {left, top, 0}, {right, top, 0}, {right, bottom, 0}}};
}

} // namespace ostrel

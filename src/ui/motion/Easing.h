#pragma once

#include "platform/text/NamedEnum.h"

namespace ostrel {

NAMED_ENUM(EasingMode, "ostrel.engine.EasingMode", Linear, EaseIn2, EaseIn3, EaseIn4, EaseIn5, EaseOutElastic,
           EaseOutBounce, Wave);

/// The eased fraction for a time from 0 to 1. The elastic curve overshoots 1.
float Ease(EasingMode mode, float t);

} // namespace ostrel

#pragma once

#include "platform/text/NamedEnum.h"

namespace ostrel {

/// One of the game's unlock codes. The editor has names for none of them and keeps whatever number it reads.
NAMED_ENUM(Unlockable, "Unlockable", None);

} // namespace ostrel

#pragma once

#include <cstddef>

namespace ostrel {

/// Lets the kernel back a large buffer with huge pages, so that filling it faults once every 2 MiB and not once every
/// 4 KiB. Only the whole huge pages inside the buffer are advised, and where the system declines nothing changes.
void AdviseHugePages(void* data, std::size_t bytes);

} // namespace ostrel

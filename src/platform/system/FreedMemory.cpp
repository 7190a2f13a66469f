#include "platform/system/FreedMemory.h"

#include <malloc.h>

namespace ostrel {

void ShareFewArenas()
{
    // Measured over 50 saves and loads in the editor: with an arena for each thread it kept 7.3 MB more, with four
    // under 0.1 MB.
    constexpr int arenas = 4;
    mallopt(M_ARENA_MAX, arenas);
    // A block of pixels the size of a backdrop goes back to the system when freed. Without a fixed threshold the
    // allocator raises it to the size of each such block that is freed, and keeps the next ones in the arenas, where
    // they stay: over the same 50 saves and loads that kept 4-5 MB more in three runs of four, and 0.4-1.2 MB with it.
    constexpr int mappedFrom = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, mappedFrom);
    // Fixing it also fixes the size above which an arena gives the free memory at its top back to the system, at the
    // first 128 KiB, where it would otherwise follow at twice the threshold. A save builds and drops texts of some
    // 250 KB, whose pages then went back after each save and were faulted in again by the next one.
    mallopt(M_TRIM_THRESHOLD, 2 * mappedFrom);
}

} // namespace ostrel

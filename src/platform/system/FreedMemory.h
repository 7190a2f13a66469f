#pragma once

namespace ostrel {

/// Lets the threads share a few allocator arenas, rather than each keep one of its own with what it freed: a save or
/// a load builds and drops a whole scenario on a worker, and the next may fall to another. Large blocks, such as a
/// picture's pixels, are given back to the system when freed. Call it first of all, before any thread starts, since the
/// arenas that threads have taken by then stay theirs.
void ShareFewArenas();

} // namespace ostrel

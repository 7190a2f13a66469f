#pragma once

namespace ostrel {

/// Hands the pages that freed memory has left behind back to the system, on a worker. The allocator keeps an arena
/// for each thread that allocates, and keeps in it what is freed; after a save or a load, which build and drop a
/// whole scenario on the workers, that would add up with every one.
void ReturnFreedMemory();

/// Lets the threads share a few arenas, rather than each keep one with what it freed. Call it first of all, before
/// any thread starts: the arenas that threads have taken by then stay theirs.
void ShareFewArenas();

} // namespace ostrel

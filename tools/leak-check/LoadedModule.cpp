// A library with storage of its own for each thread, as a plugin that the program loads has: the C library then hands
// each thread its block on first use, which the address sanitizer follows.

namespace {

thread_local char perThread[40];

} // namespace

extern "C" char* TouchPerThread()
{
    perThread[0] = 1;
    return perThread;
}

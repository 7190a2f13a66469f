// Qt starts a program with clone() in its parent's memory (CLONE_VM, until the child runs the program). GCC 12's thread
// sanitizer takes every clone() for a fork and runs its fork hooks in both processes, which then share the parent
// thread's bookkeeping: the hooks undo it twice, and that thread is left unseen in every lock and atomic it takes from
// then on, so each later hand-over of it is reported as a race. Here the child is made a copy, as a fork is, which the
// sanitizer follows correctly. Only the thread-sanitized tests are linked with it.

#include <cstdarg>
#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

extern "C" int clone(int (*run)(void*), void* stack, int flags, void* argument, ...) noexcept
{
    va_list more;
    va_start(more, argument);
    auto* const parentTid = va_arg(more, pid_t*);
    void* const tls = va_arg(more, void*);
    auto* const childTid = va_arg(more, pid_t*);
    va_end(more);

    // The next clone() is the sanitizer's own, which keeps its fork hooks and calls the C library's.
    using Clone = int (*)(int (*)(void*), void*, int, void*, ...);
    static const auto next = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    return next(run, stack, flags & ~CLONE_VM, argument, parentTid, tls, childTid);
}

#pragma once

// Qt is not built with the thread sanitizer, so it cannot see the locks behind which Qt's pool and event queues pass
// work from one thread to another. Where our work travels that way, these calls tell it of the hand-over: whatever a
// thread did before `Release(token)` comes before whatever another does after `Acquire(token)`. Otherwise they are
// nothing at all.

#if defined(__SANITIZE_THREAD__)
#define OSTREL_THREAD_SANITIZER
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define OSTREL_THREAD_SANITIZER
#endif
#endif

#ifdef OSTREL_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
#endif

namespace ostrel::HandOver {

inline void Release([[maybe_unused]] const void* token)
{
#ifdef OSTREL_THREAD_SANITIZER
    __tsan_release(const_cast<void*>(token));
#endif
}

inline void Acquire([[maybe_unused]] const void* token)
{
#ifdef OSTREL_THREAD_SANITIZER
    __tsan_acquire(const_cast<void*>(token));
#endif
}

} // namespace ostrel::HandOver

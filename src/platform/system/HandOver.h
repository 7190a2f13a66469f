#pragma once

// Qt is not built with the thread sanitizer, so it cannot see the locks behind which Qt's pool and event queues pass
// work from one thread to another. Where our work travels that way, these calls tell it of the hand-over: whatever a
// thread did before `Release(token)` comes before whatever another does after `Acquire(token)`. Otherwise they are
// nothing at all.

#include <functional>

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

class QObject;
class QThreadPool;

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

/// Has a thread of the pool run the job, which sees whatever the caller did before. False, and the job dropped, when
/// every thread of the pool is busy.
[[nodiscard]] bool TryStart(QThreadPool& pool, std::function<void()> job);
/// The same, the job waiting for a thread when every one is busy.
void Start(QThreadPool& pool, std::function<void()> job);
/// Has the receiver's thread run the job from its event loop, later; the job sees whatever the caller did before.
void Post(QObject& receiver, std::function<void()> job);

} // namespace ostrel::HandOver

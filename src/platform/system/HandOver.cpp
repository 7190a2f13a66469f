#include "platform/system/HandOver.h"

#include <QObject>
#include <QThreadPool>

#include <mutex>

namespace ostrel::HandOver {
namespace {

/// The job, taking over what the caller did before it was wrapped. It is wrapped whole before the release, since the
/// pool thread reads what the wrapping wrote.
std::function<void()> ForPool(std::function<void()> job)
{
    static const char token = 0;
    std::function<void()> run = [job = std::move(job)] {
        Acquire(&token);
        job();
    };
    Release(&token);
    return run;
}

} // namespace

bool TryStart(QThreadPool& pool, std::function<void()> job)
{
    return pool.tryStart(ForPool(std::move(job)));
}

void Start(QThreadPool& pool, std::function<void()> job)
{
    pool.start(ForPool(std::move(job)));
}

void Post(QObject& receiver, std::function<void()> job)
{
#ifdef OSTREL_THREAD_SANITIZER
    // Qt builds the queued call inside the posting, after the last point where a release could stand; so the posting
    // holds a lock that the call takes first, and the call sees the whole of what the caller wrote.
    static std::mutex posting;
    const std::scoped_lock lock(posting);
    QMetaObject::invokeMethod(
        &receiver,
        [job = std::move(job)] {
            {
                const std::scoped_lock posted(posting);
            }
            job();
        },
        Qt::QueuedConnection);
#else
    QMetaObject::invokeMethod(&receiver, std::move(job), Qt::QueuedConnection);
#endif
}

} // namespace ostrel::HandOver

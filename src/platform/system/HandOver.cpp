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

#ifdef OSTREL_THREAD_SANITIZER
namespace {

// Qt builds the queued call inside the posting, after the last point where a release could stand; so the posting
// holds a lock, and the call takes it before it touches anything of its own. Recursive, since a call that Qt
// cannot post is dropped inside the posting.
std::recursive_mutex& Posting()
{
    // Never destroyed, since a job may still be dropped while the program's statics are torn down.
    static auto* const posting = new std::recursive_mutex;
    return *posting;
}

/// A posted job, which takes the posting's lock first whether it is run or dropped undelivered (when its receiver or
/// the application ends before it).
class Posted
{
public:
    explicit Posted(std::function<void()> job) : job(std::move(job)) {}
    Posted(Posted&&) noexcept = default;
    Posted(const Posted&) = delete;
    Posted& operator=(const Posted&) = delete;
    Posted& operator=(Posted&&) = delete;
    ~Posted()
    {
        const std::scoped_lock lock(Posting());
        job = nullptr;
    }

    void operator()()
    {
        {
            const std::scoped_lock lock(Posting());
        }
        job();
    }

private:
    std::function<void()> job;
};

} // namespace
#endif

void Post(QObject& receiver, std::function<void()> job)
{
#ifdef OSTREL_THREAD_SANITIZER
    const std::scoped_lock lock(Posting());
    QMetaObject::invokeMethod(&receiver, Posted(std::move(job)), Qt::QueuedConnection);
#else
    QMetaObject::invokeMethod(&receiver, std::move(job), Qt::QueuedConnection);
#endif
}

} // namespace ostrel::HandOver

#include "foundation/tasks/MainThread.h"

#include <QCoreApplication>

#include <deque>
#include <mutex>

namespace ostrel {
namespace {

/// Holds the posted jobs and gets one event for each. It goes with the application object, and waiting jobs with it.
/// The jobs do not travel in queued calls because the thread sanitizer cannot see the locks inside Qt.
class Mailbox : public QObject
{
public:
    static void Open()
    {
        const std::scoped_lock lock(mutex);
        current = new Mailbox(qApp);
    }

    static void Post(Job job)
    {
        const std::scoped_lock lock(mutex);
        if (!current)
            return;
        current->jobs.push_back(std::move(job));
        // Qt's own copy is made inside Qt, where the thread sanitizer does not follow it. An event made here would
        // reach the application's event filters as memory that a worker wrote, before the lock above is taken again.
        static const QEvent wake(QEvent::User);
        QCoreApplication::postEvent(current, wake.clone());
    }

private:
    using QObject::QObject;

    ~Mailbox() override
    {
        const std::scoped_lock lock(mutex);
        current = nullptr;
    }

    void customEvent(QEvent*) override
    {
        std::unique_lock lock(mutex);
        const Job job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job();
    }

    static inline std::mutex mutex;
    static inline Mailbox* current = nullptr;
    std::deque<Job> jobs;
};

void OpenMailbox()
{
    Mailbox::Open();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(OpenMailbox)

void MainThread::Post(Job job)
{
    Mailbox::Post(std::move(job));
}

} // namespace ostrel

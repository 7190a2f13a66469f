// Races on purpose, for the test that proves the thread sanitizer still reports a race between two functions of ours
// when one of them runs on a thread of Qt's pool, which Qt started and whose stacks therefore hold Qt's frames.

#include <QCoreApplication>
#include <QThreadPool>

#include <atomic>
#include <thread>

namespace {

int shared = 0;
// A relaxed flag orders nothing for the sanitizer, so the two writes below stay unordered however they fall in time.
std::atomic<bool> written = false;

void WriteOnPoolThread()
{
    shared = 1;
    written.store(true, std::memory_order_relaxed);
}

void WriteOnMainThread()
{
    while (!written.load(std::memory_order_relaxed))
        std::this_thread::yield();
    shared = 2;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QThreadPool::globalInstance()->start(WriteOnPoolThread);
    WriteOnMainThread();
    QThreadPool::globalInstance()->waitForDone();
    return shared == 2 ? 0 : 1;
}

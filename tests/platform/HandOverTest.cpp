#include "platform/system/HandOver.h"

#include <QCoreApplication>
#include <QTest>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

namespace ostrel {
namespace {

// Qt hands work over behind locks that the thread sanitizer cannot see, and in its build a race it reports fails the
// test when the program ends. Each round writes fresh memory before the hand-over and reads it after.

TEST(HandOver, AJobOnThePoolSeesWhatItsStarterWrote)
{
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    // The first round starts the pool's thread, which orders it by itself; the later ones reuse that thread.
    for (int round = 0; round < 4; ++round) {
        const auto letter = std::make_unique<QString>(QString("round %1").arg(round));
        std::promise<QString> read;
        HandOver::Start(pool, [&] { read.set_value(*letter); });
        EXPECT_EQ(read.get_future().get(), *letter);
    }
    // The last job may still be leaving its thread when its promise is kept; only an idle pool is sure to take one.
    pool.waitForDone();
    EXPECT_TRUE(HandOver::TryStart(pool, [] {}));
}

TEST(HandOver, AJobPostedToTheMainThreadSeesWhatItsPosterWrote)
{
    QString read;
    std::jthread poster([&] {
        HandOver::Post(*QCoreApplication::instance(), [&read, letter = QString("from a worker")] { read = letter; });
    });
    // The worker is joined only once the job has run, since the joining would order the two by itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !read.isEmpty(); }));
    EXPECT_EQ(read, "from a worker");
}

TEST(HandOver, AJobDroppedUndeliveredSeesWhatItsPosterWrote)
{
    auto receiver = std::make_unique<QObject>();
    QObject* const target = receiver.get();
    // Relaxed, so that the flag orders nothing by itself, and Qt's own pool, whose hand-over the sanitizer cannot see.
    std::atomic<bool> posted = false;
    QThreadPool pool;
    pool.start([target, &posted] {
        HandOver::Post(*target, [letter = QString("never read")] { ADD_FAILURE() << letter.toStdString(); });
        posted.store(true, std::memory_order_relaxed);
    });
    while (!posted.load(std::memory_order_relaxed))
        std::this_thread::yield();
    // Ending the receiver drops the job on this thread, without running it.
    receiver.reset();
    pool.waitForDone();
}

} // namespace
} // namespace ostrel

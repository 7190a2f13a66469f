#include "support/Processes.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace ostrel {
namespace {

// Under the thread sanitizer, a race it reports fails the test when the program ends. A parent whose locks it stopped
// seeing after starting a program would fail here: the letter is written under the lock only after the reader began.
TEST(ChildProcess, LeavesTheLocksOfItsParentToBeSeen)
{
    EXPECT_EQ(RunTool("sh", {"-c", "echo started"}), "started\n");

    std::mutex mutex;
    std::condition_variable posted;
    std::optional<QString> letter;
    QString read;
    std::thread reader([&] {
        std::unique_lock lock(mutex);
        posted.wait(lock, [&] { return letter.has_value(); });
        read = *letter;
    });
    {
        const std::scoped_lock lock(mutex);
        letter = "handed over";
    }
    posted.notify_one();
    reader.join();
    EXPECT_EQ(read, "handed over");
}

} // namespace
} // namespace ostrel

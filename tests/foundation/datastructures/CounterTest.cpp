/*
 * Tests named retains on a Counter, the changes it reports, and its reset below zero.
 */
#include "foundation/datastructures/Counter.h"

#include "support/ConsoleCapture.h"

#include <gmock/gmock.h>

namespace ostrel {
namespace {

TEST(CounterTest, OnlyARetainedNameCanBeReleased)
{
    Counter counter(0, "busy");
    std::vector<int> changes;
    counter.OnChange.push_back([&](Counter&, int change) { changes.push_back(change); });
    counter.Retain("a");
    counter.Retain("a");
    counter.Retain();
    // Nothing retains "b", so this changes nothing and is not reported. One "a" and the unnamed
    // retain remain, making 2, and SetToZero then reports them as a single change of -2.
    counter.Release("b");
    counter.Release("a");

    Log::StringLogAccepter report;
    counter.LogToLogger(report);
    EXPECT_EQ(report.ToString(), "busy: 2\na: 1\ndefault: 1\n");

    counter.SetToZero();
    EXPECT_TRUE(counter.Available());
    EXPECT_FALSE(counter.IsNamedRetainRetained("a"));
    EXPECT_THAT(changes, testing::ElementsAre(1, 1, 1, -1, -2));
}

TEST(CounterTest, ACountBelowZeroIsResetWithAnError)
{
    const ConsoleCapture console;
    // Starting at -1, the retain reaches 0 and the release falls back to -1, which triggers the
    // error and the reset to 0.
    Counter counter(-1, "busy");
    counter.Retain("a");
    counter.Release("a");
    EXPECT_EQ(counter.Count(), 0);
    EXPECT_EQ(console.Count("with ident 'busy' dropped below zero for name 'a'."), 1);
}

} // namespace
} // namespace ostrel

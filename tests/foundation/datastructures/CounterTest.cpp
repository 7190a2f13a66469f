#include "foundation/datastructures/Counter.h"

#include "foundation/behaviours/Subject.h"
#include "foundation/extensions/RAAI.h"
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
    Counter counter(-1, "busy");
    counter.Retain("a");
    counter.Release("a");
    EXPECT_EQ(counter.Count(), 0);
    EXPECT_EQ(console.Count("with ident 'busy' dropped below zero for name 'a'."), 1);
}

TEST(SubjectTest, NotifiesEachObserverOnceAndInOrder)
{
    struct Radio : Subject
    {};
    struct Listener : IObserver
    {
        explicit Listener(std::function<void(const QString&)> hear) : hear(std::move(hear)) {}
        void OnNotify(const QString& id) override { hear(id); }

        std::function<void(const QString&)> hear;
    };

    const ConsoleCapture console;
    Radio radio;
    QString heard;
    Listener second([&](const QString& id) { heard += id.toUpper(); });
    Listener first([&](const QString& id) {
        heard += id;
        if (id == "b")
            radio.Unsubscribe(second);
    });
    for (Listener* listener : {&first, &second, &first})
        radio.Subscribe(*listener);
    radio.Notify("a");
    radio.Notify("b");
    EXPECT_EQ(heard, "aAb");
    EXPECT_EQ(console.Count("Attempted to add duplicate observer to Subject"), 1);
}

TEST(RAAITest, EndsWithEveryDisposeOrElseWithItsScope)
{
    QString calls;
    for (const int disposals : {0, 2}) {
        RAAI guard([&] { calls += '('; }, [&] { calls += ')'; });
        for (int i = 0; i < disposals; ++i)
            guard.Dispose();
    }
    EXPECT_EQ(calls, "()())");
}

} // namespace
} // namespace ostrel

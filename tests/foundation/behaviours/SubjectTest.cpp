/*
 * Checks that a subject notifies its observers in order of subscription, ignores a repeated
 * subscription, and copes with an observer being removed during a notification.
 */
#include "foundation/behaviours/Subject.h"

#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>

#include <functional>

namespace ostrel {
namespace {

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
    // On "b" this listener removes the other one before its turn comes, so the text ends in "b"
    // without a "B".
    Listener first([&](const QString& id) {
        heard += id;
        if (id == "b")
            radio.Unsubscribe(second);
    });
    // The third entry repeats the first listener. It is refused with one message, so "a" is heard
    // once from each listener.
    for (Listener* listener : {&first, &second, &first})
        radio.Subscribe(*listener);
    radio.Notify("a");
    radio.Notify("b");
    EXPECT_EQ(heard, "aAb");
    EXPECT_EQ(console.Count("Attempted to add duplicate observer to Subject"), 1);
}

} // namespace
} // namespace ostrel

#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace ostrel {

/// A test that has its work killed starts its own program again, for this one test. That copy is the victim, and this
/// is the folder it was given; none in the test itself.
std::optional<QString> VictimsFolder();

/// For the victim: does the work again and again, with the editions 1 and 2 by turns.
[[noreturn]] void WorkUntilKilled(const std::function<void(int edition)>& work);

/// For the test: kills one victim after another, each at a random moment of its work, and checks what it has left.
void KillRepeatedly(const QString& folder, const std::function<void()>& check);

} // namespace ostrel

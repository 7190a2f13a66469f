#pragma once

#include <functional>

namespace ostrel {
using Job = std::function<void()>;
}

namespace ostrel::MainThread {

/// Has the event loop run the job, and then destroy it, in the order of posting. Safe from any thread.
/// The frame clock takes no part, so it may sleep.
void Post(Job job);

} // namespace ostrel::MainThread

#pragma once

#include <thread>

namespace ostrel::editor {

/// Starts loading, on a thread of its own, what the first window needs and what each library loads on its first use
/// only: the font configuration, the index of the built-in resources and the settings' cipher. Called before the
/// application connects to the display, it is done by the time the window is made; whatever asks for one of them
/// sooner waits for it or loads it as it would have. The thread ends with the returned handle.
std::jthread LoadAhead();

} // namespace ostrel::editor

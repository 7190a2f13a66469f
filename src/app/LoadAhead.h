#pragma once

#include <thread>

class QWidget;

namespace ostrel::editor {

/// Starts loading, on a thread of its own, what the first window needs and what each library loads on its first use
/// only: the settings' cipher with its library, the font configuration and the index of the built-in resources. Called
/// before the application connects to the display, it is done by the time the window is made; whatever asks for one of
/// them sooner waits for it or loads it as it would have. The thread ends with the returned handle.
std::jthread LoadAhead();

/// Once the shown window's first frame has been drawn, loads on a worker the libraries that only later steps need (the
/// network with TLS, and archives), so that the first of those steps does not wait for them. A step that comes sooner
/// loads them itself, or waits for the load under way.
void LoadAfterFirstFrame(QWidget& window);

} // namespace ostrel::editor

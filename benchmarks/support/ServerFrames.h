#pragma once

#include <QtGlobal>

#include <cstdint>
#include <functional>

struct xcb_connection_t;

namespace ostrel::figures {

/// Watches what reaches the X server, through a connection of its own: a frame has arrived when the server reports
/// damage to a watched window. Timings that stop there include everything the user waits for, also the copy of the
/// pixels to the server, which a benchmark that stops when the events are processed leaves out.
class ServerFrames
{
public:
    /// Watches one window; with none, the whole screen, on which another program's window is to appear.
    explicit ServerFrames(quint32 window = 0);
    ~ServerFrames();
    ServerFrames(const ServerFrames&) = delete;
    ServerFrames& operator=(const ServerFrames&) = delete;

    /// Forgets every frame that has reached the server so far.
    void Forget();
    /// Whether a frame has reached the server since the last look, without waiting.
    bool TakeFrame();
    /// Waits until a frame reaches the server, running the event loop if the window is our own. Ends the program if
    /// none comes within seconds.
    void AwaitFrame();

private:
    void Watch(quint32 window);
    void Sync();

    xcb_connection_t* connection = nullptr;
    quint32 damage = 0;
    std::uint8_t firstDamageEvent = 0;
    bool watchesScreen = false;
};

/// Milliseconds from the start of the work to the next frame that reaches the server.
double MillisecondsToFrame(ServerFrames& frames, const std::function<void()>& work);

} // namespace ostrel::figures

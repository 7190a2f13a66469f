#include "support/ServerFrames.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <poll.h>

namespace ostrel::figures {
namespace {

constexpr int longestWaitMs = 20'000;

struct FreeEvent
{
    void operator()(void* event) const { std::free(event); }
};
using Event = std::unique_ptr<xcb_generic_event_t, FreeEvent>;

} // namespace

ServerFrames::ServerFrames(quint32 window) : connection(xcb_connect(nullptr, nullptr))
{
    if (xcb_connection_has_error(connection))
        qFatal("No X server to measure on: set DISPLAY");
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!extension || !extension->present)
        qFatal("The X server lacks the damage extension");
    firstDamageEvent = extension->first_event;
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));

    // Damage to the screen's root window includes what is drawn into any window on it.
    watchesScreen = window == 0;
    Watch(watchesScreen ? xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root : window);
    Sync();
}

ServerFrames::~ServerFrames()
{
    xcb_disconnect(connection);
}

void ServerFrames::Watch(quint32 window)
{
    damage = xcb_generate_id(connection);
    xcb_damage_create(connection, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
}

void ServerFrames::Sync()
{
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

void ServerFrames::Forget()
{
    // Damage is reported once until it is taken away, so the next frame reports anew.
    const auto takeAway = [this] {
        xcb_damage_subtract(connection, damage, XCB_NONE, XCB_NONE);
        Sync();
    };
    takeAway();
    // The screen also shows the last program's window going away, which the server may still be drawing.
    pollfd server{xcb_get_file_descriptor(connection), POLLIN, 0};
    constexpr int quietMs = 30;
    while (TakeFrame() || (watchesScreen && poll(&server, 1, quietMs) > 0))
        takeAway();
}

bool ServerFrames::TakeFrame()
{
    bool hasFrame = false;
    while (const Event event{xcb_poll_for_event(connection)}) {
        const int type = event->response_type & 0x7f;
        if (type == firstDamageEvent + XCB_DAMAGE_NOTIFY) {
            xcb_damage_subtract(connection, damage, XCB_NONE, XCB_NONE);
            hasFrame = true;
        }
    }
    xcb_flush(connection);
    return hasFrame;
}

void ServerFrames::AwaitFrame()
{
    QElapsedTimer waited;
    waited.start();
    pollfd server{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (!TakeFrame()) {
        if (waited.elapsed() > longestWaitMs)
            qFatal("No frame reached the X server");
        // Another program's frame is awaited asleep, so as to leave it every core; our own takes our event loop.
        if (watchesScreen)
            poll(&server, 1, 100);
        else
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

double MillisecondsToFrame(ServerFrames& frames, const std::function<void()>& work)
{
    frames.Forget();
    QElapsedTimer clock;
    clock.start();
    work();
    frames.AwaitFrame();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

} // namespace ostrel::figures

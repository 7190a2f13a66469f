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

    root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    watchesNewWindows = window == 0;
    if (watchesNewWindows) {
        const quint32 events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &events);
    } else {
        Watch(window);
    }
    Sync();
}

ServerFrames::~ServerFrames()
{
    xcb_disconnect(connection);
}

void ServerFrames::Watch(quint32 window)
{
    const xcb_damage_damage_t damage = xcb_generate_id(connection);
    xcb_damage_create(connection, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    damages.push_back(damage);
}

void ServerFrames::Sync()
{
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

void ServerFrames::Forget()
{
    // Windows made before are not the next program's.
    if (watchesNewWindows)
        damages.clear();
    // Damage is reported once until it is taken away, so the next frame reports anew.
    for (const quint32 damage : damages)
        xcb_damage_subtract(connection, damage, XCB_NONE, XCB_NONE);
    Sync();
    while (TakeFrame()) {
        for (const quint32 damage : damages)
            xcb_damage_subtract(connection, damage, XCB_NONE, XCB_NONE);
        Sync();
    }
}

bool ServerFrames::TakeFrame()
{
    bool hasFrame = false;
    while (const Event event{xcb_poll_for_event(connection)}) {
        const int type = event->response_type & 0x7f;
        if (type == firstDamageEvent + XCB_DAMAGE_NOTIFY) {
            const auto* notice = reinterpret_cast<const xcb_damage_notify_event_t*>(event.get());
            xcb_damage_subtract(connection, notice->damage, XCB_NONE, XCB_NONE);
            hasFrame = true;
        } else if (type == XCB_CREATE_NOTIFY && watchesNewWindows) {
            // A program makes unmapped helper windows too; they are never drawn on, so watching them costs nothing.
            Watch(reinterpret_cast<const xcb_create_notify_event_t*>(event.get())->window);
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
        if (watchesNewWindows)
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

/*
 * Answers each question afresh from the first source that applies: the override, a visible main
 * window, then the primary display. Nothing is cached, so a resized window shows at the next call.
 */
#include "platform/system/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace ostrel::Screen {
namespace {

std::optional<Metrics> overridden;

Metrics Measure(QSize size, const QScreen& display)
{
    // Without a physical size there is nothing to divide the pixels by.
    const float dpi = display.physicalSize().isEmpty() ? 0 : static_cast<float>(display.physicalDotsPerInch());
    return {{static_cast<float>(size.width()), static_cast<float>(size.height())}, dpi};
}

Metrics Current()
{
    if (overridden)
        return *overridden;
    // Dialogs, popups and tooltips have other window types and are passed over.
    for (const QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && window->type() == Qt::Window)
            return Measure(window->size(), *window->screen());
    const QScreen* display = QGuiApplication::primaryScreen();
    return display ? Measure(display->size(), *display) : Metrics{};
}

} // namespace

Vector2 Size()
{
    return Current().size;
}

float Dpi()
{
    return Current().dpi;
}

void Override(std::optional<Metrics> metrics)
{
    overridden = metrics;
}

} // namespace ostrel::Screen

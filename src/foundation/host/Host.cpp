/*
 * Answers questions about the device and converts screen measures. The functions keep no state of
 * their own and can be called in any order; machine and screen facts are read afresh on each call.
 */
#include "foundation/host/Host.h"

#include "foundation/logging/Log.h"
#include "platform/system/Machine.h"
#include "platform/system/Screen.h"

#include <QDesktopServices>
#include <QUrl>

namespace ostrel::Utils {

QString GetPlatform()
{
    return "android";
}

QString GetResourcePath(const QString& rpath)
{
    return rpath;
}

bool OpenUrl(const QString& url)
{
    const QUrl address(url);
    // An empty or malformed address stops here and never reaches the system.
    return address.isValid() && QDesktopServices::openUrl(address);
}

QString SystemInformation()
{
    const Machine machine = Machine::Describe();
    const QStringList lines{
        Format("PC OS - {0}", machine.operatingSystem),
        Format("PC CPU - {0}", machine.processor),
        Format("PC memory - {0}", machine.memoryMegabytes),
        Format("graphics device - {0}", machine.graphicsDevice),
        Format("graphics texture - {0}", machine.maxTextureSize),
        Format("graphics shader - {0}", machine.shaderLevel),
        Format("graphics memory - {0}", machine.graphicsMegabytes),
    };
    return lines.join("  \n");
}

float ScaleWithDPI(float defaultScale, float maxScale)
{
    const float dpi = Screen::Dpi();
    // Zero means that the density is unknown. The default scale is then returned as it is, without
    // applying the upper limit.
    if (dpi == 0) {
        const Machine machine = Machine::Describe();
        Log::Once("Screen density is unsupported on this device ({0}, {1}). Falling back to a scale of {2}.",
                  machine.name, machine.model, defaultScale);
        return defaultScale;
    }

    constexpr float standardDpi = 96;
    const float scale = dpi / standardDpi * defaultScale;
    // At 144 dots per inch a default of 1 gives 1.5, or 1.25 if that is the limit. Below 96 the
    // result shrinks: 72 gives 0.75.
    return maxScale == -1 ? scale : std::min(scale, maxScale);
}

Vector2 ScreenToGUIPoint(Vector2 world)
{
    return {world.x, Screen::Size().y - world.y};
}

Vector2 ScreenToGUIPoint(Vector3 world)
{
    return ScreenToGUIPoint(world.XY());
}

} // namespace ostrel::Utils

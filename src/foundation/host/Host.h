#pragma once

#include "platform/math/Vector.h"

#include <QString>

/// What the program asks of the device that it runs on, and of its screen. These belong to the main thread.
namespace ostrel::Utils {

/// The platform's name as the online service knows it.
QString GetPlatform();
/// Resource paths are the same on every platform.
QString GetResourcePath(const QString& rpath);

/// Hands the address to the system's browser. False when the system did not take it.
bool OpenUrl(const QString& url);

/// A report on the system, processor, memory and graphics, a line for each fact.
QString SystemInformation();

/// `defaultScale` at 96 dots per inch and more on a denser screen, up to `maxScale` unless that is -1.
float ScaleWithDPI(float defaultScale, float maxScale = -1);

/// From screen coordinates, whose y runs up, to those of drawing, whose y runs down.
Vector2 ScreenToGUIPoint(Vector2 world);
Vector2 ScreenToGUIPoint(Vector3 world);

/// The world is flat, so a ray meets it where it starts.
constexpr Vector3 GetRaycastWorldPos(Vector3 worldPos, [[maybe_unused]] float offset = 0)
{
    return worldPos;
}

} // namespace ostrel::Utils

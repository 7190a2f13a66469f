// Library code: no program uses it yet.
#pragma once

#include "platform/scene/SpriteRenderer.h"

#include <QPointer>

namespace ostrel {

/// A component that scales a sprite to a size in pixels.
class SpriteResize : public QObject
{
public:
    using QObject::QObject;

    /// Switching it on applies the size.
    void SetEnabled(bool isEnabled);
    /// A mirrored sprite stays mirrored.
    void ApplyScaling();
    /// Takes its parent as the renderer, and the size that the picture has unscaled.
    void Reset();

    Vector2 pixelSize{100, 100};
    QPointer<SpriteRenderer> spriteRenderer;
};

} // namespace ostrel

/*
 * Paints a progress bar as layered boxes, placed by projecting a world position through the main
 * camera. The overload without colours forwards to the full one. That one draws the trend
 * triangle, then a black frame, the background and the fill, in this order because each box covers
 * part of the one before.
 */
#include "foundation/debug/DebugBar.h"

#include "foundation/arithmetic/Arithmetic.h"
#include "foundation/host/Host.h"
#include "foundation/images/Textures.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Camera.h"

#include <QPainter>

namespace ostrel::Utils {
namespace {

void DrawTrend(QPainter& painter, const QRectF& bar, bool isRising)
{
    static const QImage up = CreatePyramidTexture(64, 64, Apex::Up);
    static const QImage down = CreatePyramidTexture(64, 64, Apex::Down);
    constexpr double gap = 4;
    painter.drawImage(QRectF(bar.left() - bar.height() - gap, bar.top(), bar.height(), bar.height()),
                      isRising ? up : down);
}

void DrawOpaqueBox(QPainter& painter, const QRectF& box, Color color)
{
    constexpr double cornerRadius = 2;
    color.a = 1;
    painter.setBrush(color.ToQColor());
    // Empty when the bar is wholly spent, or when the frame is too small to leave anything inside
    // its border.
    if (!box.isEmpty())
        painter.drawRoundedRect(box, cornerRadius, cornerRadius);
}

} // namespace

void ImGUIProgressBar(QPainter& painter, Vector2 position, float current, Color fill, Color background, float change,
                      float min, float max)
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;

    // The bar scales with the view: an orthographic size of 250 gives zoom 2 and a frame of 80 by
    // 15.
    const float zoom = 500 / camera->orthographicSize;
    const Vector2 centre = ScreenToGUIPoint(camera->WorldToScreenPoint(Vector3::From(position)));
    QRectF frame(0, 0, 40 * zoom, 7.5 * zoom);
    frame.moveCenter({centre.x, centre.y});
    const QRectF inside = frame.adjusted(1, 1, -1, -1);
    // Equal limits span no range, so the bar then counts as full.
    const float spent = min != max ? Clamp01(Remap(min, max, 0, 1, current)) : 0;

    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    if (change != 0)
        DrawTrend(painter, frame, change > 0);
    DrawOpaqueBox(painter, frame, {0, 0, 0});
    DrawOpaqueBox(painter, inside, background);
    // Only the right edge moves: with `spent` at 0.25, an inside 78 wide keeps 58.5.
    DrawOpaqueBox(painter, inside.adjusted(0, 0, -inside.width() * spent, 0), fill);
    painter.restore();
}

void ImGUIProgressBar(QPainter& painter, Vector2 position, float current, float change, float min, float max)
{
    ImGUIProgressBar(painter, position, current, {0, 0, 1}, {0.5f, 0.5f, 0.5f}, change, min, max);
}

} // namespace ostrel::Utils

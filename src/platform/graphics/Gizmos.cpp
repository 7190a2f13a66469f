/*
 * Paints debug shapes flat, without their z, through the painter that the current pass has put in
 * `canvas`.
 */
#include "platform/graphics/Gizmos.h"

#include <QPainter>

#include <utility>

namespace ostrel::Gizmos {
namespace {

QPainter* canvas = nullptr;

QPointF Project(Vector3 point)
{
    return {point.x, point.y};
}

} // namespace

Pass::Pass(QPainter& painter) : outer(std::exchange(canvas, &painter))
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
}

Pass::~Pass()
{
    // Passes nest: each puts back the painter it found, so they must end in the reverse of the
    // order in which they began.
    std::exchange(canvas, outer)->restore();
}

void DrawLine(Vector3 from, Vector3 to)
{
    if (!canvas)
        return;
    canvas->setPen(QPen(color.ToQColor(), 0));
    canvas->drawLine(Project(from), Project(to));
}

void DrawCube(Vector3 center, Vector3 size)
{
    // A centre of (2, 3) and a size of (4, 2) fill from (0, 2) to (4, 4).
    if (canvas)
        canvas->fillRect(QRectF(Project(center - size / 2), Project(center + size / 2)), color.ToQColor());
}

void DrawSphere(Vector3 center, float radius)
{
    if (!canvas)
        return;
    canvas->setPen(Qt::NoPen);
    canvas->setBrush(color.ToQColor());
    canvas->drawEllipse(Project(center), radius, radius);
}

void DrawLabel(Vector3 center, const QString& text, int fontSize)
{
    if (!canvas || fontSize <= 0)
        return;
    QFont font = canvas->font();
    font.setPixelSize(fontSize);
    // Mapped to device pixels before the transform is reset. The rectangle is empty, so the
    // centred text spreads evenly around the point.
    const QRectF anchor(canvas->transform().map(Project(center)), QSizeF(0, 0));

    canvas->save();
    canvas->resetTransform();
    canvas->setFont(font);
    canvas->setPen(color.ToQColor());
    canvas->drawText(anchor, Qt::AlignCenter | Qt::TextDontClip, text);
    canvas->restore();
}

} // namespace ostrel::Gizmos

/*
 * Draws a faint ring with a bright arc on it, whose angle advances with the frame clock from the
 * moment the widget is shown until it is hidden.
 */
#include "ui/toolkit/SpinningWheel.h"

#include "ui/theme/Painting.h"

#include <QPainter>

#include <cmath>

namespace ostrel {

SpinningWheel::SpinningWheel(const QColor& color, QWidget* parent) : QWidget(parent), color(color)
{
    setFixedSize(Theme::wheelSize, Theme::wheelSize);
}

void SpinningWheel::showEvent(QShowEvent*)
{
    turning = FrameClock::Subscribe([this] {
        // Keeps the sign of the angle: at -200 degrees a second it runs from 0 towards -360 and
        // wraps there.
        rotation = std::fmod(rotation + rotationRate * FrameClock::DeltaTime(), 360.0f);
        update();
    });
}

void SpinningWheel::hideEvent(QHideEvent*)
{
    turning = {};
}

void SpinningWheel::paintEvent(QPaintEvent*)
{
    constexpr int sixteenthsPerDegree = 16;
    constexpr int arcDegrees = 100;
    const qreal stroke = width() / 10.0;
    // The pen reaches half its width beyond the outline, so this inset keeps the ring inside the
    // widget.
    const QRectF ring = QRectF(rect()).adjusted(stroke, stroke, -stroke, -stroke);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Theme::Mix(Qt::transparent, color, Theme::pressStrength), stroke));
    painter.drawEllipse(ring);
    painter.setPen(QPen(color, stroke, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ring, qRound(rotation * sixteenthsPerDegree), arcDegrees * sixteenthsPerDegree);
}

} // namespace ostrel

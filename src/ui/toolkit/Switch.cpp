/*
 * Paints an on/off control whose track colour and disc position both follow one value between 0
 * and 1. A change by the user starts a frame subscription that moves this value step by step,
 * while a change from code sets it at once. The live subscription is what tells the two apart.
 */
#include "ui/toolkit/Switch.h"

#include "platform/math/Numbers.h"
#include "ui/theme/Painting.h"
#include "ui/theme/Theme.h"

#include <QPainter>

namespace ostrel {

Switch::Switch(QWidget* parent) : Button(Kind::Flat, parent)
{
    setCheckable(true);
    setFixedSize(Theme::switchSize.width() + 2 * Theme::focusMargin, Theme::controlHeight);
}

void Switch::checkStateSet()
{
    if (sliding)
        return;
    knob = isChecked() ? 1 : 0;
    update();
}

void Switch::nextCheckState()
{
    // Must come before the base call, so that a checkStateSet() during it finds the slide under
    // way and does not jump the knob.
    sliding = FrameClock::Subscribe([this] { Slide(); });
    Button::nextCheckState();
}

void Switch::Slide()
{
    const float step = FrameClock::DeltaTime() / Theme::transitionSeconds;
    knob = Clamp01(knob + (isChecked() ? step : -step));
    update();
    // Clamping makes the knob land on exactly 0 or 1, so the comparison is met.
    if (knob == (isChecked() ? 1 : 0))
        sliding = {};
}

void Switch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!isEnabled())
        painter.setOpacity(Theme::disabledOpacity);

    QRectF track(QPointF(), Theme::switchSize);
    track.moveCenter(QRectF(rect()).center());
    const qreal radius = track.height() / 2;
    // Eases both ends: 0.25 becomes 0.156, and 0.5 stays 0.5.
    const qreal eased = knob * knob * (3 - 2 * knob);
    Theme::PaintPanel(painter, track, radius, Shaded(Theme::Mix(Theme::outline, Theme::accent, eased), Theme::shadow));

    constexpr qreal inset = 3;
    const qreal diameter = track.height() - 2 * inset;
    const qreal travel = track.width() - track.height();
    const QRectF disc(track.x() + inset + travel * eased, track.y() + inset, diameter, diameter);
    Theme::PaintPanel(painter, disc.translated(0, 1), diameter / 2, Theme::Mix(Qt::transparent, Theme::shadow, 0.18));
    painter.setOpacity(1);
    Theme::PaintPanel(painter, disc, diameter / 2, isEnabled() ? Theme::field : Theme::card);

    if (ShowsFocus())
        Theme::PaintFocusRing(painter, track, radius, Theme::focusRing);
}

} // namespace ostrel

#pragma once

#include "platform/frames/FrameClock.h"
#include "ui/theme/Theme.h"

#include <QWidget>

namespace ostrel {

/// Shows that work is under way. It turns, and keeps the frame clock running, only while it is visible.
class SpinningWheel : public QWidget
{
    Q_OBJECT

public:
    explicit SpinningWheel(const QColor& color = Theme::accent, QWidget* parent = nullptr);

    void Show() { show(); }
    void Hide() { hide(); }
    /// In degrees, anticlockwise.
    float Rotation() const { return rotation; }

    /// In degrees a second.
    float rotationRate = -200;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color;
    float rotation = 0;
    FrameClock::Subscription turning;
};

} // namespace ostrel

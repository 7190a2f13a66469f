#pragma once

#include "platform/frames/FrameClock.h"
#include "ui/toolkit/Button.h"

namespace ostrel {

/// An on/off control. `toggled` reports every change; the knob slides only for the user's own.
class Switch : public Button
{
    Q_OBJECT

public:
    explicit Switch(QWidget* parent = nullptr);

protected:
    void checkStateSet() override;
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Slide();

    /// From 0, off, to 1, on.
    float knob = 0;
    FrameClock::Subscription sliding;
};

} // namespace ostrel

#pragma once

#include <QTimer>

namespace ostrel {

/// The on and off of a text field's caret. It wakes only to switch, and after a few blinks without input it leaves the
/// caret on, so that a field that nobody types in lets the program sleep.
class CaretBlink : public QObject
{
    Q_OBJECT

public:
    CaretBlink();

    /// Shows the caret and begins a new cycle. A rate of 0 or less keeps it steady.
    void Restart(float blinksPerSecond);
    /// Leaves the caret on.
    void Stop();

    bool IsOn() const { return switchesLeft % 2 == 0; }
    bool IsRunning() const { return timer.isActive(); }

signals:
    void Switched();

private:
    QTimer timer;
    int switchesLeft = 0;
};

} // namespace ostrel

#pragma once

#include <QPointF>
#include <QPointer>
#include <QWidget>

class QMouseEvent;
class QScroller;

namespace ostrel {

class ScrollSurface;

/// Watches the input meant for a surface's content and turns a drag into scrolling with momentum. A press reaches the
/// control under it at once, and is taken back when it turns out to be a drag. The surface owns it.
class DragScroller : public QObject
{
public:
    explicit DragScroller(ScrollSurface& surface);

    /// Lets go of the present press.
    void Stop();
    void StopMomentum();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    enum class Phase { Idle, Pressed, Dragging };

    bool Press(QWidget& receiver, const QMouseEvent& event);
    bool Move(const QMouseEvent& event);
    bool Release(const QMouseEvent& event);
    void TakePressBack(const QMouseEvent& event);
    bool IsContent(QWidget& widget) const;

    ScrollSurface& surface;
    /// Made at the first press.
    QScroller* kinetics = nullptr;
    Phase phase = Phase::Idle;
    QPointer<QWidget> pressed;
    QPointF pressPoint;
    int travelled = 0;
};

} // namespace ostrel

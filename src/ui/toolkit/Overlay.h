#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

namespace ostrel {

/// Covers its parent while it is shown and takes all of the window's input: nothing beneath gets a click, a key or the
/// focus. Overlays stack in the order in which they are shown, and each gives the focus back when it goes.
class Overlay : public QWidget
{
    Q_OBJECT

public:
    explicit Overlay(QWidget* parent = nullptr);
    ~Overlay() override;

    /// From the lowest to the topmost.
    static const std::vector<Overlay*>& Stack();
    static Overlay* Topmost();

    void setVisible(bool isVisible) override;

protected:
    /// Escape or the device's back key was pressed.
    virtual void OnEscape() {}
    /// Another overlay is about to open above this one.
    virtual void OnCovered() {}
    /// Places the content; called whenever the overlay's size or the content's needs have changed.
    virtual void Arrange() {}

    bool event(QEvent* event) override;
    bool eventFilter(QObject* receiver, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Join();
    void Leave();
    bool IsBeneath(const QObject& object) const;

    QPointer<QWidget> returnFocusTo;
};

} // namespace ostrel

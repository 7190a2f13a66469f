#pragma once

#include <QWidget>

class QScrollBar;

namespace ostrel {

class DragScroller;

/// A transparent view onto content that is higher than itself, moved by wheel, scroll bar, keys, and a finger or the
/// mouse with momentum. The bar floats at the right edge, so the content's width never depends on it.
class ScrollSurface : public QWidget
{
    Q_OBJECT

public:
    enum class ScrollbarVisibility { OnlyIfNeeded, Never };

    explicit ScrollSurface(QWidget* parent = nullptr);

    /// For a child that handles drags itself: called on a press, it keeps the page still until the release.
    static void ClaimDrag(QWidget& child);

    /// The distance from the top of the content to the top of the view.
    int ScrollPosition() const { return position; }
    void SetScrollPosition(int value);
    int MaxScrollPosition() const { return std::max(contentHeight - height(), 0); }
    /// From 0 at the top to 1 at the bottom.
    double NormalizedScrollPosition() const;

    /// Scrolls no further than it takes to show a widget of the content.
    void Reveal(const QWidget& descendant);
    /// Scrolls if the key is an arrow, a page key, Home or End.
    bool ScrollByKey(int key);

    void SetScrollbarVisibility(ScrollbarVisibility value);
    QScrollBar& Scrollbar() const { return *scrollbar; }

signals:
    void Scrolled();

protected:
    /// Lays the content out for the present size and position.
    virtual void Arrange() = 0;
    /// Records what a layout has found, without calling for another.
    void SetExtent(int newContentHeight, int newPosition);
    void StopMomentum();

    bool event(QEvent* event) override;
    bool eventFilter(QObject* receiver, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QScrollBar* const scrollbar;
    DragScroller* const dragScroller;
    ScrollbarVisibility scrollbarVisibility = ScrollbarVisibility::OnlyIfNeeded;
    int contentHeight = 0;
    int position = 0;
};

} // namespace ostrel

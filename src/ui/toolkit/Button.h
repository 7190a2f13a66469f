#pragma once

#include <QAbstractButton>

#include <functional>
#include <optional>
#include <vector>

namespace ostrel {

using Action = std::function<void()>;

/// Something to press, with the theme's hover, pressed, focused, checked and disabled looks. It has no content of its
/// own: give it a layout, or take one of the buttons in `Buttons.h`.
class Button : public QAbstractButton
{
    Q_OBJECT

public:
    enum class Kind {
        Primary,
        Neutral,
        /// Only for the action that destroys something.
        Danger,
        /// No body until it is pointed at; for light surfaces.
        Flat,
        /// The same for dark surfaces.
        Bar,
        /// A dark body, for white glyphs and for menus.
        Dark,
        /// A whole card that can be pressed.
        Card,
        /// Draws nothing at all.
        Invisible
    };

    explicit Button(Kind kind = Kind::Neutral, QWidget* parent = nullptr);

    Kind GetKind() const { return kind; }
    void SetKind(Kind value);

    /// The body's colour at rest, in place of the kind's.
    void SetNormalColor(const QColor& color);
    QColor NormalColor() const;

    /// Listeners are for actions that a recycled button must be able to forget; connections to `clicked` stay.
    /// An empty action is ignored.
    void AddListener(Action action);
    void RemoveAllListeners();
    /// Makes the action the only listener.
    void SetOnClick(Action action);

    QSize sizeHint() const override;

protected:
    /// Whether the button has the focus and the user is steering by keyboard.
    bool ShowsFocus() const;
    /// A colour as it looks in the button's present state, moved toward `ink` under the pointer and while held.
    QColor Shaded(const QColor& color, const QColor& ink) const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Kind kind;
    std::optional<QColor> normalColor;
    std::vector<Action> listeners;
    quint64 lastReleaseTime = 0;
};

} // namespace ostrel

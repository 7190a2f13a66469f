#pragma once

#include <QMargins>
#include <QObject>

namespace ostrel {
class Image;
}

namespace ostrel::editor {

class WidgetSystem;

/// Dresses a column for the Main Menu: narrow buttons in the middle and, where there is room, the emblem above them.
/// The column owns it.
class TitleScreen : public QObject
{
public:
    explicit TitleScreen(WidgetSystem& column);

    /// Call it once the column has its buttons.
    void Show();
    void Hide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Arrange();

    WidgetSystem& column;
    const QMargins usualPadding;
    Image* const emblem;
    bool isShown = false;
};

} // namespace ostrel::editor

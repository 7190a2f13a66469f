#pragma once

#include <QWidget>

namespace ostrel::editor {

/// A menu that drops from the top bar, over the dimmed page. The controller owns it, and opens and closes it.
/// While it is open, the arrow keys move the focus from one of its entries to the next.
class OverlayMenu : public QWidget
{
public:
    void Open();
    void Close();
    bool IsOpen() const { return !isHidden(); }

    /// Brings the rows in line with the editor's state.
    virtual void UpdateLayout() = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;
};

} // namespace ostrel::editor

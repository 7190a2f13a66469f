#pragma once

#include <QWidget>

namespace ostrel::editor {

/// A menu that drops from the top bar, over the dimmed page. The controller owns it, and opens and closes it.
class OverlayMenu : public QWidget
{
public:
    void Open()
    {
        UpdateLayout();
        show();
    }
    void Close() { hide(); }
    bool IsOpen() const { return !isHidden(); }

    /// Brings the rows in line with the editor's state.
    virtual void UpdateLayout() = 0;
};

} // namespace ostrel::editor

#pragma once

#include <QWidget>

namespace ostrel::editor {

/// Covers a window with a notice while it is too small to work in. The window owns it.
class MinimumScreenSize : public QObject
{
public:
    MinimumScreenSize(QWidget& screen, QSize minScreenSize);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& screen;
    const QSize minScreenSize;
    /// Made when it is first needed.
    QWidget* overlayGO = nullptr;
};

} // namespace ostrel::editor

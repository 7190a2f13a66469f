#pragma once

#include <QWidget>

namespace ostrel::editor {

/// The panel in which the pages' columns stand.
class LabPanel : public QWidget
{
public:
    QWidget& GetRoot() { return *this; }
};

} // namespace ostrel::editor

#pragma once

#include "platform/math/Color.h"

#include <QWidget>

namespace ostrel {

/// Stripes the rows of a list when the list is first shown. The list owns it.
class AlternateDropdownColor : public QObject
{
public:
    explicit AlternateDropdownColor(QWidget& list);

    Color evenColor{0, 0, 1};
    Color oddColor{1, 0, 0};

protected:
    bool eventFilter(QObject* list, QEvent* event) override;
};

} // namespace ostrel

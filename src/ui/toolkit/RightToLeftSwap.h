// Library code: no program uses it yet.
#pragma once

#include <QBoxLayout>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace ostrel {

/// Reorders widgets of a row for right-to-left languages, each time the row is shown. The row owns it.
class RightToLeftSwap : public QObject
{
public:
    /// `rtlOrder` gives each object's place in its layout for those languages.
    RightToLeftSwap(QWidget& row, const QWidgetList& swapObjects, std::vector<int> rtlOrder);

    void SwapPositions();

    /// With `swapToRightAnchor`, this layout's content starts at the side where reading starts.
    QPointer<QBoxLayout> group;
    bool swapToRightAnchor = false;

protected:
    bool eventFilter(QObject* row, QEvent* event) override;

private:
    std::vector<QPointer<QWidget>> swapObjects;
    std::vector<int> originalOrder;
    std::vector<int> rtlOrder;
};

} // namespace ostrel

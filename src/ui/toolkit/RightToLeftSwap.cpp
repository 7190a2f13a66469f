/*
 * Remembers where some widgets stand among their siblings and, whenever the row is shown, moves
 * them to the places for the current language's direction. The same pass can turn the alignment of
 * a layout.
 */
#include "ui/toolkit/RightToLeftSwap.h"

#include "foundation/localisation/Locale.h"
#include "platform/scene/Scene.h"
#include "ui/toolkit/Layouts.h"

#include <QEvent>

namespace ostrel {

RightToLeftSwap::RightToLeftSwap(QWidget& row, const QWidgetList& swapObjects, std::vector<int> rtlOrder)
    : QObject(&row), swapObjects(swapObjects.begin(), swapObjects.end()), rtlOrder(std::move(rtlOrder))
{
    // These places are the ones restored for left-to-right languages, so the widgets must be
    // non-null and already in their layout.
    for (const QWidget* object : swapObjects)
        originalOrder.push_back(SiblingIndex(*object));
    row.installEventFilter(this);
}

void RightToLeftSwap::SwapPositions()
{
    const bool isRightToLeft = Locale::CurrentLanguage().rightToLeft;
    if (Scene::IsActive(*this)) {
        const std::vector<int>& order = isRightToLeft ? rtlOrder : originalOrder;
        // A shorter order leaves the remaining widgets alone, and widgets deleted meanwhile are
        // skipped.
        for (std::size_t index = 0; index < std::min(order.size(), swapObjects.size()); ++index)
            if (swapObjects[index])
                SetSiblingIndex(*swapObjects[index], order[index]);
    }
    if (swapToRightAnchor && group) {
        group->setAlignment(Qt::AlignTop | (isRightToLeft ? Qt::AlignRight : Qt::AlignLeft));
        group->invalidate();
    }
}

bool RightToLeftSwap::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Show)
        SwapPositions();
    return false;
}

} // namespace ostrel

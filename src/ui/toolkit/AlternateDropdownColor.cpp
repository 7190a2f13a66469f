/*
 * Waits as an event filter for the list's first Show event, then colours its direct child buttons
 * by turns.
 */
#include "ui/toolkit/AlternateDropdownColor.h"

#include "ui/toolkit/Button.h"

#include <QEvent>

namespace ostrel {

AlternateDropdownColor::AlternateDropdownColor(QWidget& list) : QObject(&list)
{
    list.installEventFilter(this);
}

bool AlternateDropdownColor::eventFilter(QObject* list, QEvent* event)
{
    if (event->type() != QEvent::Show)
        return false;
    // Rows added after this moment keep their own colour, since the filter never runs again.
    list->removeEventFilter(this);
    // Counting starts at 0, so the first and third rows get evenColor and the second oddColor.
    for (int index = 0; Button * row : list->findChildren<Button*>(Qt::FindDirectChildrenOnly))
        row->SetNormalColor((index++ % 2 == 0 ? evenColor : oddColor).ToQColor());
    return false;
}

} // namespace ostrel

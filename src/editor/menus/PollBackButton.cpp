/*
 * Watches the controller's events and turns a press of Escape or Back into closing the menus or,
 * if CloseMenus returns false, going back.
 */
#include "editor/menus/PollBackButton.h"

#include "editor/controller/DudiveroDovorid.h"
#include "ui/toolkit/Overlay.h"

namespace ostrel::editor {

PollBackButton::PollBackButton(DudiveroDovorid& controller) : QObject(&controller), dudiveroDovorid(controller)
{
    controller.installEventFilter(this);
}

bool PollBackButton::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    // A held key repeats, and without this test one long press would go back several times.
    if ((key.key() != Qt::Key_Escape && key.key() != Qt::Key_Back) || key.isAutoRepeat() || Overlay::Topmost())
        return false;

    if (!dudiveroDovorid.CloseMenus())
        dudiveroDovorid.GoBack();
    return true;
}

} // namespace ostrel::editor

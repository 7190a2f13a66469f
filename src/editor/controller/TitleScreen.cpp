/*
 * Lays out a column as a title page by changing its width and padding, and puts an emblem above
 * the buttons if it fits. Show and each later resize lead to Arrange, while Hide restores the
 * usual width and the padding remembered at construction.
 */
#include "editor/controller/TitleScreen.h"

#include "editor/uiwidgets/WidgetSystem.h"
#include "platform/resources/Resources.h"
#include "ui/toolkit/Image.h"

#include <QEvent>

namespace ostrel::editor {

TitleScreen::TitleScreen(WidgetSystem& column)
    : QObject(&column), column(column), usualPadding(column.GetPadding()),
      emblem(new Image(Resources::LoadSprite("icons/zazodara"), &column))
{
    emblem->setAttribute(Qt::WA_TransparentForMouseEvents);
    emblem->hide();
    column.installEventFilter(this);
}

void TitleScreen::Show()
{
    isShown = true;
    column.scroller->SetMaxColumnWidth(Theme::mainMenuWidth);
    Arrange();
}

void TitleScreen::Hide()
{
    // Hiding what is not shown leaves the width and padding of the column alone.
    if (!std::exchange(isShown, false))
        return;
    emblem->hide();
    column.scroller->SetMaxColumnWidth(Theme::columnWidth);
    column.scroller->SetPadding(usualPadding);
}

bool TitleScreen::eventFilter(QObject*, QEvent* event)
{
    if (isShown && event->type() == QEvent::Resize)
        Arrange();
    return false;
}

void TitleScreen::Arrange()
{
    constexpr int withGap = Theme::emblemSize + Theme::popupPadding;
    // Buttons taller than the column leave no room, and the clamp keeps the top padding from
    // turning negative.
    const int room = std::max(column.height() - column.CountTotalAttributes() * Theme::menuButtonHeight, 0);
    const bool hasEmblem = room >= withGap + 2 * Theme::largeGap;
    // Centres emblem and buttons as one block. If withGap were 100 and room 300, top would be 200:
    // the emblem would start at 100, the buttons at 200, and 100 would stay free below them.
    const int top = hasEmblem ? (room + withGap) / 2 : room / 2;

    emblem->setGeometry((column.width() - Theme::emblemSize) / 2, top - withGap, Theme::emblemSize, Theme::emblemSize);
    emblem->setVisible(hasEmblem);
    column.scroller->SetPadding({usualPadding.left(), top, usualPadding.right(), 0});
    column.scroller->SetScrollPosition(0);
}

} // namespace ostrel::editor

/*
 * Watches a window for resize events and covers it with a notice while either side is shorter than
 * the minimum. The notice is made once, then shown or hidden as the size changes, and the window
 * still handles its own events.
 */
#include "editor/controller/MinimumScreenSize.h"

#include "foundation/localisation/Locale.h"
#include "ui/toolkit/LocalizedText.h"
#include "ui/toolkit/Panel.h"

#include <QBoxLayout>

namespace ostrel::editor {
namespace {

QWidget* MakeNotice(QWidget& screen)
{
    auto* text =
        new LocalizedText(Theme::TextStyle::Title, Locale::T("This window is too small. Please make it larger."));
    text->SetAlignment(Qt::AlignCenter);
    text->SetColor(Theme::textOnDark);

    auto* notice = new Panel(Theme::bar, 0, &screen);
    // Mouse events that the notice ignores would otherwise be passed on to the window beneath it.
    notice->setAttribute(Qt::WA_NoMousePropagation);
    (new QVBoxLayout(notice))->addWidget(text);
    return notice;
}

} // namespace

MinimumScreenSize::MinimumScreenSize(QWidget& screen, QSize minScreenSize)
    : QObject(&screen), screen(screen), minScreenSize(minScreenSize)
{
    screen.installEventFilter(this);
}

bool MinimumScreenSize::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::Resize)
        return false;

    const QSize currSize = screen.size();
    // One short side is enough: with a minimum of 800 by 600, a window of 900 by 500 is too small,
    // while exactly 800 by 600 is not.
    const bool isTooSmall = minScreenSize.width() > currSize.width() || minScreenSize.height() > currSize.height();
    if (isTooSmall && !overlayGO)
        overlayGO = MakeNotice(screen);
    if (overlayGO) {
        overlayGO->setGeometry(screen.rect());
        overlayGO->setVisible(isTooSmall);
        // Widgets added to the window after the notice would otherwise lie on top of it.
        overlayGO->raise();
    }
    return false;
}

} // namespace ostrel::editor

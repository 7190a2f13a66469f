/*
 * Attaches an opacity effect to a widget and finds it again through the widget's graphics effect.
 */
#include "ui/toolkit/CanvasGroup.h"

#include <QWidget>

namespace ostrel {

CanvasGroup::CanvasGroup(QWidget& widget) : QGraphicsOpacityEffect(&widget), widget(widget)
{
    SetAlpha(1);
    widget.setGraphicsEffect(this);
}

CanvasGroup& CanvasGroup::Of(QWidget& widget)
{
    // A widget holds one effect, so making a group deletes an effect of another type.
    auto* existing = qobject_cast<CanvasGroup*>(widget.graphicsEffect());
    return existing ? *existing : *new CanvasGroup(widget);
}

void CanvasGroup::SetAlpha(float alpha)
{
    setOpacity(alpha);
    // A disabled effect lets the widget paint directly.
    setEnabled(alpha < 1);
}

void CanvasGroup::SetInteractable(bool isInteractable)
{
    widget.setEnabled(isInteractable);
}

void CanvasGroup::SetBlocksRaycasts(bool blocks)
{
    widget.setAttribute(Qt::WA_TransparentForMouseEvents, !blocks);
}

} // namespace ostrel

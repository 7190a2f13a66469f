/*
 * Draws a line edit with the theme's frame and reports when the user has finished with it. Enter
 * and loss of focus lead to the same signal, so pressing Enter and then leaving emits it twice,
 * and a receiver must cope with the same text again.
 */
#include "ui/toolkit/NumberField.h"

#include "ui/theme/Painting.h"
#include "ui/theme/Theme.h"

#include <QKeyEvent>
#include <QPainter>

namespace ostrel {

NumberField::NumberField(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    setAttribute(Qt::WA_Hover);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextMargins(Theme::controlPadding, 0, Theme::controlPadding, 0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // Qt's own menu would not speak the editor's language.
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QLineEdit::returnPressed, this, [this] { emit EditingEnded(text()); });
}

void NumberField::SetHasError(bool value)
{
    hasError = value;
    update();
}

QSize NumberField::sizeHint() const
{
    return {Theme::numberFieldWidth, Theme::controlHeight};
}

void NumberField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Switching to another window does not end the edit.
    if (event->reason() != Qt::ActiveWindowFocusReason)
        emit EditingEnded(text());
}

void NumberField::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    Theme::PaintFieldFrame(painter, rect(), Theme::FieldState::Of(*this, hasError));
    // The base class paints on the same widget, so this painter must end first; the text then lies
    // over the frame.
    painter.end();
    QLineEdit::paintEvent(event);
}

} // namespace ostrel

#pragma once

#include "support/ui/Screen.h"

#include <optional>

/// What a user can do. Input enters at the window, as real input does, so whatever covers a widget gets it instead.
/// Every action ends with `screen::Settle`.
namespace ostrel::user {

/// Without a point, in the widget's middle, once that has been scrolled into view.
void Click(QWidget& widget, std::optional<QPoint> point = {});
void Tap(QWidget& widget, std::optional<QPoint> point = {});
void Hover(QWidget& widget);

enum class Pointer { Mouse, Finger };
/// Comes to rest before letting go, so nothing keeps moving.
void Drag(QWidget& widget, QPoint from, QPoint distance, Pointer pointer);
/// Lets go while the finger is moving.
void Flick(QWidget& widget, QPoint from, QPoint distance);
/// Positive notches scroll down.
void Wheel(QWidget& widget, int notches);

// These go to the widget with the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void Type(const QString& text);

/// Clicks into a field and types the text over what it holds.
void Replace(QWidget& field, const QString& text);

/// Like `screen::Find`, but pages through the scrollers below the root until the widget exists.
QWidget* ScrollTo(QWidget& root, const QString& name);

// These fail the test when there is nothing of that name.
void Click(QWidget& root, const QString& name);
/// Presses a button of the topmost popup.
void Answer(const QString& button);
/// Opens a dropdown and clicks an option.
void Choose(QWidget& dropdown, const QString& option);

} // namespace ostrel::user

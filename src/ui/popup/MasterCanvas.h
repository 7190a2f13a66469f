#pragma once

class QWidget;

/// The widget that popups cover.
namespace ostrel::MasterCanvas {

/// Tags a widget, usually the window, as the "master canvas" for as long as it lives.
void Tag(QWidget& canvas);

/// The tagged widget; failing that, with a warning, the scene's first widget; failing that, with an error, null.
QWidget* Find();

} // namespace ostrel::MasterCanvas

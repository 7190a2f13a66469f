/*
 * Finds the widget that popups cover: the tagged one, or else the first active widget below the
 * scene's roots.
 */
#include "ui/popup/MasterCanvas.h"

#include "foundation/logging/Log.h"
#include "platform/scene/Scene.h"

#include <QPointer>
#include <QWidget>

namespace ostrel::MasterCanvas {
namespace {

// Becomes null by itself when the widget is deleted, so Find then falls back.
QPointer<QWidget> tagged;

} // namespace

void Tag(QWidget& canvas)
{
    tagged = &canvas;
}

QWidget* Find()
{
    if (tagged)
        return tagged;
    // The fall-back is not remembered, so each call searches and warns again until a widget is
    // tagged.
    for (QObject* root : Scene::Roots()) {
        if (const std::vector<QWidget*> canvases = Scene::FindBelow<QWidget>(*root, Scene::Inactive::Skip);
            !canvases.empty()) {
            Log::Warning("No object tagged \"master canvas\" was found; using the first canvas in the scene instead.");
            return canvases.front();
        }
    }
    Log::Error("No object tagged \"master canvas\" and no fall-back canvas were found.");
    return nullptr;
}

} // namespace ostrel::MasterCanvas

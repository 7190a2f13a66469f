#include "app/EditorScene.h"
#include "editor/uiwidgets/images/ImageSelection.h"
#include "scenarios/attributes/InputAttributes.h"
#include "scenarios/variables/ImageFilter.h"
#include "support/Figures.h"
#include "ui/popup/Popup.h"

#include <QApplication>
#include <QTest>

namespace ostrel::editor {
namespace {

/// Each folder is opened once: the first time is the slow one, when its pictures have yet to be read and drawn.
FIGURES(ImagePicker)
{
    Theme::Apply(*qApp);
    const auto window = CreateEditorScene(EditorLayout::Mobile);
    window->resize(1280, 720);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("The editor's window did not appear.");

    for (const std::string folder : {"events", "techicons", "techoverlays", "governors"}) {
        // What the window still has to lay out and paint is no part of the figure.
        QTest::qWait(100);
        const ImageUploadAttribute field({}, {QString::fromStdString("resources/" + folder)}, {}, ImageFilter::icons);
        const double milliseconds = figures::MedianMilliseconds(1, [&] {
            ImageSelection().Show(field);
            QApplication::processEvents();
        });
        figures::AtMost("the image picker opens on " + folder + ", painted", milliseconds, 50, "ms");

        Popup::Current()->CloseAndDestroy();
    }
}

} // namespace
} // namespace ostrel::editor

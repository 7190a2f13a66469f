#pragma once

#include "editor/controller/LabPanel.h"
#include "editor/controller/OverlayMenu.h"
#include "editor/controller/TitleScreen.h"
#include "editor/controller/TopBar.h"
#include "editor/uiwidgets/WidgetFactory.h"
#include "editor/uiwidgets/WidgetSystem.h"

#include <QThreadPool>

#include <future>
#include <optional>
#include <utility>
#include <vector>

class QGridLayout;

namespace ostrel::editor {

/// What the editor shows: the top bar, and below it the backdrop, the two columns and the place for menus.
/// It decides nothing; that is left to the controller, which derives from it.
class EditorWindow : public QWidget
{
public:
    /// Null keeps the present backdrop.
    void SetBackground(const Sprite& picture);
    /// Takes the menu over and hangs it, closed, from a corner below the top bar.
    void AddMenu(OverlayMenu& menu, Qt::Alignment side);

    const WidgetFactory widgetFactory;
    /// Dims the page while a menu is open.
    Button* const buttonDull;
    TopBar* const topBar;
    LabPanel* const labPanel;
    /// One of the two columns is shown at a time.
    BGLayoutWidgetSystem* const left;
    BGLayoutWidgetSystem* const right;
    TitleScreen* const titleScreen;

protected:
    explicit EditorWindow(const std::vector<WidgetTemplate>& widgets);

    /// Ends the typing in whichever field has the focus, so that what it holds is committed now.
    void EndEditing();

    void paintEvent(QPaintEvent* event) override;

private:
    /// A backdrop that a worker draws while the page is being put together.
    struct BackdropAhead
    {
        Sprite background;
        QSize pixels;
        std::shared_future<QImage> canvas;
    };

    void DrawBackground(QPaintDevice& canvas) const;
    void DrawBackgroundAhead();
    /// The backdrop drawn ahead for the present one at that size, once it is done; null if there is none.
    QImage TakeBackgroundAhead(QSize pixels);

    QGridLayout* const stage;
    Sprite background;
    /// The backdrops last shown at the window's size, newest first, so that going back and forth between pages draws
    /// none of them again.
    std::vector<std::pair<Sprite, QPixmap>> drawnBackgrounds;
    QSize lastPaintedSize;
    std::optional<BackdropAhead> backgroundAhead;
    /// Not Qt's shared pool, so that Qt still shares the filling out among its threads.
    QThreadPool backdropWorkers;
};

} // namespace ostrel::editor

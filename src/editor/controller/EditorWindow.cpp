/*
 * Builds the window around the pages and paints the backdrop behind them. The page panel, the
 * cloak and the menus share one grid cell, so the order in which they are raised decides what
 * covers what. SetBackground has a worker draw the new picture ahead, and paintEvent takes the
 * result if picture and size still match, or else draws it itself. Recently used pictures are kept
 * for the last painted size and dropped when that changes.
 */
#include "editor/controller/EditorWindow.h"

#include "editor/controller/MinimumScreenSize.h"
#include "editor/native/SafeArea.h"
#include "platform/scene/Scene.h"
#include "platform/system/HandOver.h"
#include "ui/popup/MasterCanvas.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QPainter>

#include <algorithm>

namespace ostrel::editor {
namespace {

class Cloak : public Button
{
public:
    Cloak() : Button(Kind::Invisible)
    {
        // A click on the cloak leaves the keyboard focus where it is.
        setFocusPolicy(Qt::NoFocus);
        // The cloak fills its cell without having a say in how large the cell becomes.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Theme::cloak); }
};

/// The landscapes stand on their lower edge, so it is the sky that is cropped.
QRectF PlaceOfPicture(QSize picture, QSize window)
{
    // The picture is scaled until it covers the window, and the surplus falls outside. A 1000x500
    // picture in a 1000x400 window stays as it is and starts at y = -100, losing its top; in an
    // 800x600 window it grows to 1200x600 and starts at x = -200, losing 200 on either side.
    const QSizeF whole = QSizeF(picture).scaled(window, Qt::KeepAspectRatioByExpanding);
    return {QPointF((window.width() - whole.width()) / 2, window.height() - whole.height()), whole};
}

template <class Layout>
Layout* Tight(Layout* layout)
{
    layout->setContentsMargins({});
    layout->setSpacing(0);
    return layout;
}

} // namespace

// C++ initialises members in the order of their declaration, so the factory must precede the
// columns, the cloak the top bar, and the left column the title screen.
EditorWindow::EditorWindow(const std::vector<WidgetTemplate>& widgets)
    : widgetFactory(widgets), buttonDull(new Cloak), topBar(new TopBar(*buttonDull)), labPanel(new LabPanel),
      left(new BGLayoutWidgetSystem(widgetFactory)), right(new BGLayoutWidgetSystem(widgetFactory)),
      titleScreen(new TitleScreen(*left)), stage(Tight(new QGridLayout))
{
    setObjectName("ScenarioCreator");
    // Qt no longer clears the window before painting, so paintEvent has to cover every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // One thread means that backdrops are drawn one after another, and those still waiting can be
    // dropped.
    backdropWorkers.setMaxThreadCount(1);
    // An icon says what it does also before the first click, while another window has the keyboard.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    Scene::AddRoot(*this);
    MasterCanvas::Tag(*this);

    auto* columns = Tight(new QHBoxLayout(&labPanel->GetRoot()));
    columns->addWidget(left);
    columns->addWidget(right);
    stage->addWidget(labPanel, 0, 0);
    stage->addWidget(buttonDull, 0, 0);

    auto* safePanel = new QWidget(this);
    safePanel->setObjectName("SafePanel");
    auto* content = Tight(new QVBoxLayout(safePanel));
    content->addWidget(topBar);
    content->addLayout(stage, 1);
    buttonDull->raise();
    new SafeArea(*safePanel);

    // The window may be made as small as the user likes: it then says so.
    auto* whole = Tight(new QGridLayout(this));
    whole->setSizeConstraint(QLayout::SetNoConstraint);
    whole->addWidget(safePanel, 0, 0);
    new MinimumScreenSize(*this, Theme::minimumScreenSize);
}

void EditorWindow::SetBackground(const Sprite& picture)
{
    if (!picture || picture == background)
        return;
    background = picture;
    // The drawing starts before the repaint is requested, so that paintEvent finds it under way.
    DrawBackgroundAhead();
    update();
}

void EditorWindow::DrawBackgroundAhead()
{
    const QSize pixels = size() * devicePixelRatio();
    // Kept pictures count only if they were made for the present size in device pixels.
    const bool isDrawn = lastPaintedSize == pixels &&
                         std::ranges::count(drawnBackgrounds, background, &std::pair<Sprite, QPixmap>::first) > 0;
    if (isDrawn || pixels.isEmpty())
        return;

    // The worker gets copies of all it needs, so the window may be resized meanwhile. It paints on
    // a QImage, which Qt allows outside the GUI thread.
    const auto draw = [pixels, pixelRatio = devicePixelRatio(), logical = size(),
                       place = PlaceOfPicture(background.Size(), size()), picture = background.DrawingForWorker()] {
        QImage canvas(pixels, QImage::Format_RGB32);
        // Painting stays in logical units: at a ratio of 2, a window of 800x600 has a canvas of
        // 1600x1200 but is still drawn as 800x600.
        canvas.setDevicePixelRatio(pixelRatio);
        QPainter painter(&canvas);
        painter.fillRect(QRect(QPoint(), logical), Theme::backdrop);
        picture(painter, place);
        return canvas;
    };
    // A packaged task cannot be copied, so the shared pointer lets a copyable function hold it.
    const auto task = std::make_shared<std::packaged_task<QImage()>>(draw);
    backgroundAhead = BackdropAhead{background, pixels, task->get_future().share()};
    // A backdrop that no page shows any longer need not be drawn.
    backdropWorkers.clear();
    // This comes after clear(), which would otherwise throw out the new task as well and leave its
    // future without a picture.
    HandOver::Start(backdropWorkers, [task] { (*task)(); });
}

QImage EditorWindow::TakeBackgroundAhead(QSize pixels)
{
    // The result is taken out whether or not it fits, so an outdated picture is not offered again.
    const std::optional<BackdropAhead> ahead = std::exchange(backgroundAhead, std::nullopt);
    if (!ahead || ahead->background != background || ahead->pixels != pixels)
        return {};
    // This waits if the worker has not finished yet.
    return ahead->canvas.get();
}

void EditorWindow::AddMenu(OverlayMenu& menu, Qt::Alignment side)
{
    stage->addWidget(&menu, 0, 0, side | Qt::AlignTop);
    // Raised last, the menu lies above the cloak, which in turn lies above the pages.
    menu.raise();
    menu.Close();
}

void EditorWindow::EndEditing()
{
    if (QWidget* focused = focusWidget(); focused && labPanel->isAncestorOf(focused))
        focused->clearFocus();
}

void EditorWindow::paintEvent(QPaintEvent*)
{
    // The first picture at a size goes straight to the screen, so that starting and resizing wait for no copy.
    const QSize pixels = size() * devicePixelRatio();
    QImage drawnAhead = TakeBackgroundAhead(pixels);
    if (std::exchange(lastPaintedSize, pixels) != pixels) {
        drawnBackgrounds.clear();
        if (!drawnAhead.isNull())
            return QPainter(this).drawImage(0, 0, drawnAhead);
        return DrawBackground(*this);
    }

    // Each page has a backdrop of its own, and one is mostly left for another and then come back to.
    constexpr std::size_t keptBackgrounds = 3;
    auto drawn = std::ranges::find(drawnBackgrounds, background, &std::pair<Sprite, QPixmap>::first);
    if (drawn == drawnBackgrounds.end()) {
        // A null image gives a null pixmap, so the one test below covers every case in which
        // nothing usable was drawn ahead.
        QPixmap canvas = QPixmap::fromImage(std::move(drawnAhead));
        if (canvas.isNull()) {
            canvas = QPixmap(pixels);
            canvas.setDevicePixelRatio(devicePixelRatio());
            DrawBackground(canvas);
        }
        // The last entry is the one shown longest ago. With A, B and C kept, a new D pushes out C
        // and leaves D, A, B.
        if (drawnBackgrounds.size() == keptBackgrounds)
            drawnBackgrounds.pop_back();
        drawn = drawnBackgrounds.emplace(drawnBackgrounds.begin(), background, std::move(canvas));
    }
    // Moves the picture in use to the front and keeps the order of the others: A, B, C becomes C,
    // A, B when C is shown.
    std::rotate(drawnBackgrounds.begin(), drawn, std::next(drawn));
    QPainter(this).drawPixmap(0, 0, drawnBackgrounds.front().second);
}

void EditorWindow::DrawBackground(QPaintDevice& canvas) const
{
    QPainter painter(&canvas);
    // The plain colour goes first, for wherever the picture leaves gaps. The worker's drawing
    // follows the same steps, and the two must stay alike for the backdrop to look the same either
    // way.
    painter.fillRect(rect(), Theme::backdrop);
    background.Draw(painter, PlaceOfPicture(background.Size(), size()));
}

} // namespace ostrel::editor

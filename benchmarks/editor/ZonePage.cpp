/*
 * Measures the Zone page: opening it on ten regions, selecting zones, drawing a frame of the
 * selected zone's pulse, and what that pulse costs while the editor is left alone. The frame clock
 * is under manual control for all but the last part, so that frames come only when a step asks for
 * them. It is handed back before the pulse is watched at rest, which needs it to run by itself.
 * The zone selected last is the one whose pulse is measured.
 */
#include "app/EditorScene.h"
#include "editor/uiwidgets/minimap/WidgetMinimap.h"
#include "editor/uiwidgets/minimap/WidgetMinimapZone.h"
#include "scenarios/Scenario.h"
#include "support/Figures.h"
#include "support/ServerFrames.h"
#include "ui/toolkit/UiMeshRenderer.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

namespace ostrel::editor {
namespace {

/// Lays out and paints what has changed.
void FinishFrame()
{
    // Handling one batch of events can post more, such as the repaints that follow a new layout.
    // The second call takes care of those.
    QApplication::processEvents();
    QApplication::processEvents();
}

/// Counts the turns of the event loop and what is painted, while the selected zone pulses and nothing else moves.
class PulseWatch : public QObject
{
public:
    // Installed on the application, the filter sees the events of all objects in the main thread,
    // not just the pulsing widget's. The filter and the connection both end with this object.
    explicit PulseWatch(const QWidget& pulsing) : pulsing(pulsing)
    {
        qApp->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { ++wakeUps; });
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Windows get paint events as well as widgets, so the type is checked before the cast to
        // QWidget.
        if (event->type() == QEvent::Paint && object->isWidgetType()) {
            auto& widget = static_cast<QWidget&>(*object);
            const QRect painted = static_cast<QPaintEvent*>(event)->rect();
            // Areas are brought into window coordinates and joined into one bounding rectangle.
            // Two paints of 10 by 10 at (0, 0) and (90, 90) therefore count as 100 by 100: a small
            // stray repaint far from the zone shows up clearly in the figure.
            paintedArea |= QRect(widget.mapTo(widget.window(), painted.topLeft()), painted.size());
            frames += &widget == &pulsing ? 1 : 0;
        }
        return false;
    }

    // Held by reference, so the widget has to outlive the watch.
    const QWidget& pulsing;
    int wakeUps = 0;
    int frames = 0;
    QRect paintedArea;
};

void MeasurePulseAtRest(QWidget& editor, const WidgetMinimapZone& zone)
{
    // Lets work left over from the steps before finish, so that it is not charged to the pulse.
    QTest::qWait(500);
    constexpr int seconds = 3;
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    PulseWatch watch(*zone.selectionMesh);
    const qint64 ticks = FrameClock::FrameCount();
    QEventLoop loop;
    // A coarse timer may be off by 5 percent, which would be 150 ms of these three seconds.
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    // What the last frame asked for is painted, so that each frame counts whole.
    QCoreApplication::processEvents();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);

    const auto cpuSeconds = [](const rusage& usage) {
        const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
        return seconds(usage.ru_utime) + seconds(usage.ru_stime);
    };
    const long switches = after.ru_nvcsw + after.ru_nivcsw - before.ru_nvcsw - before.ru_nivcsw;
    // Divided by the frames drawn further down. These count as at least 1 there, so that a pulse
    // that never painted does not divide by zero.
    const qint64 ticked = FrameClock::FrameCount() - ticks;
    std::printf("The pulse: %d frames drawn, %lld ticks of the frame clock and %d turns of the event loop in %d s, "
                "%ld context switches\n",
                watch.frames, ticked, watch.wakeUps, seconds, switches);
    const QRect zoneArea(zone.mapTo(&editor, QPoint()), zone.size());
    // User and system time together: 0.03 s of it in three seconds makes 1 percent, which is the
    // limit.
    figures::AtMost("A zone's pulse, share of a core", 100 * (cpuSeconds(after) - cpuSeconds(before)) / seconds, 1,
                    "%");
    // The event loop turns about twice as often: each frame also brings the X server's answer to the copy of its
    // pixels.
    figures::AtMost("A zone's pulse, wake-ups of the frame clock for each frame drawn",
                    static_cast<double>(ticked) / std::max(watch.frames, 1), 1, "wakes");
    figures::AtMost("A zone's pulse, area painted against the zone's own",
                    static_cast<double>(watch.paintedArea.width() * watch.paintedArea.height()) /
                        (zoneArea.width() * zoneArea.height()),
                    1, "x");
}

FIGURES(ZonePage)
{
    Theme::Apply(*qApp);
    FrameClock::SetManual(true);
    const auto editor = CreateEditorScene(EditorLayout::Mobile);
    editor->resize(1280, 720);
    editor->show();

    figures::ServerFrames frames(editor->winId());
    // Goes to the Overview first, so that showing the Zone page is a real switch. That page's
    // painting is finished before the clock starts, or its frame could be taken for the Zone
    // page's.
    const auto timeToOpen = [&] {
        editor->ShowLab(editor->labs->overviewLab);
        FinishFrame();
        return figures::MillisecondsToFrame(frames, [&] { editor->ShowLab(editor->labs->zoneLab); });
    };
    std::vector<double> firstTimes;
    std::vector<double> laterTimes;
    for (int region = 1; region <= 10; ++region) {
        const auto scenario = Scenario::CreateNew("measured");
        scenario->meta.hasZoneLab = true;
        scenario->overview.scenario_map_selection = static_cast<sources::Map::Type>(region);
        editor->BeginEditing(scenario);
        firstTimes.push_back(timeToOpen());
        laterTimes.push_back(timeToOpen());
    }
    // Read before the sort, which would put the fastest opening in front instead of the earliest.
    figures::AtMost("Opening the Zone page, first of all", firstTimes.front(), 30, "ms");
    std::ranges::sort(firstTimes);
    std::ranges::sort(laterTimes);
    figures::AtMost("Opening the Zone page on a new region", firstTimes[firstTimes.size() / 2], 30, "ms");
    figures::AtMost("Opening the Zone page again", laterTimes[laterTimes.size() / 2], 30, "ms");

    // The cast to a reference throws if the first cell is not the minimap, so a changed page
    // layout stops the benchmark here.
    auto& minimap = dynamic_cast<WidgetMinimap&>(*editor->left->scroller->ActiveCellViews().front());
    // The list shares ownership of the meshes. The one taken before the selections keeps the old
    // meshes alive, so a rebuilt mesh cannot land at an old address and pass for the same one.
    const auto meshes = [&] {
        std::vector<std::shared_ptr<MutableMesh>> all;
        for (const WidgetMinimapZone* zone : minimap.Zones())
            all.insert(all.end(), {zone->selectionMesh->sharedMesh(), zone->controlMesh->sharedMesh()});
        return all;
    };
    const auto before = meshes();
    // Ten selections, from 20 down to 11. The last stays selected and is the zone that pulses
    // below.
    for (int zone = 20; zone > 10; --zone)
        minimap.OnSelect(zone, WidgetMinimap::Sound::Silent);
    const auto isNew = [&](const auto& mesh) { return std::ranges::count(before, mesh) == 0; };
    figures::AtMost("Selecting a zone rebuilds", std::ranges::count_if(meshes(), isNew), 0, "meshes");

    // A frame of the pulse's own rate, which is slower than the clock's.
    const auto pulse = [] {
        FrameClock::Step(1.0f / 20);
        FinishFrame();
    };
    figures::AtMost("A frame of a zone's pulse", figures::MedianMilliseconds(200, pulse), 4, "ms");
    FrameClock::SetManual(false);
    MeasurePulseAtRest(*editor, *minimap.Selected());
}

} // namespace
} // namespace ostrel::editor

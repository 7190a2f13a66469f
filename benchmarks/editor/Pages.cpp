/*
 * Measures page switches, typing and idling in the editor. Page switches are timed by a separate
 * program, started afresh for each of seven runs, and its page times are divided by that run's
 * plain Qt switch before the medians are taken. Typing and idling use a window in this process,
 * opened by a shared helper on a new scenario. The first waits for a frame after each key, the
 * second counts how often the event loop goes to sleep.
 */
#include "app/EditorScene.h"
#include "scenarios/Scenario.h"
#include "support/Figures.h"
#include "support/ServerFrames.h"
#include "ui/textfield/FixedInputField.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace ostrel::editor {
namespace {

/// The editor on the Overview of a scenario whose section pages are on.
std::unique_ptr<DudiveroDovorid> EditorWithScenario()
{
    if (Options().Apply().HasError())
        qFatal("The default options were refused");
    Theme::Apply(*qApp);
    std::unique_ptr<DudiveroDovorid> editor = CreateEditorScene(EditorLayout::Mobile);
    editor->resize(1280, 720);
    editor->show();
    editor->activateWindow();
    // The keystroke figure looks for a visible field and gives it the focus, so the window has to
    // be on screen before anything else is done with it.
    if (!QTest::qWaitForWindowExposed(editor.get()))
        qFatal("The window did not open");

    const ScenarioPtr scenario = Scenario::CreateNew("scenario_1");
    MetaVariables& meta = scenario->meta;
    meta.hasCivilianLab = meta.hasMilitaryLab = meta.hasInsurgentLab = meta.hasRegionLab = true;
    editor->BeginEditing(scenario);
    QCoreApplication::processEvents();
    return editor;
}

/// The medians of the runs of a probe's figure.
class Runs
{
public:
    void Add(const QString& what, double value) { values[what].push_back(value); }

    // Sorts the stored values in place and takes the middle one: of seven, the fourth. With an
    // even count it is the upper of the two in the middle. A name that was never added makes at()
    // throw.
    double Median(const QString& what)
    {
        std::vector<double>& all = values.at(what);
        std::ranges::sort(all);
        return all[all.size() / 2];
    }

private:
    std::map<QString, std::vector<double>> values;
};

FIGURES(PageSwitches)
{
    constexpr int runs = 7;
    QStringList pages;
    Runs firsts;
    Runs agains;
    for (int run = 0; run < runs; ++run) {
        // A new folder for each run, so that a probe finds nothing that an earlier one has
        // written.
        const QTemporaryDir data;
        QProcess probe;
        probe.start(QCoreApplication::applicationDirPath() + "/page-visits", {"--data-dir", data.path()});
        if (!probe.waitForFinished(120'000) || probe.exitCode() != 0)
            qFatal("The page visits were not measured");
        std::map<QString, std::pair<double, double>> times;
        // A line holds a name, the time of the first visit and the time of a later one. After
        // "plain 10 5", a line "ZoneLab 12 6" is stored as 1.2 for both. A missing or unreadable
        // number becomes 0.
        for (const QByteArray& line : probe.readAllStandardOutput().trimmed().split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            times[words.value(0)] = {words.value(1).toDouble(), words.value(2).toDouble()};
        }
        const auto [plainFirst, plainAgain] = times.at("plain");
        firsts.Add("plain", plainFirst);
        agains.Add("plain", plainAgain);
        // Refilled in every run, so the list ends as the pages of the last one, in the sorted
        // order of the map.
        pages.clear();
        for (const auto& [page, visit] : times) {
            if (page == "plain")
                continue;
            pages.append(page);
            // Each run is its own reference, so that a busier machine weighs on both alike.
            if (visit.first > 0)
                firsts.Add(page, visit.first / plainFirst);
            agains.Add(page, visit.second / plainAgain);
        }
    }

    std::printf("A plain Qt switch between two forms of 40 rows: %.1f ms the first time, %.1f ms again\n",
                firsts.Median("plain"), agains.Median("plain"));
    for (const QString& page : pages) {
        const QString name = QString(page).remove("Lab");
        // The map's page draws a large picture that a form has not, and may take half as long again.
        const double firstTarget = name == "Zone" ? 1.5 : 1;
        // A page whose first visit was given as 0 in every run has no entry among the firsts, and
        // asking for its median would throw. Overview is therefore left out here and judged on its
        // later visits only.
        if (name != "Overview")
            figures::AtMost(Format("{0} page, first visit, against a plain Qt switch", name).toStdString(),
                            firsts.Median(page), firstTarget, "x");
        figures::AtMost(Format("{0} page again, against a plain Qt switch", name).toStdString(), agains.Median(page), 1,
                        "x");
    }
}

FIGURES(Keystrokes)
{
    const auto editor = EditorWithScenario();
    FixedInputField* field = nullptr;
    // The loop does not stop at a match, so the last visible multi-line field is the one typed
    // into. The check after the typing confirms that its text arrived in the scenario's
    // description.
    for (FixedInputField* candidate : editor->left->findChildren<FixedInputField*>())
        if (candidate->isVisible() && candidate->MultiLine())
            field = candidate;
    field->setFocus();

    int typed = 0;
    figures::ServerFrames frames(editor->winId());
    frames.Forget();
    const double keystroke = figures::MedianMilliseconds(300, [&] {
        // Every sixth key is a space, so the text grows in words of five letters and can wrap as
        // prose does: 300 keys make 50 words.
        QTest::keyClick(field, ++typed % 6 == 0 ? ' ' : 'e');
        frames.AwaitFrame();
    });
    if (editor->OpenScenario()->meta.description.isEmpty())
        qFatal("The keystrokes did not reach the scenario");
    figures::AtMost("A keystroke, stored and on screen", keystroke, 2, "ms");
}

FIGURES(Idling)
{
    const auto editor = EditorWithScenario();
    QTest::qWait(500);

    // The timer that ends the wait is the one thing that should wake the loop.
    int sleeps = 0;
    QEventLoop loop;
    // The signal comes each time the loop is about to sleep. Sleeping once until the timer fires
    // is the least possible, so the target of 2 leaves room for one more. The loop is also the
    // context of the connection, which therefore ends before the counter goes out of scope.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     [&] { ++sleeps; });
    QTimer::singleShot(3000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    figures::AtMost("Turns of the event loop in three idle seconds", sleeps, 2, "turns");
}

} // namespace
} // namespace ostrel::editor

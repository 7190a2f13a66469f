#include "app/EditorScene.h"
#include "scenarios/Scenario.h"
#include "support/Figures.h"
#include "ui/textfield/FixedInputField.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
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
    if (!QTest::qWaitForWindowActive(editor.get()))
        qFatal("The window did not open");

    const ScenarioPtr scenario = Scenario::CreateNew("scenario_1");
    MetaVariables& meta = scenario->meta;
    meta.hasCivilianLab = meta.hasMilitaryLab = meta.hasInsurgentLab = meta.hasRegionLab = true;
    editor->BeginEditing(scenario);
    QCoreApplication::processEvents();
    return editor;
}

FIGURES(PageSwitches)
{
    const auto editor = EditorWithScenario();
    const auto show = [&](Lab* page) {
        editor->ShowLab(page);
        QCoreApplication::processEvents();
    };

    double slowest = 0;
    for (Lab* page : editor->labs->GetAllLabs()) {
        std::vector<double> times;
        for (int round = 0; round < 9; ++round) {
            show(page == editor->labs->regionLab ? editor->labs->militaryLab : editor->labs->regionLab);
            times.push_back(figures::MedianMilliseconds(1, [&] { show(page); }));
        }
        std::ranges::sort(times);
        slowest = std::max(slowest, times[times.size() / 2]);
    }
    figures::AtMost("The slowest page switch, painted", slowest, 16, "ms");
}

FIGURES(Keystrokes)
{
    const auto editor = EditorWithScenario();
    FixedInputField* field = nullptr;
    for (FixedInputField* candidate : editor->left->findChildren<FixedInputField*>())
        if (candidate->isVisible() && candidate->MultiLine())
            field = candidate;
    field->setFocus();

    int typed = 0;
    const double keystroke = figures::MedianMilliseconds(300, [&] {
        QTest::keyClick(field, ++typed % 6 == 0 ? ' ' : 'e');
        QCoreApplication::processEvents();
    });
    if (editor->OpenScenario()->meta.description.isEmpty())
        qFatal("The keystrokes did not reach the scenario");
    figures::AtMost("A keystroke, stored and painted", keystroke, 2, "ms");
}

FIGURES(Idling)
{
    const auto editor = EditorWithScenario();
    QTest::qWait(500);

    // The timer that ends the wait is the one thing that should wake the loop.
    int sleeps = 0;
    QEventLoop loop;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     [&] { ++sleeps; });
    QTimer::singleShot(3000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    figures::AtMost("Turns of the event loop in three idle seconds", sleeps, 2, "turns");
}

} // namespace
} // namespace ostrel::editor

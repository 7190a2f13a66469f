#include "AsTheEditor.h"
#include "app/EditorScene.h"
#include "platform/system/FreedMemory.h"
#include "support/LargeScenario.h"
#include "support/ServerFrames.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

// Times each page of a large scenario to the frame on screen, the first visit and again, beside a plain Qt form: one
// line of milliseconds for each. A new process for each run, so that every first visit is a first.
namespace {

using namespace ostrel;
using figures::ServerFrames;

constexpr int revisits = 5;

/// Runs the event loop for a while, so that whatever a switch leaves to do is done before the next is timed.
void Settle()
{
    QEventLoop loop;
    QTimer::singleShot(40, &loop, &QEventLoop::quit);
    loop.exec();
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Forty rows of labels, line edits and combo boxes, scrolled as a long form is.
QWidget* PlainForm(QStyle* style, int number)
{
    auto* form = new QWidget;
    auto* grid = new QGridLayout(form);
    for (int row = 0; row < 40; ++row) {
        grid->addWidget(new QLabel(QString("Setting %1 of form %2").arg(row + 1).arg(number)), row, 0);
        grid->addWidget(new QLineEdit(QString("Value %1").arg(row * 7)), row, 1);
        auto* choice = new QComboBox;
        choice->addItems({"Low", "Medium", "High", "Very high"});
        choice->setCurrentIndex(row % 4);
        grid->addWidget(choice, row, 2);
    }
    auto* scroller = new QScrollArea;
    scroller->setWidgetResizable(true);
    scroller->setWidget(form);
    for (QWidget* widget : scroller->findChildren<QWidget*>())
        widget->setStyle(style);
    scroller->setStyle(style);
    return scroller;
}

struct Visits
{
    double first = 0;
    double again = 0;
};

Visits MeasurePlainSwitch(QWidget& window)
{
    QStyle* const style = QStyleFactory::create("Fusion");
    auto* stack = new QStackedWidget(&window);
    stack->setStyle(style);
    stack->addWidget(PlainForm(style, 1));
    stack->addWidget(PlainForm(style, 2));
    stack->setGeometry(window.rect());
    stack->show();
    window.raise();
    Settle();

    ServerFrames frames(window.winId());
    Visits visits;
    visits.first = figures::MillisecondsToFrame(frames, [&] { stack->setCurrentIndex(1); });
    std::vector<double> times;
    for (int round = 0; round < revisits; ++round) {
        stack->setCurrentIndex(0);
        Settle();
        times.push_back(figures::MillisecondsToFrame(frames, [&] { stack->setCurrentIndex(1); }));
        Settle();
    }
    visits.again = Median(times);
    return visits;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace ostrel::editor;

    ostrel::ShareFewArenas();
    QApplication application(argc, argv);
    if (!ApplyEditorOptions(application))
        return 1;

    QWidget plainWindow;
    plainWindow.resize(1280, 720);
    plainWindow.show();
    const auto editor = CreateEditorScene(EditorLayout::Mobile);
    editor->resize(1280, 720);
    editor->show();
    editor->BeginEditing(figures::LargeScenario());
    Settle();

    const Visits plain = MeasurePlainSwitch(plainWindow);
    std::printf("plain %.3f %.3f\n", plain.first, plain.again);

    editor->raise();
    Settle();
    ServerFrames frames(editor->winId());
    const auto show = [&](Lab* page) {
        const double milliseconds = figures::MillisecondsToFrame(frames, [&] { editor->ShowLab(page); });
        Settle();
        return milliseconds;
    };
    const Labs& labs = *editor->labs;
    const std::vector<Lab*> pages{labs.overviewLab, labs.civilianLab,   labs.militaryLab, labs.insurgentLab,
                                  labs.regionLab,   labs.initiativeLab, labs.zoneLab};
    std::vector<Visits> visits(pages.size());
    // The scenario opens on the Overview, so its first visit is part of the opening.
    for (std::size_t page = 1; page < pages.size(); ++page)
        visits[page].first = show(pages[page]);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        std::vector<double> times;
        Lab* const neighbour = pages[page == 1 ? 2 : 1];
        for (int round = 0; round < revisits; ++round) {
            show(neighbour);
            times.push_back(show(pages[page]));
        }
        visits[page].again = Median(times);
    }
    for (std::size_t page = 0; page < pages.size(); ++page)
        std::printf("%s %.3f %.3f\n", qPrintable(pages[page]->objectName()), visits[page].first, visits[page].again);
    std::fflush(stdout);
    _exit(0);
}

/*
 * Judges the timers by what they print and draw, since the times themselves vary from run to run.
 * Frame, Single and Load are shared by the whole process, so timers left in a suite remain visible
 * to later code until something clears them.
 */
#include "foundation/timing/Bench.h"

#include "foundation/timing/Benchmark.h"
#include "support/ConsoleCapture.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

namespace ostrel {
namespace {

QString ReportOf(const Bench::Suite& suite)
{
    const ConsoleCapture console;
    suite.LogToConsole();
    return console.Lines().join("");
}

TEST(Benchmark, StandsStillWhilePausedAndReportsOnce)
{
    const ConsoleCapture console;
    qint64 measured = 0;
    {
        Benchmark benchmark("x");
        QThread::msleep(2);
        benchmark.Pause();
        measured = benchmark.Millies();
        // This sleep falls into the pause, so the reported time must still equal the value read
        // before it.
        QThread::msleep(2);
        // The destructor follows at the closing brace and must not report a second time.
        benchmark.Dispose();
    }
    EXPECT_GT(measured, 0);
    EXPECT_EQ(console.Count(QString("Task 'x' took %1 ms").arg(measured)), 1);
}

TEST(Bench, ATickForgetsOnlyTheTimersThatAddUp)
{
    for (Bench::Suite* suite : {&Bench::Frame, &Bench::Single}) {
        // The label b is timed twice but gets one line, and the lines follow first use, so b comes
        // before a.
        for (const char* label : {"b", "a", "b"})
            const auto scope = suite->Scoped(label);
        EXPECT_TRUE(ReportOf(*suite).contains(QRegularExpression(R"(':\n  b \d+\.\d\d ms\n  a \d+\.\d\d ms\n$)")));
        suite->Tick();
    }
    // Tick has emptied Frame but not Single, whose timers outlast it.
    EXPECT_TRUE(ReportOf(Bench::Single).contains("  a "));

    {
        const ConsoleCapture console;
        Bench::Frame.End("a");
        EXPECT_EQ(console.Count("Stopping Benchmark timer 'a' that doesn't exist."), 1);
    }
    EXPECT_EQ(ReportOf(Bench::Frame), "Benchmark results for 'Frame':\n");
}

TEST(Bench, DrawsItsLinesAndSaysWhereTheNextSuiteGoes)
{
    QImage blank(500, 200, QImage::Format_RGB32);
    blank.fill(Qt::black);
    QImage screen = blank;
    QPainter painter(&screen);

    Bench::Load.Begin("Maps");
    EXPECT_EQ(Bench::Load.LogToGUI(painter, 10), 92);
    // Comparing with a blank image avoids any dependence on the font: the strip above y 142 must
    // be untouched, while both 50-pixel squares below it must show something.
    EXPECT_EQ(screen.copy(0, 0, 500, 142), blank.copy(0, 0, 500, 142));
    EXPECT_NE(screen.copy(25, 142, 50, 50), blank.copy(0, 0, 50, 50));
    EXPECT_NE(screen.copy(305, 142, 50, 50), blank.copy(0, 0, 50, 50));
}

} // namespace
} // namespace ostrel

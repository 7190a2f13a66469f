/*
 * Each suite keeps timers by label, which are started and stopped in pairs and then written to the
 * console or painted. `resetOnWrite` decides when old times go: either per label at its next
 * start, or all together at each tick.
 */
#include "foundation/timing/Bench.h"

#include "foundation/logging/Log.h"
#include "platform/system/Console.h"

#include <QPainter>

namespace ostrel::Bench {

Suite Frame("Frame", false);
Suite Sim("Simulation", false);
Suite Single("Singles", true);
Suite Load("Loading times", false);
Suite Hex("Hex Contours", false);

void Suite::Begin(const QString& ident)
{
    auto found = std::ranges::find(results, ident, &Measurements::label);
    if (found == results.end())
        found = results.insert(found, {ident, {}});
    if (resetOnWrite)
        found->timer = {};
    found->timer.Start();
}

void Suite::End(const QString& ident)
{
    // A tick between start and stop clears the label in suites without `resetOnWrite`, and then
    // this finds nothing.
    const auto found = std::ranges::find(results, ident, &Measurements::label);
    if (found != results.end())
        found->timer.Stop();
    else
        Log::Warning("Stopping Benchmark timer '{0}' that doesn't exist.", ident);
}

void Suite::Tick()
{
    if (!resetOnWrite)
        results.clear();
}

void Suite::LogToConsole() const
{
    QString text = Format("Benchmark results for '{0}':\n", title);
    for (const auto& [label, timer] : results)
        text += Format("  {0} {1:F2} ms\n", label, timer.Milliseconds());
    Console::Line(text);
}

float Suite::LogToGUI(QPainter& painter, float topoffset) const
{
    constexpr int fontSize = 30;
    constexpr int textStyle = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
    constexpr QSizeF box(50, 50);
    constexpr float labelColumn = 25;
    constexpr float timeColumn = 255;

    painter.save();
    QFont font = painter.font();
    font.setPixelSize(fontSize);
    painter.setFont(font);
    painter.setPen(Qt::white);

    float top = topoffset + 100;
    for (const auto& [label, timer] : results) {
        top += fontSize + 2;
        painter.drawText(QRectF({labelColumn, top}, box), textStyle, label);
        painter.drawText(QRectF({timeColumn, top}, box), textStyle, Format("{0:0.000} ms", timer.Milliseconds()));
    }
    painter.restore();
    // The offset for the next suite. With offset 0 and two rows, the rows stand at 132 and 164 and
    // the result is 114, so the next suite's first row lands at 246.
    return top - 50;
}

} // namespace ostrel::Bench

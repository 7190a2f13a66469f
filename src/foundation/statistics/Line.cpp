/*
 * Collects a graph line's points, with y scaled to the line's range as they arrive, and thins them
 * out on request. `AverageLine` and `SampleLine` each keep a cursor between calls, so that
 * repeated thinning moves along the line instead of wearing down its start.
 */
#include "foundation/statistics/Line.h"

#include "foundation/serialization/Context.h"

#include <algorithm>

namespace ostrel {
namespace {

template <class T>
void AddByPosition(Line& line, std::span<const T> values)
{
    // Positions count from 0 in each call, so a second batch starts again at the left and does not
    // continue the first.
    for (std::size_t i = 0; i < values.size(); ++i)
        line.AddPoint(static_cast<float>(i), static_cast<float>(values[i]));
}

} // namespace

Line::Line(float min, float max, float thickness, Color lineColor, Color fillColor, QString tag, int axisIndex)
    : ident(std::move(tag)), thickness(thickness), lineColor(lineColor), fillColor(fillColor), min(min), max(max),
      axisIndex(axisIndex)
{}

Line::Line(float min, float max, float thickness, Color lineColor, QString tag, int axisIndex, bool fill)
    : Line(min, max, thickness, lineColor, lineColor, std::move(tag), axisIndex)
{
    this->fill = fill;
}

void Line::AddPoint(float pX, float pY)
{
    // With a range of 10 to 20, a y of 15 is stored as 0.5. Values outside the range are not
    // clamped.
    points.push_back({pX, (pY - min) / (max - min)});
}

void Line::AddPoints(std::span<const Vector2> values)
{
    // A copy, because the values may be this line's own points.
    for (const Vector2 value : std::vector(values.begin(), values.end()))
        AddPoint(value.x, value.y);
}

void Line::AddPoints(std::span<const float> values)
{
    AddByPosition(*this, values);
}

void Line::AddPoints(std::span<const int> values)
{
    AddByPosition(*this, values);
}

void Line::Clear()
{
    points.clear();
    // The cursors go back to their initial values, so that thinning of the new points begins at
    // the start.
    averageIndex = 0;
    sampleIndex = 1;
}

void Line::RescaleLine(float newMax)
{
    const float factor = std::exchange(max, newMax) / newMax;
    for (Vector2& point : points)
        point *= factor;
}

void Line::StackLines(const Line* other)
{
    if (!other)
        return Log::Warning("StackPoints failed, Line {0} has no points!", ident);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The points added before the other line ran out stay added. If the other line is longer,
        // its surplus is ignored.
        if (i >= other->points.size())
            return Log::Warning("Exiting StackPoints, line {0} does not have the same number of points as line {1}",
                                ident, other->ident);
        points[i] += other->points[i];
    }
}

void Line::AverageLine()
{
    while (std::ssize(points) > maxPoints && averageIndex < std::ssize(points) - 2) {
        const auto run = points.begin() + averageIndex;
        // The first of the three keeps its x and takes the mean y. With 103 points and a limit of
        // 100, the runs at 0 and 1 are merged, which leaves 99 points and the cursor at 2.
        run->y = (run[0].y + run[1].y + run[2].y) / 3;
        points.erase(run + 1, run + 3);
        averageIndex = averageIndex < maxPoints ? averageIndex + 1 : 0;
    }
}

void Line::SampleLine()
{
    // A limit below 1 counts as 1, because a single point has no predecessor to fold into and the
    // loop would not end.
    while (std::ssize(points) > std::max(maxPoints, 1)) {
        if (sampleIndex < std::ssize(points)) {
            // `Serialize` accepts a cursor of 0, where no predecessor exists.
            if (sampleIndex > 0)
                points[sampleIndex - 1] = (points[sampleIndex - 1] + points[sampleIndex]) / 2;
            points.erase(points.begin() + sampleIndex);
        }
        // Stepping by two pairs up neighbours: five points with a limit of 3 become the mean of
        // the first two, the mean of the next two, and the fifth.
        sampleIndex = sampleIndex <= std::ssize(points) - 2 ? sampleIndex + 2 : 1;
    }
}

void Line::Serialize(Context& context, SerializationVersion, Phase)
{
    // Starting from a copy keeps this line's `axisIndex`, which is not serialized, through the
    // assignment below.
    Line stored = *this;
    context.Serialize(stored.points).Serialize(stored.min).Serialize(stored.max);
    context.Serialize(stored.averageIndex).Serialize(stored.sampleIndex);
    context.Serialize(stored.ident).Serialize(stored.thickness).Serialize(stored.fill);
    context.Serialize(stored.lineColor).Serialize(stored.fillColor).Serialize(stored.maxPoints);
    context.Require(stored.averageIndex >= 0 && stored.sampleIndex >= 0 && stored.maxPoints >= 1,
                    "The thinning of a line is out of range.");
    if (context.HasLoaded())
        *this = std::move(stored);
}

} // namespace ostrel

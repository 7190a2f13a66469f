// Library code: no program uses it yet.
#pragma once

#include "foundation/serialization/Serializable.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

#include <QString>

#include <span>
#include <vector>

namespace ostrel {

/// One series of a line graph: its points, its look, and two ways to keep the number of points near a limit.
class Line : public Serializable
{
public:
    Line(float min, float max, float thickness, Color lineColor, Color fillColor, QString tag, int axisIndex);
    /// Filled, if at all, with the colour of the line.
    Line(float min, float max, float thickness, Color lineColor, QString tag, int axisIndex, bool fill);

    void AddPoint(float pX, float pY);
    void AddPoints(std::span<const Vector2> values);
    /// A value's position is its x.
    void AddPoints(std::span<const float> values);
    void AddPoints(std::span<const int> values);
    void Clear();

    /// Multiplies both coordinates of every point by the old maximum over the new one.
    void RescaleLine(float newMax);
    /// Adds the other line's points to these, in both coordinates. Warns if it has fewer, or is null.
    void StackLines(const Line* other);

    // Each of these thins out the points, and goes on where its last call stopped.
    /// Merges runs of three, for as long as three are left ahead.
    void AverageLine();
    /// Folds points into their predecessors until `maxPoints` are left.
    void SampleLine();

    /// All but `axisIndex`.
    void Serialize(Context& context, SerializationVersion version, Phase phase) override;

    /// Their y is 0 for `min` and 1 for `max`.
    std::vector<Vector2> points;
    QString ident;
    float thickness;
    bool fill = true;
    Color lineColor;
    Color fillColor;
    /// At least 1.
    int maxPoints = 100;
    float min;
    float max;
    /// Which value axis of the graph it is measured on.
    int axisIndex;

private:
    int averageIndex = 0;
    int sampleIndex = 1;
};

} // namespace ostrel

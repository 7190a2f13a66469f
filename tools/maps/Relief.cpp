/*
 * Colours the bare land pixel by pixel. PaintRelief samples the heights, takes each pixel's slope
 * from its right and lower neighbours and asks the Shader for a colour. The Shader mixes the
 * ground from the land's fields, lights it by the slope and lays beach and water over the result.
 */
#include "Relief.h"

#include <QColor>

namespace ostrel::maps {
namespace {

/// Red, green and blue from 0 to 255.
using Paint = Vector3;

/// How many pixels high a height of 1 stands.
constexpr float exaggeration = 105;

Paint PaintOf(const QString& name)
{
    const QColor color(name);
    return {float(color.red()), float(color.green()), float(color.blue())};
}

class Shader
{
public:
    explicit Shader(const Land& land) : land(land) {}

    QRgb At(Vector2 point, float height, Vector2 slope) const
    {
        Paint paint = Lit(Ground(point, height, slope.Magnitude()), slope);
        // Comes after the lighting, so lakes look flat whatever the slope of their bed. Sand sets
        // in from -0.08 towards the shore, and water fades in between -0.008 and 0.012, so it is
        // half mixed at 0.002.
        if (const float depth = land.Depth(point); depth > -0.08f) {
            paint = Lerp(paint, beach, 0.7f * Ramp(depth, -0.08f, -0.01f));
            const Paint lake = Lerp(Lerp(water, foam, 0.4f), water * 0.78f, std::sqrt(Clamp01(depth * 1.3f)));
            paint = Lerp(paint, lake, Ramp(depth, -0.008f, 0.012f));
        }
        // Grain can push a bright channel past 255, and qRgb keeps only the low eight bits, so 256
        // would turn to 0.
        const auto byte = [](float value) { return static_cast<int>(std::clamp(value, 0.0f, 255.0f)); };
        return qRgb(byte(paint.x), byte(paint.y), byte(paint.z));
    }

private:
    Paint Ground(Vector2 point, float height, float steepness) const
    {
        const float grain = land.noise.Layered(point, 13, 2);
        // Each layer hides part of those before it: sand over grass, then rock, forest, peaks and
        // last ash. Grain shifts the thresholds a little so that the seams look ragged.
        Paint paint = Lerp(dry, lush, Ramp(land.moisture.At(point) + 0.1f * grain, 0.05f, 0.95f));
        paint = Lerp(paint, dune, 0.6f * land.sand.At(point));
        paint = Lerp(paint, rock, Ramp(height + 0.12f * steepness + 0.03f * grain, 0.16f, 0.62f));
        paint = Lerp(paint, tree, 0.5f * land.forest.At(point) * (1 - Ramp(height, 0.4f, 0.6f)));
        paint = Lerp(paint, peak, Ramp(height + 0.05f * grain, 0.7f, 0.88f));
        paint = Lerp(paint, cinder, 0.85f * Ramp(land.ash.At(point) + 0.25f * height + 0.04f * grain, 0.2f, 0.8f));
        return paint * (1 + 0.025f * grain);
    }

    /// Sunny slopes turn warm and shaded ones cool, which reads as depth better than grey does.
    static Paint Lit(Paint paint, Vector2 slope)
    {
        // Positive where the ground rises to the right and down, which means it faces the light at
        // the top left. A slope of (1, 1) gives 1.34 / 1.73 = 0.77, and the limit is 0.95 however
        // steep it gets.
        const float facing = Dot(slope, {0.62f, 0.72f}) / std::sqrt(1 + slope.SqrMagnitude());
        if (facing > 0)
            return Lerp(paint, sunlight, 0.46f * facing);
        return Lerp(paint, Paint{paint.x * 0.26f, paint.y * 0.31f, paint.z * 0.42f + 12}, -0.95f * facing);
    }

    static constexpr Paint sunlight{255, 247, 222};
    static constexpr Paint beach{222, 209, 170};
    static constexpr Paint foam{190, 232, 226};
    static constexpr Paint dune{232, 190, 122};
    static constexpr Paint cinder{62, 52, 52};

    const Land& land;
    // Members are set up in this order: the palette needs `land`, and the colours need the
    // palette.
    const Palette& palette = land.recipe.palette;
    const Paint dry = PaintOf(palette.dry);
    const Paint lush = PaintOf(palette.lush);
    const Paint rock = PaintOf(palette.rock);
    const Paint peak = PaintOf(palette.peak);
    const Paint water = PaintOf(palette.water);
    const Paint tree = PaintOf(palette.tree);
};

std::vector<float> HeightsOfRow(const Land& land, int y)
{
    // One more than the map is wide, because the last pixel's slope needs a neighbour on its
    // right.
    std::vector<float> heights(mapWidth + 1);
    for (int x = 0; x <= mapWidth; ++x)
        heights[x] = land.Height({float(x), float(y)});
    return heights;
}

} // namespace

QImage PaintRelief(const Land& land)
{
    const Shader shader(land);
    QImage image(mapWidth, mapHeight, QImage::Format_RGB32);
    std::vector<float> below = HeightsOfRow(land, 0);
    for (int y = 0; y < mapHeight; ++y) {
        // The row that was below becomes the current one, so each row of heights is worked out
        // only once. The last pass asks for a row just under the map.
        const std::vector<float> row = std::exchange(below, HeightsOfRow(land, y + 1));
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < mapWidth; ++x) {
            const Vector2 slope = Vector2{row[x + 1] - row[x], below[x] - row[x]} * exaggeration;
            pixels[x] = shader.At({float(x), float(y)}, row[x], slope);
        }
    }
    return image;
}

} // namespace ostrel::maps

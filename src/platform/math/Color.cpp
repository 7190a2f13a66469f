/*
 * Converts colours between floats, bytes and hue, saturation and value, and compares and prints
 * them.
 */
#include "platform/math/Color.h"

#include "platform/math/Numbers.h"
#include "platform/text/Format.h"

namespace ostrel {

QColor Color::ToQColor() const
{
    const Color32 bytes = Color32::From(*this);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

QString Color::ToString() const
{
    return Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", r, g, b, a);
}

bool operator==(Color left, Color right)
{
    const Color d = left - right;
    // The squared distance, so colours less than about 0.00001 apart are equal.
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.9999994e-11f;
}

Color32 Color32::From(Color color)
{
    const auto byte = [](float channel) { return Saturate<quint8>(std::nearbyint(channel * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Hsv Hsv::From(Color color)
{
    const auto [least, value] = std::minmax({color.r, color.g, color.b});
    const float chroma = value - least;
    // Greys and black have no hue, and the divisions below would be by zero.
    if (chroma == 0 || value == 0)
        return {0, 0, value};

    // The largest channel picks the third of the colour circle. Magenta (1, 0, 1) counts as red:
    // (0 - 1) / 1 = -1, which wraps to 5 and gives 5/6.
    const float sixths = value == color.r   ? (color.g - color.b) / chroma
                         : value == color.g ? (color.b - color.r) / chroma + 2
                                            : (color.r - color.g) / chroma + 4;
    return {(sixths < 0 ? sixths + 6 : sixths) / 6, chroma / value, value};
}

Color Hsv::ToColor() const
{
    const auto channel = [this](float offset) {
        // Only the fraction of the hue counts, so -0.25 is 0.75. For hue 0 red gets 5, which takes
        // nothing off v, while green gets 3 and blue 1, which both take off v * s.
        const float sixths = std::fmod(offset + (h - std::floor(h)) * 6, 6.0f);
        return v - v * s * Clamp01(std::min(sixths, 4 - sixths));
    };
    return {channel(5), channel(3), channel(1)};
}

} // namespace ostrel

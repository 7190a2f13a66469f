#pragma once

#include <QColor>
#include <QString>

namespace ostrel {

/// A colour with channels from 0 to 1, not premultiplied. The default is clear black.
struct Color
{
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    explicit Color(const QColor& color) : Color(color.redF(), color.greenF(), color.blueF(), color.alphaF()) {}

    QColor ToQColor() const;
    QString ToString() const;

    /// Colours that no screen could tell apart are equal.
    friend bool operator==(Color left, Color right);
    friend constexpr Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
    friend constexpr Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
    friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
    friend constexpr Color operator*(Color p, float k) { return {p.r * k, p.g * k, p.b * k, p.a * k}; }

    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

/// A colour with one byte for each channel.
struct Color32
{
    /// Clamps each channel and rounds it to the nearest byte.
    static Color32 From(Color color);
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    friend bool operator==(Color32, Color32) = default;

    quint8 r = 0;
    quint8 g = 0;
    quint8 b = 0;
    quint8 a = 0;
};

/// Hue as a fraction of a turn, saturation and value. Unlike `QColor` it neither clamps nor rounds.
struct Hsv
{
    static Hsv From(Color color);
    /// Opaque.
    Color ToColor() const;

    float h = 0;
    float s = 0;
    float v = 0;
};

} // namespace ostrel

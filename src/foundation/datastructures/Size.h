// Library code: no program uses it yet.
#pragma once

#include <QImage>

namespace ostrel {

/// A width and a height in whole units.
struct Size
{
    constexpr Size() = default;
    constexpr Size(int w, int h) : width(w), height(h) {}
    explicit Size(const QImage& texture) : Size(texture.width(), texture.height()) {}

    /// Wraps around beyond 32 bits.
    constexpr int Area() const { return static_cast<int>(qint64{width} * height); }

    friend bool operator==(Size, Size) = default;

    int width = 0;
    int height = 0;
};

} // namespace ostrel

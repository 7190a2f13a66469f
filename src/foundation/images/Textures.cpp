#include "foundation/images/Textures.h"

#include "platform/math/Color.h"
#include "platform/math/Numbers.h"

namespace ostrel::Utils {
namespace {

/// The two neighbouring pixels around a place on one axis, and the second one's share.
struct Neighbours
{
    int first;
    int second;
    float share;
};

/// A new pixel is sampled at its lower left corner; the old pixels' colours lie at their centres.
Neighbours Locate(int pixel, int newLength, int oldLength)
{
    const double place = std::max(static_cast<double>(pixel) * oldLength / newLength - 0.5, 0.0);
    const int first = static_cast<int>(place);
    return {first, std::min(first + 1, oldLength - 1), static_cast<float>(place - first)};
}

Color ToColor(QRgb pixel)
{
    return Color(qRed(pixel), qGreen(pixel), qBlue(pixel), qAlpha(pixel));
}

QRgb ToPixel(Color color)
{
    return qRgba(qRound(color.r), qRound(color.g), qRound(color.b), qRound(color.a));
}

/// Rows count from the bottom here, and from the top in a `QImage`.
QImage Resample(const QImage& tex, QSize size)
{
    if (tex.isNull())
        return tex;

    const QImage source = tex.convertToFormat(QImage::Format_ARGB32);
    const auto sample = [&](int row, Neighbours columns) {
        const auto* line = reinterpret_cast<const QRgb*>(source.scanLine(source.height() - 1 - row));
        return Lerp(ToColor(line[columns.first]), ToColor(line[columns.second]), columns.share);
    };

    QImage result(size.expandedTo({1, 1}), QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        const Neighbours rows = Locate(y, result.height(), source.height());
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(result.height() - 1 - y));
        for (int x = 0; x < result.width(); ++x) {
            const Neighbours columns = Locate(x, result.width(), source.width());
            line[x] = ToPixel(Lerp(sample(rows.first, columns), sample(rows.second, columns), rows.share));
        }
    }
    return result;
}

} // namespace

const QImage& emptyWhiteTexture()
{
    static const QImage texture = [] {
        QImage pixel(1, 1, QImage::Format_ARGB32);
        pixel.fill(Qt::white);
        return pixel;
    }();
    return texture;
}

QImage CreatePyramidTexture(int width, int height, Apex apex)
{
    QImage texture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < texture.height(); ++y) {
        const int aboveBase = apex == Apex::Up ? height - 1 - y : y;
        for (int x = 0; x < width; ++x) {
            const bool isInside = 2 * x > aboveBase && height + width - 2 * x > aboveBase;
            texture.setPixel(x, y, isInside ? qRgba(255, 255, 255, 255) : qRgba(0, 0, 0, 0));
        }
    }
    return texture;
}

QImage DownscaleTex2DByScale(const QImage& tex, float scale)
{
    if (scale > 1)
        return tex;
    const auto scaled = [=](int side) { return TruncateToInt(static_cast<float>(side) * scale); };
    return Resample(tex, {scaled(tex.width()), scaled(tex.height())});
}

QImage DownscaleTex2DWithLimit(const QImage& tex, int maxAxis)
{
    const int longerSide = std::max(tex.width(), tex.height());
    if (tex.isNull() || longerSide < maxAxis)
        return tex;
    // In whole numbers, because a rounded scale could leave the longer side a pixel short.
    const auto scaled = [=](int side) { return static_cast<int>(qint64{side} * maxAxis / longerSide); };
    return Resample(tex, {scaled(tex.width()), scaled(tex.height())});
}

} // namespace ostrel::Utils

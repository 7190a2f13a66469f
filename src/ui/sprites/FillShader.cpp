/*
 * Paints a fill material in software. `Render` reads the textures, colours and keywords, and
 * `FillMask` draws the filled area as an opaque shape. `Cut` then takes the main picture outside
 * that mask and the second one inside it, and the two are added up. Mask and parts share one size,
 * so they match pixel for pixel.
 */
#include "ui/sprites/FillShader.h"

#include "platform/math/Numbers.h"

#include <QPainter>

#include <span>

namespace ostrel::FillShader {
namespace {

QImage ClearImage(QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new `QImage` has undefined content, and the drawing that follows relies on a transparent
    // ground.
    image.fill(Qt::transparent);
    return image;
}

/// Opaque where the fill has reached.
QImage FillMask(const Material& material, QSize pixels)
{
    const qreal amount = Clamp01(material.GetFloat(fill));
    const bool isFlipped = material.IsKeywordEnabled(flip);
    QImage mask = ClearImage(pixels);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // From here on the whole picture is the unit square, whatever its size.
    painter.scale(pixels.width(), pixels.height());

    if (material.IsKeywordEnabled(KeywordOf(FillType::Transparency))) {
        // The whole area is covered evenly, so the mask's alpha is the blend itself.
        painter.setOpacity(isFlipped ? 1 - amount : amount);
        painter.drawRect(0, 0, 1, 1);
    } else if (material.IsKeywordEnabled(KeywordOf(FillType::Radial))) {
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. A quarter
        // turn therefore starts at the top, and a negative sweep runs clockwise: an amount of 0.25
        // gives -1440, from twelve to three o'clock.
        constexpr int fullTurn = 360 * 16;
        const Vector4 offset = material.GetVector(pivot);
        // No corner is further than about 0.71 from the middle, so this radius covers the picture
        // from a shifted pivot too.
        const qreal reach = 1 + std::hypot(offset.x, offset.y);
        // The pivot counts y upwards and the painter downwards, hence the minus.
        painter.translate(0.5 + offset.x, 0.5 - offset.y);
        if (const int sweep = qRound(amount * fullTurn); sweep > 0)
            painter.drawPie(QRectF(-reach, -reach, 2 * reach, 2 * reach), fullTurn / 4, isFlipped ? sweep : -sweep);
    } else if (material.IsKeywordEnabled(KeywordOf(FillType::Vertical))) {
        // An amount of 0.25 starts at 0.75 and so fills the lowest quarter; flipped, it fills the
        // highest.
        painter.drawRect(QRectF(0, isFlipped ? 0 : 1 - amount, 1, amount));
    } else {
        // Horizontal is also what a material without any fill keyword gets.
        painter.drawRect(QRectF(isFlipped ? 1 - amount : 0, 0, amount, 1));
    }
    painter.end();
    return mask;
}

/// The part of a picture that lies inside, or outside, the mask.
QImage Cut(const Sprite& sprite, Color color, const QImage& mask, QPainter::CompositionMode side)
{
    QImage part = ClearImage(mask.size());
    QPainter painter(&part);
    painter.drawPixmap(part.rect(), sprite.Pixmap(part.size(), color.ToQColor()));
    // `DestinationOut` keeps the picture where the mask is clear, `DestinationIn` where it is
    // opaque.
    painter.setCompositionMode(side);
    painter.drawImage(0, 0, mask);
    painter.end();
    return part;
}

void Desaturate(QImage& image)
{
    // Rows of 32-bit pixels have no padding, so the image can be walked as one run. The colours
    // are premultiplied, and a grey, being a weighted mean of them, never exceeds the alpha, so
    // the pixels stay valid.
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), std::size_t(image.width() * image.height())))
        pixel = qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel));
}

} // namespace

QString KeywordOf(FillType type)
{
    return "_FILLMODE_" + NameOf(type).toUpper();
}

bool Exists(const QString& shader)
{
    return shader == forImages || shader == forSprites;
}

QImage Render(const Material& material, QSize pixels, Color tint)
{
    // Nothing can be painted on an image without pixels, so the result is a null image.
    if (pixels.isEmpty())
        return {};
    const Sprite from = material.GetTexture(mainTexture);
    const Sprite to = material.IsKeywordEnabled(useSecondTexture) ? material.GetTexture(secondTexture) : from;
    const QImage mask = FillMask(material, pixels);

    // The two parts are added, so that neither a seam nor a cross-fade lets the background through.
    QImage picture = Cut(from, material.GetColor(fromColor) * tint, mask, QPainter::CompositionMode_DestinationOut);
    QPainter painter(&picture);
    // Where the mask's alpha is 0.3, the first part keeps 0.7 of its picture and the second 0.3.
    // Their sum is fully opaque where both pictures are, while painting one over the other would
    // give 0.79.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.drawImage(0, 0, Cut(to, material.GetColor(toColor) * tint, mask, QPainter::CompositionMode_DestinationIn));
    painter.end();

    // Comes last, so that both colours and the tint turn grey as well.
    if (material.IsKeywordEnabled(grayscale))
        Desaturate(picture);
    return picture;
}

} // namespace ostrel::FillShader

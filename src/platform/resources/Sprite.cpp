#include "platform/resources/Sprite.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QThreadPool>

#include <future>
#include <span>

namespace ostrel {
namespace {

constexpr QImage::Format paintFormat = QImage::Format_ARGB32_Premultiplied;

void Multiply(QImage& image, const QColor& tint)
{
    const QRgb factor = qPremultiply(tint.rgba());
    for (int y = 0; y < image.height(); ++y)
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width()))
            pixel = qRgba(qRed(pixel) * qRed(factor) / 255, qGreen(pixel) * qGreen(factor) / 255,
                          qBlue(pixel) * qBlue(factor) / 255, qAlpha(pixel) * qAlpha(factor) / 255);
}

/// Qt shares each fill of more than a few dozen lines out among its pool's threads, unless it is painting on one of
/// them already. For the many small shapes of a drawing, all that waking and waiting costs more than the painting.
void PaintUndivided(const std::function<void()>& paint)
{
    const auto task = std::make_shared<std::packaged_task<void()>>(paint);
    const std::future<void> painted = task->get_future();
    if (!QThreadPool::globalInstance()->tryStart([task] { (*task)(); }))
        (*task)();
    painted.wait();
}

} // namespace

class Sprite::Picture
{
public:
    explicit Picture(QImage texture) : texture(std::move(texture)) {}
    explicit Picture(QString file) : file(std::move(file)) {}

    QSize Size()
    {
        if (!size)
            size = IsDrawing() ? Drawing().defaultSize() : Texture().size();
        return *size;
    }

    const QImage& Texture()
    {
        if (texture.isNull())
            texture = IsDrawing() ? Render(Size()) : QImage(file);
        return texture;
    }

    QImage Render(QSize pixels)
    {
        if (!IsDrawing())
            return Texture().convertedTo(paintFormat).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

        QImage image(pixels, paintFormat);
        image.fill(Qt::transparent);
        const auto paint = [&image, &renderer = Drawing()] {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            renderer.render(&painter);
        };
        constexpr int tallestUndivided = 32;
        if (pixels.height() > tallestUndivided)
            PaintUndivided(paint);
        else
            paint();
        // The pixels are cached, and the parsed drawing takes more memory than they do.
        drawing.reset();
        return image;
    }

    void Draw(QPainter& painter, const QRectF& target)
    {
        if (IsDrawing())
            Drawing().render(&painter, target);
        else
            painter.drawImage(target, Texture());
    }

    bool IsWhiteGlyph()
    {
        if (!isWhiteGlyph) {
            const QImage sample = Render({16, 16});
            const std::span pixels(reinterpret_cast<const QRgb*>(sample.constBits()),
                                   sample.sizeInBytes() / sizeof(QRgb));
            isWhiteGlyph = std::ranges::all_of(pixels, [](QRgb p) {
                return std::min({qRed(p), qGreen(p), qBlue(p)}) >= qAlpha(p) - 2;
            });
        }
        return *isWhiteGlyph;
    }

    /// Unlike the address, it is never used again for another picture.
    const quint64 serial = nextSerial++;

private:
    static inline std::atomic<quint64> nextSerial = 0;

    bool IsDrawing() const { return file.endsWith(".svg"); }

    QSvgRenderer& Drawing()
    {
        if (!drawing)
            drawing = std::make_unique<QSvgRenderer>(file);
        return *drawing;
    }

    QString file;
    QImage texture;
    std::optional<QSize> size;
    std::optional<bool> isWhiteGlyph;
    std::unique_ptr<QSvgRenderer> drawing;
};

Sprite::Sprite(const QImage& texture, QString name)
    : picture(texture.isNull() ? nullptr : std::make_shared<Picture>(texture)), name(std::move(name))
{}

Sprite Sprite::FromBuiltInFile(const QString& file, QString name)
{
    Sprite sprite;
    sprite.picture = std::make_shared<Picture>(file);
    sprite.name = std::move(name);
    return sprite;
}

QSize Sprite::Size() const
{
    return picture ? picture->Size() : QSize(0, 0);
}

QImage Sprite::Texture() const
{
    return picture ? picture->Texture() : QImage();
}

void Sprite::Draw(QPainter& painter, const QRectF& target) const
{
    if (picture)
        picture->Draw(painter, target);
}

bool Sprite::IsWhiteGlyph() const
{
    return picture && picture->IsWhiteGlyph();
}

QPixmap Sprite::Pixmap(QSize pixels, const QColor& tint) const
{
    if (!picture || pixels.isEmpty())
        return {};

    const QString key =
        QString::asprintf("sprite %llu %dx%d %x", picture->serial, pixels.width(), pixels.height(), tint.rgba());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    QImage image = picture->Render(pixels);
    if (tint != Qt::white)
        Multiply(image, tint);
    pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace ostrel

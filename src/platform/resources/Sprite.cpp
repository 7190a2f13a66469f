#include "platform/resources/Sprite.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QThreadPool>

#include <future>
#include <set>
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

QImage Stretch(const QImage& texture, QSize pixels)
{
    return texture.convertedTo(paintFormat).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void PaintDrawing(QImage& image, QSvgRenderer& renderer)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter);
}

QString PixmapKey(quint64 serial, QSize pixels, const QColor& tint)
{
    return QString::asprintf("sprite %llu %dx%d %x", serial, pixels.width(), pixels.height(), tint.rgba());
}

/// The pictures that a worker is drawing ahead, so that none is drawn twice at once. Main thread only.
std::set<QString> drawingAhead;

} // namespace

/// What a worker has made of a picture: its pixels, and them drawn at a size.
struct Ahead
{
    QImage decoded;
    QImage drawn;
};

class Sprite::Picture
{
public:
    explicit Picture(QImage texture) : texture(std::move(texture)) {}
    explicit Picture(QString file) : file(std::move(file)) {}

    QSize Size()
    {
        // The header tells the size of a file's picture, without decoding its pixels.
        if (!size && !IsDrawing() && texture.isNull())
            if (const QSize header = QImageReader(file).size(); header.isValid())
                size = header;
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
            return Stretch(Texture(), pixels);

        QImage image(pixels, paintFormat);
        image.fill(Qt::transparent);
        const auto paint = [&image, &renderer = Drawing()] { PaintDrawing(image, renderer); };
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

    /// What a worker calls to decode the picture and to draw it at a size, if one is given; it shares nothing with
    /// the main thread's copy.
    std::function<Ahead()> RendererOnWorker(QSize pixels) const
    {
        if (IsDrawing())
            return [file = file, pixels] {
                QImage image(pixels, paintFormat);
                image.fill(Qt::transparent);
                QSvgRenderer renderer(file);
                PaintDrawing(image, renderer);
                return Ahead{{}, image};
            };
        return [file = file, decoded = texture, pixels]() mutable {
            if (decoded.isNull())
                decoded = QImage(file);
            return Ahead{decoded, pixels.isEmpty() ? QImage() : Stretch(decoded, pixels)};
        };
    }

    /// Takes the pixels that a worker has decoded.
    void Keep(QImage decoded)
    {
        if (texture.isNull())
            texture = std::move(decoded);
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

    const QString key = PixmapKey(picture->serial, pixels, tint);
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

void Sprite::DrawAhead(QSize pixels) const
{
    if (!picture)
        return;
    const QString key = PixmapKey(picture->serial, pixels, Qt::white);
    QPixmap drawn;
    if ((!pixels.isEmpty() && QPixmapCache::find(key, &drawn)) || !drawingAhead.insert(key).second)
        return;

    const std::weak_ptr<Picture> receiver = picture;
    QThreadPool::globalInstance()->start([key, receiver, render = picture->RendererOnWorker(pixels)] {
        Ahead made = render();
        QCoreApplication* const application = QCoreApplication::instance();
        if (!application)
            return;
        QMetaObject::invokeMethod(application, [key, receiver, made = std::move(made)]() mutable {
            drawingAhead.erase(key);
            if (const std::shared_ptr<Picture> picture = receiver.lock(); picture && !made.decoded.isNull())
                picture->Keep(std::move(made.decoded));
            if (!made.drawn.isNull())
                QPixmapCache::insert(key, QPixmap::fromImage(std::move(made.drawn)));
        });
    });
}

} // namespace ostrel

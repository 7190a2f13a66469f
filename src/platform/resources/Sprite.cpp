#include "platform/resources/Sprite.h"

#include "platform/system/HandOver.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QThreadPool>

#include <future>
#include <map>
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
    if (!HandOver::TryStart(*QThreadPool::globalInstance(), [task] { (*task)(); }))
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

/// What a worker has made of a picture: its pixels, them drawn at a size, and the picture's own size.
struct Ahead
{
    QImage decoded;
    QImage drawn;
    QSize size;
};

struct InFlight
{
    std::shared_future<Ahead> made;
    std::function<void(QImage decoded, QSize size)> keep;
};

/// The pictures that workers are drawing ahead, by the key of what they draw. Main thread only.
std::map<QString, InFlight> drawingAhead;

/// Not Qt's shared pool: a picture drawn on one of its threads is scaled on that thread alone, where from any other
/// thread Qt shares the scaling out among the shared pool.
QThreadPool& AheadPool()
{
    static auto& pool = *new QThreadPool;
    return pool;
}

/// Takes over what a worker has drawn, waiting for it if it is still under way.
void Adopt(const QString& key)
{
    const auto found = drawingAhead.find(key);
    if (found == drawingAhead.end())
        return;
    const InFlight flight = std::move(found->second);
    drawingAhead.erase(found);
    Ahead made = flight.made.get();
    flight.keep(std::move(made.decoded), made.size);
    if (!made.drawn.isNull())
        QPixmapCache::insert(key, QPixmap::fromImage(std::move(made.drawn)));
}

} // namespace

class Sprite::Picture
{
public:
    explicit Picture(QImage texture) : texture(std::move(texture)) {}
    explicit Picture(QString file, const std::optional<Facts>& facts) : file(std::move(file))
    {
        if (facts) {
            size = facts->size;
            isWhiteGlyph = facts->isWhiteGlyph;
        }
    }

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
        // The pixels are cached, and the parsed drawing takes more memory than they do; its size is kept, so that
        // laying the picture out does not parse it again.
        if (!size)
            size = drawing->defaultSize();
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
                return Ahead{{}, image, renderer.defaultSize()};
            };
        return [file = file, decoded = texture, pixels]() mutable {
            if (decoded.isNull())
                decoded = QImage(file);
            return Ahead{decoded, pixels.isEmpty() ? QImage() : Stretch(decoded, pixels), decoded.size()};
        };
    }

    std::function<void(QPainter&, const QRectF&)> DrawingOnWorker() const
    {
        if (IsDrawing())
            return
                [file = file](QPainter& painter, const QRectF& target) { QSvgRenderer(file).render(&painter, target); };
        return [file = file, decoded = texture](QPainter& painter, const QRectF& target) {
            painter.drawImage(target, decoded.isNull() ? QImage(file) : decoded);
        };
    }

    /// Takes what a worker has learnt of the picture: its pixels, if it decoded them, and its size.
    void Keep(QImage decoded, QSize ownSize)
    {
        if (texture.isNull())
            texture = std::move(decoded);
        if (!size && ownSize.isValid())
            size = ownSize;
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

Sprite Sprite::FromBuiltInFile(const QString& file, QString name, std::optional<Facts> facts)
{
    Sprite sprite;
    sprite.picture = std::make_shared<Picture>(file, facts);
    sprite.name = std::move(name);
    return sprite;
}

QSize Sprite::Size() const
{
    return picture ? picture->Size() : QSize(0, 0);
}

QImage Sprite::Texture() const
{
    if (!picture)
        return {};
    Adopt(PixmapKey(picture->serial, {}, Qt::white));
    return picture->Texture();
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
    // What a worker is drawing or decoding is waited for, rather than done twice.
    Adopt(key);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    // A tinted picture is the white one multiplied, which may have been drawn ahead.
    const QString whiteKey = PixmapKey(picture->serial, pixels, Qt::white);
    Adopt(whiteKey);
    QPixmap white;
    QImage image;
    if (tint != Qt::white && QPixmapCache::find(whiteKey, &white)) {
        image = white.toImage().convertedTo(paintFormat);
    } else {
        Adopt(PixmapKey(picture->serial, {}, Qt::white));
        image = picture->Render(pixels);
    }
    if (tint != Qt::white)
        Multiply(image, tint);
    pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

std::function<void(QPainter&, const QRectF&)> Sprite::DrawingForWorker() const
{
    if (!picture)
        return [](QPainter&, const QRectF&) {};
    return picture->DrawingOnWorker();
}

void Sprite::AwaitDrawingAhead()
{
    AheadPool().waitForDone();
    for (auto flight = drawingAhead.begin(); flight != drawingAhead.end(); flight = drawingAhead.begin())
        Adopt(QString(flight->first));
}

void Sprite::DrawAhead(QSize pixels) const
{
    if (!picture)
        return;
    const QString key = PixmapKey(picture->serial, pixels, Qt::white);
    QPixmap drawn;
    if (drawingAhead.contains(key) || (!pixels.isEmpty() && QPixmapCache::find(key, &drawn)))
        return;

    const auto task = std::make_shared<std::packaged_task<Ahead()>>(picture->RendererOnWorker(pixels));
    const auto keep = [receiver = std::weak_ptr<Picture>(picture)](QImage decoded, QSize size) {
        if (const std::shared_ptr<Picture> picture = receiver.lock())
            picture->Keep(std::move(decoded), size);
    };
    drawingAhead.emplace(key, InFlight{task->get_future().share(), keep});
    HandOver::Start(AheadPool(), [key, task] {
        (*task)();
        if (QCoreApplication* const application = QCoreApplication::instance())
            HandOver::Post(*application, [key] { Adopt(key); });
    });
}

} // namespace ostrel

#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace ostrel {

/// A named picture, or nothing. Copies are cheap and share the picture, which is decoded when it is first needed.
/// It belongs to the main thread; workers hand over a `QImage`.
class Sprite
{
public:
    Sprite() = default;
    /// A null texture makes an absent sprite.
    explicit Sprite(const QImage& texture, QString name = {});
    /// What the build has found out about a picture that ships with the program, so that nothing needs to read it to
    /// answer `Size` and `IsWhiteGlyph`.
    struct Facts
    {
        QSize size;
        bool isWhiteGlyph = false;
    };

    /// An SVG, PNG or JPEG file that ships with the program. Files from outside go through `ImageLoader`.
    static Sprite FromBuiltInFile(const QString& file, QString name, std::optional<Facts> facts = std::nullopt);

    explicit operator bool() const { return picture != nullptr; }
    friend bool operator==(const Sprite& left, const Sprite& right) { return left.picture == right.picture; }

    const QString& Name() const { return name; }
    void SetName(QString value) { name = std::move(value); }

    /// The picture's own size in pixels.
    QSize Size() const;
    /// The pixels at that size.
    QImage Texture() const;
    /// The picture stretched to a size in device pixels, each colour multiplied by the tint. Drawings stay sharp at
    /// any size. Results are cached, so this may be called while painting.
    QPixmap Pixmap(QSize pixels, const QColor& tint = Qt::white) const;
    /// Decodes the picture on a worker and, given a size in device pixels, stretches it to that size, so that `Pixmap`
    /// at that size and in white finds it drawn, and any other size is drawn without decoding. For a large picture
    /// that is soon to be shown.
    void DrawAhead(QSize pixels = {}) const;
    /// What a worker may call to do what `Draw` does; it shares nothing with the main thread's copy of the picture.
    std::function<void(QPainter&, const QRectF&)> DrawingForWorker() const;
    /// Blocks until every picture that is being drawn ahead is drawn and taken over.
    static void AwaitDrawingAhead();
    /// Stretches the picture over a rectangle, without keeping any pixels. For what is large and drawn once.
    void Draw(QPainter& painter, const QRectF& target) const;
    /// Whether the picture is nothing but white, so that a tint alone decides its colour.
    bool IsWhiteGlyph() const;

private:
    class Picture;

    std::shared_ptr<Picture> picture;
    QString name;
};

} // namespace ostrel

#include "foundation/images/ImageDecoder.h"

#include "foundation/localisation/Locale.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace ostrel::ImageDecoder {
namespace {

// Qt's own limit, meant for readers without limits of their own, would refuse the 16-bit pictures allowed here.
[[maybe_unused]] const bool allocationLimitSet = [] {
    QImageReader::setAllocationLimit(static_cast<int>(maxDecodedBytes / (1024 * 1024)));
    return true;
}();

/// A JPEG decoder can skip to an eighth of each side.
constexpr qint64 jpegShrink = 8 * 8;

Error Unreadable()
{
    return Error(Locale::Text("The file is not a readable PNG or JPEG image."));
}

Error TooLarge()
{
    return Error(Locale::Text("The image is too large."));
}

/// Named here, so that no other decoder ever looks at the bytes.
const char* FormatOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG"))
        return "png";
    return bytes.startsWith("\xFF\xD8") ? "jpeg" : nullptr;
}

/// In whole numbers, as the stored pictures are scaled.
QSize Fitted(QSize size, int longestSide)
{
    const int longerSide = std::max(size.width(), size.height());
    const auto scaled = [=](int side) { return static_cast<int>(qint64{side} * longestSide / longerSide); };
    return QSize(scaled(size.width()), scaled(size.height())).expandedTo({1, 1});
}

qint64 BytesPerPixel(const QImageReader& reader)
{
    const int bits = QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
    return bits > 32 ? bits / 8 : 4;
}

/// A picture read whole must fit the pixel limit; one that is scaled down need only be decoded.
bool HasRoom(const QImageReader& reader, bool isJpeg, bool shrinks)
{
    const qint64 pixels = qint64{reader.size().width()} * reader.size().height();
    if (!shrinks)
        return pixels <= maxPixels;
    return isJpeg ? pixels <= maxPixels * jpegShrink : pixels * BytesPerPixel(reader) <= maxDecodedBytes;
}

} // namespace

ErrorOr<QImage> Decode(const QByteArray& bytes, std::optional<int> longestSide)
{
    const char* format = FormatOf(bytes);
    if (!format)
        return Unreadable();
    if (bytes.size() > maxFileBytes)
        return TooLarge();

    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);

    const QSize size = reader.size();
    if (size.isEmpty())
        return Unreadable();
    const bool isJpeg = qstrcmp(format, "jpeg") == 0;
    const bool shrinks = longestSide && *longestSide > 0 && std::max(size.width(), size.height()) > *longestSide;
    if (std::max(size.width(), size.height()) > maxSide || !HasRoom(reader, isJpeg, shrinks))
        return TooLarge();

    if (shrinks && isJpeg)
        reader.setScaledSize(Fitted(size, *longestSide));
    QImage image = reader.read();
    if (image.isNull())
        return Unreadable();
    if (!shrinks || std::max(image.width(), image.height()) <= *longestSide)
        return image;
    // Qt scales a picture that has a colour table without smoothing it, which can mix its colours up.
    if (image.depth() < 32)
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return image.scaled(Fitted(image.size(), *longestSide), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

ErrorOr<QImage> DecodeFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return Unreadable();
    if (file.size() > maxFileBytes)
        return TooLarge();
    return Decode(file.readAll());
}

} // namespace ostrel::ImageDecoder

#include "foundation/images/ImageDecoder.h"

#include "foundation/localisation/Locale.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace ostrel::ImageDecoder {
namespace {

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

} // namespace

ErrorOr<QImage> Decode(const QByteArray& bytes)
{
    const char* format = FormatOf(bytes);
    if (!format)
        return Unreadable();

    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);

    const QSize size = reader.size();
    if (size.isEmpty())
        return Unreadable();
    if (std::max(size.width(), size.height()) > maxSide || qint64{size.width()} * size.height() > maxPixels)
        return TooLarge();

    QImage image = reader.read();
    if (image.isNull())
        return Unreadable();
    return image;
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

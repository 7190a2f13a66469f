#include "platform/resources/Sprite.h"

#include "support/Files.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ostrel {
namespace {

/// A picture file of one colour.
QByteArray Encoded(QSize size, const QColor& color, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

TEST(Sprite, TakesThePictureSizeFromTheFileHeaderAlone)
{
    const QTemporaryDir root;
    // Each file ends soon after its header, with pixels that no decoder could read: only the header gives the size.
    const std::vector<std::pair<const char*, QByteArray>> headerEnds{{"png", "IDAT"}, {"jpg", "\xff\xda"}};
    for (const auto& [format, pixelsStart] : headerEnds) {
        SCOPED_TRACE(format);
        QByteArray bytes = Encoded({48, 20}, Qt::darkGreen, format);
        bytes.truncate(bytes.indexOf(pixelsStart) + 16);
        const QString path = root.filePath(QString("map.%1").arg(format));
        WriteFile(path, bytes);

        EXPECT_EQ(Sprite::FromBuiltInFile(path, "map").Size(), QSize(48, 20));
    }
}

TEST(Sprite, FindsWhatWasDrawnAheadWithoutReadingTheFileAgain)
{
    const QTemporaryDir root;
    const QString path = root.filePath("minimap.png");
    WriteFile(path, Encoded({96, 48}, Qt::red, "png"));
    const Sprite sprite = Sprite::FromBuiltInFile(path, "minimap");

    sprite.DrawAhead({40, 20});
    Sprite::AwaitDrawingAhead();
    // Had the picture been left to the main thread, it would now read a file that is gone.
    ASSERT_TRUE(QFile::remove(path));

    const QImage drawn = sprite.Pixmap({40, 20}).toImage();
    EXPECT_EQ(drawn.size(), QSize(40, 20));
    EXPECT_EQ(drawn.pixelColor(20, 10), QColor(Qt::red));
}

} // namespace
} // namespace ostrel

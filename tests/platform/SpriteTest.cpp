/*
 * Checks how a sprite made from a file learns its size and gets its pixels. Several tests make
 * reading impossible, by cutting the file short, naming one that does not exist or deleting it, so
 * that a right answer can only come from the header, the given facts or earlier drawing. The last
 * test compares drawing on another thread with drawing on the main one.
 */
#include "platform/resources/Sprite.h"

#include "support/Files.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>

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
        // Keeps the marker and a few bytes after it. Without a marker indexOf would give -1 and
        // leave 15 bytes, too few to hold the size, so the test could not pass by mistake.
        bytes.truncate(bytes.indexOf(pixelsStart) + 16);
        const QString path = root.filePath(QString("map.%1").arg(format));
        WriteFile(path, bytes);

        EXPECT_EQ(Sprite::FromBuiltInFile(path, "map").Size(), QSize(48, 20));
    }
}

TEST(Sprite, TakesWhatTheBuildFoundOutWithoutReadingTheFile)
{
    const Sprite::Facts facts{.size = {24, 20}, .isWhiteGlyph = true};
    const Sprite sprite = Sprite::FromBuiltInFile(":/nowhere/icon.svg", "icon", facts);
    EXPECT_EQ(sprite.Size(), facts.size);
    EXPECT_TRUE(sprite.IsWhiteGlyph());
}

TEST(Sprite, FindsWhatWasDrawnAheadWithoutReadingTheFileAgain)
{
    const QTemporaryDir root;
    WriteFile(root.filePath("minimap.png"), Encoded({96, 48}, Qt::red, "png"));
    // Same size and colour as the PNG, so one set of expectations serves both pixels and vectors.
    WriteFile(root.filePath("minimap.svg"),
              R"(<svg viewBox="0 0 2 1" width="96" height="48"><rect width="2" height="1" fill="#f00"/></svg>)");
    for (const char* file : {"minimap.png", "minimap.svg"}) {
        SCOPED_TRACE(file);
        const Sprite sprite = Sprite::FromBuiltInFile(root.filePath(file), "minimap");

        sprite.DrawAhead({40, 20});
        // Must come before the file is removed, or a drawing still under way could find it gone.
        Sprite::AwaitDrawingAhead();
        // Had the picture been left to the main thread, it would now read a file that is gone.
        ASSERT_TRUE(QFile::remove(root.filePath(file)));

        EXPECT_EQ(sprite.Size(), QSize(96, 48));
        const QImage drawn = sprite.Pixmap({40, 20}).toImage();
        EXPECT_EQ(drawn.size(), QSize(40, 20));
        EXPECT_EQ(drawn.pixelColor(20, 10), QColor(Qt::red));
    }
}

TEST(Sprite, DrawsOnAWorkerAsOnTheMainThread)
{
    const QTemporaryDir root;
    WriteFile(root.filePath("half.svg"),
              R"(<svg viewBox="0 0 2 1" width="20" height="10"><rect width="1" height="1" fill="#3a6"/></svg>)");
    WriteFile(root.filePath("block.png"), Encoded({30, 10}, QColor(200, 40, 90), "png"));
    for (const char* file : {"half.svg", "block.png"}) {
        SCOPED_TRACE(file);
        const Sprite sprite = Sprite::FromBuiltInFile(root.filePath(file), file);
        // Both threads draw through this, on equal canvases and into the same target. The target
        // is 2:1 like the SVG, while the PNG is 3:1, so the two must also agree on how to fit a
        // picture of another shape.
        const auto drawn = [](const std::function<void(QPainter&, const QRectF&)>& draw) {
            QImage canvas(64, 40, QImage::Format_RGB32);
            canvas.fill(Qt::black);
            QPainter painter(&canvas);
            draw(painter, {4, 6, 50, 25});
            return canvas;
        };
        // Taken on the main thread; the worker only calls the result.
        const auto onWorker = sprite.DrawingForWorker();
        QImage byWorker;
        std::thread([&] { byWorker = drawn(onWorker); }).join();
        EXPECT_EQ(byWorker, drawn([&](QPainter& painter, const QRectF& target) { sprite.Draw(painter, target); }));
        // Two canvases left black would also be equal. This point lies in the left half of the
        // target, which the SVG's rectangle covers.
        EXPECT_NE(byWorker.pixelColor(10, 15), QColor(Qt::black));
    }
}

} // namespace
} // namespace ostrel

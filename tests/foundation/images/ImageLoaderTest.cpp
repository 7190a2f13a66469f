/*
 * Checks the way from a reference to a sprite: a search in the given folder, then among the
 * mounted resources, and decoding within limits of size and format. The fixture lays out real
 * files in a temporary folder, where a picture's width tells which of them was loaded. The decoder
 * is tested on encoded bytes in memory.
 */
#include "foundation/images/ImageLoader.h"

#include "foundation/images/ImageDecoder.h"
#include "foundation/images/ResourcesCache.h"
#include "platform/resources/Resources.h"
#include "support/ConsoleCapture.h"
#include "support/Files.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace ostrel {
namespace {

QByteArray Picture(int width, const char* format = "png", int height = 1)
{
    // One bit a pixel keeps even the 6000 by 6000 picture small in memory.
    QImage image(width, height, QImage::Format_Mono);
    image.fill(0);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

/// Each picture is known by its width.
class ImageLoaderTest : public testing::Test
{
protected:
    ImageLoaderTest()
    {
        WriteFile(folder.filePath("built-in/marks/flag.png"), Picture(1));
        WriteFile(folder.filePath("built-in/fallback.png"), Picture(2));
        WriteFile(folder.filePath("images/photo.png"), Picture(3));
        WriteFile(folder.filePath("images/photo.jpeg"), Picture(4, "jpeg"));
        // Shares its name with a built-in picture but cannot be decoded, so a load has to fall
        // through to the built-in one.
        WriteFile(folder.filePath("images/fallback.png"), "no picture");
        // Lies beside the images folder, so that references leading out of it have something real
        // to hit.
        WriteFile(folder.filePath("private.png"), Picture(5));
        Resources::Mount(folder.filePath("built-in"));
    }

    QTemporaryDir folder;
    const QString root = folder.filePath("images");
    ConsoleCapture console;
};

TEST_F(ImageLoaderTest, FindsFilesAndBuiltInPictures)
{
    // Width 0 stands for an empty sprite. Without an extension png comes before jpeg, so photo
    // gives 3. An absolute path works when no directory is given, but not when it lies outside a
    // given one.
    const std::tuple<QString, QString, int> cases[] = {
        {"marks/flag", "", 1}, {"old/marks/flag", root, 1}, {"fallback.png", root, 2},
        {"photo", root, 3},    {"photo.jpeg", root, 4},     {folder.filePath("private"), "", 5},
        {"missing", root, 0},  {"../private.png", root, 0}, {folder.filePath("private.png"), root, 0},
    };
    for (const auto& [reference, directory, width] : cases) {
        const Sprite sprite = ImageLoader::Load(reference, directory);
        EXPECT_EQ(sprite.Size().width(), width) << reference.toStdString();
        EXPECT_EQ(sprite.Name(), width > 0 ? reference : "");
    }
    EXPECT_EQ(console.Count("Error reading image data from"), 1);
}

TEST_F(ImageLoaderTest, KeepsTheCachedSpriteOfTheSameName)
{
    const Sprite cached = ImageLoader::Load("photo", root);
    EXPECT_EQ(ImageLoader::Load("photo", root, cached), cached);
    // It is the same file, but the reference differs from the cached sprite's name, so a new
    // sprite is made.
    EXPECT_NE(ImageLoader::Load("photo.png", root, cached), cached);
}

TEST_F(ImageLoaderTest, TheResourcesCacheRemembersAMiss)
{
    EXPECT_EQ(ResourcesCache::Load<QImage>("fallback").value().width(), 2);
    EXPECT_FALSE(ResourcesCache::Load<Sprite>("photo"));
    Resources::Mount(root);
    // The newly mounted folder does hold a photo, but the earlier miss is kept.
    EXPECT_FALSE(ResourcesCache::Load<Sprite>("photo"));
    EXPECT_FALSE(ResourcesCache::Load<int>("photo"));
    EXPECT_EQ(console.Count("No cache exsists for type int"), 1);
}

TEST(ImageDecoder, RefusesOversizedDamagedAndForeignPictures)
{
    // The second picture has shorter sides than the 8064 accepted further down; it is refused for
    // its 36 million pixels, as no smaller size is asked for.
    for (const QByteArray& bytes : {Picture(ImageDecoder::maxSide + 1), Picture(6000, "png", 6000)})
        EXPECT_EQ(ImageDecoder::Decode(bytes).GetLocalisedError(), "The image is too large.");
    // A PNG ends in a 12-byte chunk, so cutting 25 bytes also reaches what comes before it.
    for (const QByteArray& bytes : {QByteArray(), Picture(9).chopped(25), Picture(9, "bmp"), QByteArray("<svg/>")})
        EXPECT_TRUE(ImageDecoder::Decode(bytes).HasError());
}

TEST(ImageDecoder, ReadsPicturesAsLargeAsCamerasTakeThemAtTheSizeAskedFor)
{
    const auto encoded = [](QSize size, QImage::Format format, const char* type) {
        QImage image(size, format);
        image.fill(Qt::darkCyan);
        QBuffer buffer;
        image.save(&buffer, type);
        return buffer.data();
    };
    // Beyond what a 16-bit picture may take by default.
    const QByteArray deep = encoded({4200, 4000}, QImage::Format_RGBX64, "png");
    // 4200 * 4000 pixels of 8 bytes come to 134,400,000 bytes. The shorter side is rounded down,
    // 100 * 200 / 300 = 66, and a picture that is already small enough is not enlarged.
    const std::tuple<QByteArray, std::optional<int>, QSize> cases[] = {
        {encoded({8064, 6048}, QImage::Format_Grayscale8, "jpeg"), 200, {200, 150}},
        {deep, 200, {200, 190}},
        {deep, std::nullopt, {4200, 4000}},
        {encoded({300, 100}, QImage::Format_RGB32, "jpeg"), 200, {200, 66}},
        {encoded({150, 100}, QImage::Format_RGB32, "png"), 200, {150, 100}},
    };
    for (const auto& [bytes, longestSide, size] : cases) {
        const ErrorOr<QImage> image = ImageDecoder::Decode(bytes, longestSide);
        ASSERT_FALSE(image.HasError()) << image.GetLocalisedError().toStdString();
        EXPECT_EQ(image.GetValue().size(), size);
    }
    // A picture of few colours comes as a table of them.
    QImage flat(300, 300, QImage::Format_Mono);
    flat.setColorTable({qRgb(200, 30, 40), qRgb(255, 255, 255)});
    // The pixels hold index 0, so the result is right only if the colour table is applied.
    flat.fill(0);
    QBuffer table;
    flat.save(&table, "png");
    EXPECT_EQ(ImageDecoder::Decode(table.data(), 128).GetValue().pixelColor(64, 64), QColor(200, 30, 40));

    const QByteArray tooMany = encoded({ImageDecoder::maxSide + 1, 1}, QImage::Format_Mono, "png");
    EXPECT_EQ(ImageDecoder::Decode(tooMany, 200).GetLocalisedError(), "The image is too large.");
}

} // namespace
} // namespace ostrel

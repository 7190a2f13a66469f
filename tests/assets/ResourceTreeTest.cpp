/*
 * Compares the resource index in R with the files built in under ":/resources", and checks that
 * pictures draw, that none repeats among the folders the picker offers, and that tables and JSON
 * files parse. Small helpers join the paths of several index folders and turn a picture into a 48
 * by 48 thumbnail, whose pixels the picture tests then compare.
 */
#include "R.h"
#include "foundation/csv/CSVContainer.h"
#include "platform/resources/Resources.h"

#include <QDirIterator>
#include <QJsonDocument>

namespace ostrel {
namespace {

using testing::ElementsAre;

// The fold appends the folders in the order of the template arguments and keeps each folder's own
// order. Nested folders have to be named separately.
template <class... Folders>
QStringList PathsIn()
{
    QStringList paths;
    (std::ranges::copy(Folders::array_representation, std::back_inserter(paths)), ...);
    return paths;
}

QStringList Pictures()
{
    QStringList paths;
    // Files that do not load as a sprite, such as tables, are dropped here.
    for (const QLatin1String folder : R::folder_array_representation)
        std::ranges::copy_if(Resources::List(folder), std::back_inserter(paths),
                             [](const QString& path) { return bool(Resources::LoadSprite(path)); });
    return paths;
}

QImage Thumbnail(const QString& path)
{
    // The fixed format gives every pixel exactly one 32-bit value, which PixelsOf relies on.
    return Resources::LoadSprite(path).Pixmap({48, 48}).toImage().convertedTo(QImage::Format_ARGB32);
}

// The span points into the image, which must therefore outlive it. Rows of 32-bit pixels have no
// padding, so width times height covers them all.
std::span<const QRgb> PixelsOf(const QImage& image)
{
    return {reinterpret_cast<const QRgb*>(image.constBits()), size_t(image.width() * image.height())};
}

TEST(ResourceTree, TheIndexNamesEveryResourceAndNothingElse)
{
    const QStringList paths = PathsIn<R, R::audio, R::backgrounds, R::categoryicons, R::difficulty, R::events, R::flags,
                                      R::generated, R::governors, R::hexpreviews, R::icons, R::maps, R::maps::data,
                                      R::popups, R::scenarios, R::scenarios::Test_Event, R::techicons, R::techoverlays,
                                      R::zoneicons, R::_foundation, R::_foundation::audio>();
    // A missing resource becomes an empty one here, so both fail alike.
    for (const QString& path : paths)
        EXPECT_FALSE(Resources::LoadBytes(path).value_or("").isEmpty()) << path.toStdString();

    int fileCount = 0;
    for (QDirIterator files(":/resources", QDir::Files, QDirIterator::Subdirectories); files.hasNext(); files.next())
        ++fileCount;
    // Every listed name was found above, so with no name listed twice, equal counts mean that no
    // file is left out.
    EXPECT_EQ(paths.size(), fileCount);
}

TEST(ResourceTree, TheIndexSpellsAndOrdersItsEntries)
{
    EXPECT_THAT(R::folder_array_representation,
                ElementsAre("audio", "backgrounds", "categoryicons", "difficulty", "events", "flags", "generated",
                            "governors", "hexpreviews", "icons", "maps", "popups", "scenarios", "techicons",
                            "techoverlays", "zoneicons"));
    EXPECT_THAT(R::maps::folder_array_representation, ElementsAre("maps/data"));
    // A space cannot stand in an identifier and becomes an underscore, while the path keeps it.
    EXPECT_EQ(R::scenarios::folder_Test_Event, "scenarios/Test Event");
    EXPECT_EQ(R::hexpreviews::hex_blue_on3d_1, "hexpreviews/hex_blue_on3d 1");
    // The plain name is a C++ keyword, hence the underscore at its end.
    EXPECT_EQ(R::icons::delete_, "icons/delete");
    EXPECT_EQ(R::_foundation::audio::MasterMixer, "MasterMixer");

    const QStringList zoneIcons = PathsIn<R::zoneicons>();
    // Stops the test here on a wrong count, because first(2) and last() need entries to be there.
    ASSERT_EQ(zoneIcons.size(), 27);
    EXPECT_THAT(zoneIcons.first(2), ElementsAre("zoneicons/blockade", "zoneicons/cave_token"));
    EXPECT_EQ(zoneIcons.last(), "zoneicons/vip_icon");
}

TEST(ResourceTree, EveryPictureDrawsSomethingWithoutComplaint)
{
    // QtSvg only warns about what it cannot read, and draws the rest.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { ADD_FAILURE() << text.toStdString(); });
    for (const QString& path : Pictures()) {
        SCOPED_TRACE(path.toStdString());
        const QImage picture = Thumbnail(path);
        ASSERT_FALSE(picture.isNull());
        const std::span pixels = PixelsOf(picture);
        const bool isUniform = std::ranges::count(pixels, pixels.front()) == std::ssize(pixels);
        // Works in both directions: a picture of one single colour, or wholly transparent, fails,
        // and the one blank picture fails if it is not uniform.
        EXPECT_EQ(isUniform, path == R::techoverlays::blank_40);
    }
    qInstallMessageHandler(previous);
}

TEST(ResourceTree, TheIndexTellsTheSizeAndColourOfEachPictureAsReadingItWould)
{
    for (QDirIterator files(":/resources", {"*.svg", "*.png", "*.jpg"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        // The only place where the iterator advances, as the loop's header has no step.
        const QString file = files.next();
        SCOPED_TRACE(file.toStdString());
        // Index paths are relative and have no extension. Only the part after the last dot goes,
        // so "maps/a.b.png" would give "maps/a.b".
        const Sprite indexed = Resources::LoadSprite(QDir(":/resources").relativeFilePath(file).section(u'.', 0, -2));
        const Sprite read = Sprite::FromBuiltInFile(file, {});
        EXPECT_EQ(indexed.Size(), read.Size());
        EXPECT_EQ(indexed.IsWhiteGlyph(), read.IsWhiteGlyph());
    }
}

TEST(ResourceTree, ThePickerOffersNoPictureTwice)
{
    QHash<QByteArray, QString> seen;
    for (const QString& path : PathsIn<R::events, R::governors, R::techicons, R::techoverlays>()) {
        const QImage picture = Thumbnail(path);
        // The pixels themselves are the key, so copies are found whatever their names. They are
        // copied into it because the picture ends with this round of the loop.
        QString& first = seen[QByteArrayView(picture.constBits(), picture.sizeInBytes()).toByteArray()];
        // A new key holds an empty string. For a repeated picture the exchange returns the earlier
        // path, so the failure names both files.
        EXPECT_EQ(std::exchange(first, path), QString()) << path.toStdString();
    }
}

TEST(ResourceTree, TablesAndDescriptorsAreWellFormed)
{
    for (QDirIterator files(":/resources", {"*.csv", "*.json"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        SCOPED_TRACE(file.fileName().toStdString());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        if (file.fileName().endsWith(".csv"))
            EXPECT_FALSE(CSVContainer::Parse(QString::fromUtf8(file.readAll())).HasError());
        else
            EXPECT_FALSE(QJsonDocument::fromJson(file.readAll()).isNull());
    }
}

} // namespace
} // namespace ostrel

/*
 * Packs and unpacks archives in a temporary folder, with the zip and unzip tools as an independent
 * measure in both directions. The fixture builds a source tree S, holding a large text, a
 * non-ASCII name and an empty folder, and extracts into out. Damaged archives are made by changing
 * bytes of a good one, and refusing them must leave no out folder behind.
 */
#include "foundation/io/ZipManager.h"

#include "support/ConsoleCapture.h"
#include "support/Files.h"
#include "support/Processes.h"

#include <QTemporaryDir>
#include <QtEndian>

namespace ostrel {
namespace {

class ZipManagerTest : public testing::Test
{
protected:
    ZipManagerTest()
    {
        WriteFile(Path("S/a.json"), content);
        WriteFile(Path("S/images/größe 地図.png"), "picture");
        QDir().mkpath(Path("S/empty"));
    }

    QString Path(const QString& name) const { return folder.filePath(name); }
    // Runs inside S so that names are relative to it; -r takes in subfolders and -y stores a link
    // as a link. An archive that exists is added to, so a test removes it before packing anew.
    void Zip(const QStringList& items) { RunTool("zip", QStringList{"-qry", archive} + items, Path("S")); }
    Error Extract() { return ZipManager::DecompressZipArchive(archive, Path("out")); }

    void ExpectExtracted(const QString& root)
    {
        ASSERT_EQ(Extract(), Error::none);
        EXPECT_EQ(ReadFile(Path(root + "/a.json")), content);
        EXPECT_EQ(ReadFile(Path(root + "/images/größe 地図.png")), "picture");
        EXPECT_TRUE(QDir(Path(root + "/empty")).exists());
    }

    const QByteArray content = QByteArray("{\"key\":1}").repeated(20'000);
    QTemporaryDir folder;
    // Uses folder through Path and so has to be declared after it.
    const QString archive = Path("test.zip");
};

TEST_F(ZipManagerTest, OurArchivePassesUnzipAndReadsBack)
{
    using enum ZipManager::Entries;
    for (const ZipManager::Entries entries : {AtTop, InFolder}) {
        // Packing refuses to overwrite a file, so the first round's archive has to go.
        QFile::remove(archive);
        ASSERT_TRUE(ZipManager::CreateZipArchive(Path("S/"), archive, entries));
        RunTool("unzip", {"-t", archive});
        // The text is 180,000 bytes of one repeated phrase, so only a compressed archive stays
        // under 18,000.
        EXPECT_LT(QFileInfo(archive).size(), content.size() / 10);
        // The second round extracts into out/S and so does not run into the files of the first.
        ExpectExtracted(entries == InFolder ? "out/S" : "out");
    }
}

TEST_F(ZipManagerTest, ExtractsAnArchiveMadeByZip)
{
    Zip({"."});
    ExpectExtracted("out");
}

TEST_F(ZipManagerTest, AnEmptyFolderMakesAnEmptyArchive)
{
    ASSERT_TRUE(ZipManager::CreateZipArchive(Path("S/empty"), archive, ZipManager::Entries::AtTop));
    EXPECT_EQ(Extract(), Error::none);
}

TEST_F(ZipManagerTest, AFailedPackingLeavesNoArchiveAndSparesAnExistingFile)
{
    const ConsoleCapture console;
    EXPECT_FALSE(ZipManager::CreateZipArchive(Path("missing"), archive, ZipManager::Entries::AtTop));
    EXPECT_FALSE(QFile::exists(archive));

    WriteFile(archive, "mine");
    EXPECT_FALSE(ZipManager::CreateZipArchive(Path("S"), archive, ZipManager::Entries::AtTop));
    EXPECT_EQ(ReadFile(archive), "mine");
    EXPECT_EQ(console.Count("Failed to create the zip archive from"), 2);
}

TEST_F(ZipManagerTest, RefusesEntriesThatLeaveTheDestination)
{
    WriteFile(Path("S/xx/evil"), "x");
    Zip({"a.json", "xx/evil"});
    const QByteArray harmless = ReadFile(archive);
    // The names are as long as xx/evil, 7 bytes, so lengths and offsets in the archive stay valid.
    // The replacement hits both the local header and the directory.
    for (const char* name : {"../evil", "..\\evil", "/x/evil", "C:/evil"}) {
        WriteFile(archive, QByteArray(harmless).replace("xx/evil", name));
        EXPECT_TRUE(Extract().GetLocalisedError().contains("leads out")) << name;
        // Not even the harmless a.json, the first entry, may have been extracted.
        EXPECT_FALSE(QFile::exists(Path("out")) || QFile::exists(Path("evil"))) << name;
    }
}

TEST_F(ZipManagerTest, RefusesLinksInTheArchiveAndInTheDestination)
{
    QFile::link(Path("S"), Path("S/link"));
    Zip({"link"});
    EXPECT_TRUE(Extract().HasError());

    QFile::remove(archive);
    Zip({"images"});
    QDir().mkpath(Path("out"));
    // Extracting images would write through this link into S/empty.
    QFile::link(Path("S/empty"), Path("out/images"));
    EXPECT_TRUE(Extract().HasError());
    EXPECT_TRUE(QDir(Path("S/empty")).isEmpty());
}

TEST_F(ZipManagerTest, RefusesDamagedAndOversizedArchives)
{
    Zip({"a.json"});
    const QByteArray sound = ReadFile(archive);
    // Finds the central directory record by its signature: the checksum is at offset 16, the
    // unpacked size at 24 to 27, low byte first. 0x7F in the top byte claims about 2.1 GB.
    const qsizetype directory = sound.lastIndexOf("PK\1\2");
    const std::pair<const char*, QByteArray> cases[] = {
        {"cut off", sound.first(sound.size() / 2)},
        {"wrong checksum", QByteArray(sound).replace(directory + 16, 4, "abcd")},
        {"two gigabytes", QByteArray(sound).replace(directory + 27, 1, "\x7F")},
    };
    for (const auto& [what, bytes] : cases) {
        WriteFile(archive, bytes);
        EXPECT_TRUE(Extract().HasError()) << what;
        EXPECT_FALSE(QFile::exists(Path("out"))) << what;
    }
}

TEST_F(ZipManagerTest, TakesAsManyEntriesAsAllowedAndRefusesOneMoreBeforeMakingAnything)
{
    // Copies of the record of one folder make an archive of many entries that costs nothing to extract.
    Zip({"empty"});
    const QByteArray single = ReadFile(archive);
    const qsizetype directory = single.lastIndexOf("PK\1\2");
    const qsizetype end = single.lastIndexOf("PK\5\6");
    const QByteArray record = single.sliced(directory, end - directory);
    const auto writeWithEntries = [&](qint64 count) {
        QByteArray closing = single.sliced(end);
        // Both entry counts of the closing record are 16 bits wide, so maxEntries + 1 must not
        // exceed 65,535. The directory's size follows at 12; its start stays the same and needs no
        // update.
        qToLittleEndian(quint16(count), closing.data() + 8);
        qToLittleEndian(quint16(count), closing.data() + 10);
        qToLittleEndian(quint32(count * record.size()), closing.data() + 12);
        WriteFile(archive, single.first(directory) + record.repeated(count) + closing);
    };

    writeWithEntries(ZipManager::maxEntries + 1);
    EXPECT_EQ(Extract(), Error("The archive is too large to extract."));
    EXPECT_FALSE(QFile::exists(Path("out")));

    writeWithEntries(ZipManager::maxEntries);
    EXPECT_EQ(Extract(), Error::none);
    EXPECT_TRUE(QDir(Path("out/empty")).exists());
}

TEST_F(ZipManagerTest, NeverReplacesAFile)
{
    Zip({"images", "a.json"});
    WriteFile(Path("out/a.json"), "mine");
    EXPECT_TRUE(Extract().HasError());
    EXPECT_EQ(ReadFile(Path("out/a.json")), "mine");
    // The clash is in the second item, yet the first must not have been extracted either.
    EXPECT_FALSE(QFile::exists(Path("out/images")));
}

} // namespace
} // namespace ostrel

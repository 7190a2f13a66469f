/*
 * Checks reading, writing, staging, renaming and deleting files in a fresh temporary folder.
 * Failures are brought about for real, by a size limit on the process or a plain file where a
 * folder should be, and judged by the returned Error, the captured console and what is left on
 * disk. For the callback of a background write the test runs the Qt event loop until it comes.
 */
#include "foundation/io/FileStreamStrategy.h"
#include "support/ConsoleCapture.h"
#include "support/Files.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

namespace ostrel {
namespace {

using testing::ElementsAre;

class FileTest : public testing::Test
{
protected:
    // Hidden files are listed too, so a leftover temporary file would show.
    QStringList Entries() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir folder;
    ConsoleCapture console;
};

TEST_F(FileTest, WritesTextIntoANewFolderButNeverAnEmptyText)
{
    FileStreamStrategy file("a.txt", folder.filePath("new/deep"));
    EXPECT_TRUE(file.ReadAllAsString().HasError());
    EXPECT_EQ(console.Count("(v1)"), 1);

    EXPECT_EQ(file.Write(QString("größe")), Error::none);
    // Reported as success, yet the file keeps its text.
    EXPECT_EQ(file.Write(QString()), Error::none);
    EXPECT_EQ(console.Count("Attempted to write empty string to file a.txt"), 1);
    EXPECT_EQ(ReadFile(folder.filePath("new/deep/a.txt")), "größe");

    file.Delete();
    EXPECT_FALSE(file.Exists());
}

TEST_F(FileTest, ReadsAnyBytesAsTheirUtf8TextAndLargeFilesWhole)
{
    // 19 bytes a line make 7.6 MB, and the borders of blocks read one by one can fall inside a
    // character.
    const QByteArray large = QByteArray("\"größe\",\"情報\"\n").repeated(400'000);
    const QByteArray cases[] = {
        "plain",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one text, split so that the mark's escape ends there.
        "\xEF\xBB\xBF"
        "after a byte-order mark",
        "bad \xFF\xFE bytes and a cut-off \xE6\x83",
        large,
        large + "\xF0\x9F",
    };
    FileStreamStrategy file("table.csv", folder.path());
    for (const QByteArray& bytes : cases) {
        ASSERT_EQ(file.Write(bytes), Error::none);
        EXPECT_EQ(file.ReadAll(), bytes);
        const ErrorOr<QString> text = file.ReadAllAsString();
        ASSERT_TRUE(text.HasValue());
        // Decoding the bytes in one go is the measure, also for the mark, broken bytes and a
        // character cut off at the end.
        EXPECT_EQ(text.GetValue(), QString::fromUtf8(bytes)) << bytes.size() << " bytes";
    }
}

TEST_F(FileTest, AWriteThatFailsHalfWayLeavesTheOldFile)
{
    FileStreamStrategy file("a", folder.path());
    ASSERT_EQ(file.Write(QByteArray("old")), Error::none);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, to 100 bytes, so the process may raise it again.
    const rlimit fullDisk{100, usual.rlim_max};
    // Writing beyond the limit raises SIGXFSZ, which would end the process by default; ignored, it
    // leaves the write to fail.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const Error result = file.Write(QByteArray(1000, 'n'));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_TRUE(result.HasError());
    EXPECT_EQ(file.ReadAll(), "old");
    EXPECT_THAT(Entries(), ElementsAre("a"));
}

TEST_F(FileTest, StagedFilesChangeNothingUntilTheyAreCommitted)
{
    WriteFile(folder.filePath("a"), "old");
    WriteFile(folder.filePath("b"), "old");
    // The first round lets the staged files go out of scope without a commit, and the second round
    // must still find the old contents.
    for (const bool commits : {false, true}) {
        StagedFiles files;
        ASSERT_EQ(files.Stage(folder.filePath("a"), "new"), Error::none);
        files.StageRemoval(folder.filePath("b"));
        // Removing a file that is not there must not make the commit fail.
        files.StageRemoval(folder.filePath("missing"));
        EXPECT_EQ(ReadFile(folder.filePath("a")) + ReadFile(folder.filePath("b")), "oldold");
        EXPECT_EQ(commits ? files.Commit() : Error::none, Error::none);
    }
    EXPECT_THAT(Entries(), ElementsAre("a"));
    EXPECT_EQ(ReadFile(folder.filePath("a")), "new");
}

TEST_F(FileTest, RequestsDuringAWriteCollapseIntoOneCallback)
{
    FileStreamStrategy file("a", folder.path());
    int callbacks = 0;
    // A request that finds the writer idle starts the next write, so this ends with three that were turned away.
    for (int inARow = 0; inARow < 3;) {
        const qsizetype before = console.Count("Cannot save now.");
        file.WriteAsync(QByteArray(4'000'000, 'x'), [&] { ++callbacks; });
        inARow = console.Count("Cannot save now.") > before ? inARow + 1 : 0;
    }
    while (callbacks == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Gives a surplus callback the chance to arrive before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(callbacks, 1);
}

TEST_F(FileTest, AFailedBackgroundWriteIsLogged)
{
    WriteFile(folder.filePath("file"), "x");
    // The temporary strategy is gone when the statement ends, and by then the failure has to be
    // logged.
    FileStreamStrategy("a", folder.filePath("file")).WriteAsync(QString("text"), {});
    EXPECT_EQ(console.Count("Unable to write data to"), 1);
}

TEST_F(FileTest, ARenameFollowsTheFileOnlyIfItSucceeds)
{
    FileStreamStrategy file("a", folder.path());
    file.Rename("b", {});
    EXPECT_EQ(console.Count("does not exist! (a)") + console.Count("line 313"), 2);
    EXPECT_EQ(file.Filename(), "a");

    WriteFile(file.FullPath(), "x");
    // An empty directory means the file stays in its folder.
    file.Rename("b", {});
    EXPECT_EQ(file.FullPath(), folder.filePath("b"));
    const QTemporaryDir other;
    file.Rename("c", other.path());
    EXPECT_EQ(ReadFile(other.filePath("c")), "x");
    EXPECT_EQ(file.Directory(), other.path());
}

} // namespace
} // namespace ostrel

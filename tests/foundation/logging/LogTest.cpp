/*
 * Checks what the logging front end and its loggers write, by comparing captured console lines and
 * by reading a log file back from disk. Tests that look at console text create their
 * ConsoleCapture before they log. A spy logger, put in through SetLoggerSource, shows what a
 * logger learns about its caller.
 */
#include "foundation/logging/Log.h"

#include "foundation/logging/ConsoleLog.h"
#include "foundation/logging/EditorErrorLog.h"
#include "foundation/logging/FileLog.h"
#include "foundation/logging/LogVisitor.h"
#include "platform/math/Vector.h"
#include "platform/system/Application.h"
#include "support/ConsoleCapture.h"
#include "support/Files.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <gmock/gmock.h>

namespace ostrel {
namespace {

using testing::ElementsAre;

TEST(Log, PrintsEachLevelWithItsIdent)
{
    const ConsoleCapture console;
    Log::Verbose("dropped");
    Log::Multiplayer("dropped");
    Log::Warning("as it stands: {0}");
    Log::Once("first {0}", 1);
    // Differs from the call before it in the argument alone, yet prints nothing: repeats are known
    // by the format, not by the finished text.
    Log::Once("first {0}", 2);
    Log::Quorth("own {0}", "channel");
    Log::Quorth(7);
    Log::Exception("broken");
    ConsoleLog(ConsoleLog::VerboseLines::Shown).Verbose("wanted", {});

    // A text given without arguments is not formatted, so its {0} stays. The bare 7 comes out as a
    // warning even on the Quorth channel, and Exception writes two lines.
    EXPECT_THAT(console.Lines(),
                ElementsAre("[0000] Warning: as it stands: {0}", "[0000] Once: first 1", "[0000] Quorth: own channel",
                            "[0000] Warning: 7", "[0000] Exception: broken", "Exception: broken",
                            "[0000] Verbose: wanted"));
}

TEST(Log, ReportsAFormatThatLacksAnArgument)
{
    const ConsoleCapture console;
    Log::Info("{0} and {1}", 1);
    EXPECT_EQ(console.Lines().value(0), "{0} and {1}");
    EXPECT_EQ(console.Count("Could not format string. Exception: "), 1);
}

TEST(Log, TellsALoggerWhichFileCalled)
{
    struct Spy : ILog
    {
        void Info(const QString&, FormatArgs) override { callees.append(GetCallee()); }
        QStringList callees;
    };
    const auto spy = std::make_shared<Spy>();
    Log::SetLoggerSource([spy] { return Loggers{spy}; });

    Log::Info("text {0}", 1);
    Log::Info(2);
    // This call does not pass through Log, so no file name is known for it.
    spy->Info("directly", {});
    EXPECT_THAT(spy->callees, ElementsAre("LogTest.cpp", "LogTest.cpp", "unknown_1"));
}

TEST(EditorErrorLog, PassesOnlyErrorsWarningsAndFailures)
{
    const ConsoleCapture console;
    EditorErrorLog log;
    log.Info("a", {});
    log.Warning("b", {});
    log.Error("c", {});
    log.Exception(Failure("d"), "e", {});
    // The message "e" is not printed; the failure's own text is what gets through.
    EXPECT_THAT(console.Lines(), ElementsAre("[0000] Warning: b", "[0000] Error: c", "Exception: d"));
}

TEST(FileLog, CountsRepeatsAndRecordsExceptionReports)
{
    FileLog log;
    // Three equal entries become one line and a count of 2, which stands before the next different
    // entry.
    for (int i = 0; i < 3; ++i)
        log.Info("größe {0}", {1});
    Console::ReportException(Failure("crash {"));

    QString text = ReadFile(log.FileName());
    // The time changes from run to run, so the prefixes are cut out before comparing.
    EXPECT_EQ(text.remove(QRegularExpression(R"(\[\d\d:\d\d:\d\d\] \[0000\] )")),
              "info : Keeping the last 100 log files. Writing current log to: " + log.FileName() +
                  "\nInfo : größe 1\nLast message repeated 2 times\nError : crash {\n");
}

TEST(FileLog, MakesRoomByDeletingTheOldestFile)
{
    const QDir folder(Application::PersistentDataPath() + "/logs");
    for (int i = 0; i < FileLog::fileMax; ++i)
        WriteFile(folder.filePath(QString::number(i)), "x");
    QFile oldest(folder.filePath("42"));
    ASSERT_TRUE(oldest.open(QIODevice::ReadWrite));
    // Qt can set a file time just on an open file, hence the open above.
    oldest.setFileTime(QDateTime::currentDateTime().addDays(-1), QFile::FileModificationTime);

    // One old file goes and the new log takes its place, so the count stays at fileMax.
    const FileLog log;
    EXPECT_EQ(folder.entryList(QDir::Files).size(), FileLog::fileMax);
    EXPECT_FALSE(oldest.exists());
}

TEST(StringLogAccepter, WritesALineForEachKindOfValue)
{
    Log::StringLogAccepter lines;
    lines.Log("a", std::nullopt);
    lines.Log("b", true);
    lines.Log("c", 2.5);
    lines.Log("d", 1'000'000);
    lines.Log("e", "text");
    lines.Log("f", Failure("object"));
    lines.Log("g", static_cast<const Vector2*>(nullptr));
    EXPECT_EQ(lines.ToString(), "a: null\nb: true\nc: 2.500\nd: 1,000,000\ne: text\nf: object\ng: null\n");
}

} // namespace
} // namespace ostrel

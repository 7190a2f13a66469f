#include "editor/settings/GameSettings.h"
#include "foundation/io/FileStreamStrategy.h"
#include "online/ClientTest.h"
#include "robustness/Samples.h"
#include "robustness/crashes/Victim.h"
#include "support/Files.h"
#include "support/online/RunningService.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace ostrel {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

/// All files of a scenario, without the time of its save.
FileTree TimelessTree(const QString& folder)
{
    FileTree files = ReadTree(folder);
    if (files.contains("meta.json"))
        files["meta.json"] = QString(files["meta.json"]).remove(QRegularExpression(R"("ticksLastSaved":\d+)")).toUtf8();
    return files;
}

/// Each edition has an icon of its own, which the save copies into the folder.
std::vector<Error> SaveEdition(const QString& folder, int edition)
{
    const auto scenario = SampleScenario(folder, edition);
    if (edition == 2)
        scenario->meta.preview = "icons/zazodara";
    return SaveScenario(scenario);
}

editor::GameSettings SettingsIn(const QString& folder)
{
    return editor::GameSettings(std::make_unique<FileStreamStrategy>("settings.bin", folder));
}

void SaveUsername(const QString& folder, const QString& username)
{
    editor::GameSettings settings = SettingsIn(folder);
    settings.user.username = username;
    settings.Save();
}

/// The service gives its scenarios the ids 1 and 2, so an edition is also an id.
Error Import(server::Client& client, const QString& folder, int edition)
{
    return AwaitRoutine<ErrorOr<server::ScenarioDownloadRequestMeta>>(
               [&](auto done) { return client.ugc.DownloadScenario(edition, done, folder); })
        .Demote();
}

/// Makes every write fail beyond a size, as a full disk does, for as long as the result lives.
auto LimitFileSize(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    const rlimit limit{bytes, previous.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    return qScopeGuard([previous] { setrlimit(RLIMIT_FSIZE, &previous); });
}

class InterruptedWrite : public testing::Test
{
protected:
    // Downloads go only below the data folder, which is therefore this test's own.
    InterruptedWrite()
    {
        Application::SetPersistentDataPath(data);
        server::Services();
    }
    ~InterruptedWrite() override { Application::SetPersistentDataPath(sharedData); }

    /// Saves an edition in a folder of its own, and gives its files.
    FileTree Edition(int edition) const
    {
        EXPECT_THAT(SaveEdition(EditionFolder(edition), edition), IsEmpty());
        return TimelessTree(EditionFolder(edition));
    }

    void PublishEditions()
    {
        service.emplace(RunningService::Confirmation::None);
        service->AddAccount("first@example.org", "first", "correct horse");
        server::Client author;
        ASSERT_FALSE(author.Login("first@example.org", "correct horse").HasError());
        for (const int edition : {1, 2}) {
            // With many pictures, more of a download is spent on the disk than on the network.
            for (int picture = 0; picture < 100; ++picture)
                WriteFile(Format("{0}/images/{1}-{2}.png", EditionFolder(edition), edition, picture), "picture");
            Edition(edition);
            ASSERT_EQ(author.Publish(EditionFolder(edition)).GetValue().uniqId, edition);
        }
    }

    QString EditionFolder(int edition) const { return Format("{0}/edition{1}", data, edition); }

    // Each test has a folder of its own, which goes with it, so that no test finds what another has left.
    const QString sharedData = Application::PersistentDataPath();
    const QTemporaryDir scratch;
    const QString data = VictimsFolder().value_or(scratch.path());
    const QString root = data + "/custom_scenarios";
    const QString folder = root + "/mine";
    std::optional<RunningService> service;
};

TEST_F(InterruptedWrite, AKilledSaveLeavesEachFileWholeAndTheNextSaveClearsUp)
{
    if (VictimsFolder())
        WorkUntilKilled([&](int edition) { EXPECT_THAT(SaveEdition(folder, edition), IsEmpty()); });

    const FileTree first = Edition(1);
    const FileTree second = Edition(2);
    KillRepeatedly(data, [&] {
        EXPECT_EQ(LoadScenario(folder), Error::none);
        const FileTree left = TimelessTree(folder);
        for (const QString& name : first.keys())
            EXPECT_TRUE(left[name] == first[name] || left[name] == second[name]) << name.toStdString();

        // This save has no icon to write, and must clear the folder of images all the same.
        const auto reopened = SampleScenario(folder, 1);
        reopened->meta.preview = "preview.png";
        EXPECT_THAT(SaveScenario(reopened), IsEmpty());
        EXPECT_EQ(ReadTree(folder).keys(), first.keys());
    });
}

TEST_F(InterruptedWrite, KilledSettingsAreTheOldOrTheNewOnes)
{
    if (VictimsFolder())
        WorkUntilKilled([&](int edition) { SaveUsername(data, Format("user {0}", edition)); });

    const ConsoleCapture silence;
    KillRepeatedly(data, [&] {
        EXPECT_THAT(SettingsIn(data).user.username, AnyOf("user 1", "user 2"));
        SaveUsername(data, "survivor");
        EXPECT_THAT(ReadTree(data).keys(), ElementsAre("settings.bin"));
    });
}

TEST_F(InterruptedWrite, AKilledImportLeavesTheOldFolderOrTheNewOne)
{
    if (VictimsFolder()) {
        server::Client client;
        WorkUntilKilled([&](int edition) { EXPECT_EQ(Import(client, folder, edition), Error::none); });
    }

    const ConsoleCapture silence;
    ASSERT_NO_FATAL_FAILURE(PublishEditions());
    server::Client client;
    KillRepeatedly(data, [&] {
        EXPECT_EQ(LoadScenario(folder), Error::none);
        const FileTree left = ReadTree(folder);
        EXPECT_TRUE(left == ReadTree(EditionFolder(1)) || left == ReadTree(EditionFolder(2)));

        for (const int edition : {1, 2})
            EXPECT_EQ(Import(client, folder, edition), Error::none);
        EXPECT_THAT(QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), ElementsAre("mine"));
    });
}

TEST_F(InterruptedWrite, AFullDiskGivesAnErrorAndKeepsTheOldFiles)
{
    const ConsoleCapture console;
    ASSERT_NO_FATAL_FAILURE(PublishEditions());
    server::Client client;
    ASSERT_EQ(Import(client, folder, 1), Error::none);
    SaveUsername(data, "old");
    const FileTree before = ReadTree(data);

    for (const rlim_t room : {0, 100, 2'000}) {
        SCOPED_TRACE(room);
        const auto limit = LimitFileSize(room);
        EXPECT_THAT(SaveEdition(folder, 2), testing::Not(IsEmpty()));
        EXPECT_TRUE(Import(client, folder, 2).HasError());
        SaveUsername(data, QString(2'000, 'n'));
        EXPECT_TRUE(ReadTree(data) == before);
    }
    EXPECT_EQ(console.Count("Unable to write data to"), 3);
}

} // namespace
} // namespace ostrel

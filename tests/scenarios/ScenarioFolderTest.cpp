/*
 * Saves a scenario to a temporary folder, loads it again and compares what is on disk, first in
 * ordinary cases, then with damaged files, limits on file size and memory, pipes and devices, and
 * stuck workers. The fixture owns the scenario and its root folder, and its Save, Load and List
 * helpers turn asynchronous calls into plain ones: they start the call, let FinishWork drain
 * workers and events, and return what the callback stored. Change and ChangeEveryField fill
 * records with values that are hard to write and read back. Round trips are judged by the bytes of
 * the files, because a second save of the loaded scenario must reproduce the first.
 */
#include "foundation/tasks/AsyncTools.h"
#include "platform/resources/Resources.h"
#include "scenarios/ScenarioLoader.h"
#include "scenarios/ScenarioSaver.h"
#include "support/BusyWorkers.h"
#include "support/ConsoleCapture.h"
#include "support/Files.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <csignal>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrel {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Workers have to finish first: what they post to this thread on the way is delivered only by the
// processEvents call after them. In the opposite order a late answer would stay in the queue and
// the caller would still hold its placeholder.
void FinishWork()
{
    AsyncTools::WaitForWorkers();
    QCoreApplication::processEvents();
}

// Declared ahead because the two functions call each other: a record inside a field leads back
// here, and its fields lead to Change again.
void ChangeEveryField(const RecordRef& record);

// Picks the new value by the kind of the field and descends into records and lists, so nested
// values change as well. Numbers and flags are derived from the present value.
void Change(const ValueRef& value)
{
    switch (value.Type().kind) {
    case FieldKind::Bool: value.Set(value.Get() == false); break;
    // A third has no exact binary form. A field at 0 becomes about -0.33333334, so a writer that
    // rounds to a few digits would not give the same float back.
    case FieldKind::Float: value.Set(value.Get().As<float>().value() - 1.0f / 3); break;
    // Combines what JSON or CSV must quote, escape or encode: a leading space, quotes, a comma, a
    // CR LF pair, characters of two and three bytes, one outside the basic plane, a backslash and
    // a final newline. The Python script below compares with the same text, so both have to change
    // together.
    case FieldKind::Text: value.Set(" \"é\",\r\n日本😀\\\n"); break;
    case FieldKind::Enum: value.Set(value.Type().enumeration().Members().back().number); break;
    case FieldKind::Record: ChangeEveryField(value.AsRecord()); break;
    case FieldKind::List:
        // The list must have its two elements before At can address them. The Python script reads
        // index 1 of the saved lists, so fewer than two would break it.
        value.Reset(2);
        // Text elements become "wört0" and "wört1", so that a swapped order or a doubled entry
        // shows up in the files.
        for (const int index : {0, 1})
            if (value.Type().element().kind == FieldKind::Text)
                value.At(index).Set(Format("wört{0}", index));
            else
                Change(value.At(index));
        break;
    // Whole numbers move down by 12345, so 0 becomes -12345. A value that does not convert counts
    // as 0 here.
    default: value.Set(value.Get().As<qint64>().value_or(0) - 12345);
    }
}

// Fields with "Choice" in their name get a text built from that name instead of going through
// Change. As the texts differ from field to field, two values that trade places on the way are
// noticed.
void ChangeEveryField(const RecordRef& record)
{
    for (const FieldInfo& field : record.Fields())
        if (field.Name().contains("Choice"))
            field.SetValue(record, "für_" + field.Name());
        else
            Change(field.In(record));
}

/// Makes every write fail beyond a size, as a full disk does.
class SizeLimit
{
public:
    explicit SizeLimit(rlim_t bytes)
    {
        // Writing beyond the limit raises SIGXFSZ, whose default action ends the process. Once it
        // is ignored, the write returns an error that the saver can report. The signal stays
        // ignored after the destructor has run.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        // Only the soft limit is lowered. The hard limit keeps its old value, since a process
        // without privileges could not raise it again in the destructor.
        const rlimit limit{bytes, previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~SizeLimit() { setrlimit(RLIMIT_FSIZE, &previous); }

private:
    rlimit previous{};
};

// GoogleTest builds a new fixture for each test, so every test begins with its own temporary
// folder and a scenario that has not been saved.
class ScenarioFolder : public testing::Test
{
protected:
    QString File(const QString& name) const { return scenario->path + '/' + name; }

    std::vector<Error> Save()
    {
        // The placeholder makes a callback that never runs look like a failure. With an empty
        // vector, a lost answer would pass for a successful save.
        std::vector errors{Error("no answer")};
        // The callback writes to a local variable by reference, so FinishWork has to come before
        // the return.
        ScenarioSaver(scenario).Save(scenario->path, &receiver, [&](auto answer) { errors = answer; });
        FinishWork();
        return errors;
    }

    // Returns the loaded scenario without touching the fixture's own, so a test can compare the
    // two.
    ErrorOr<std::shared_ptr<Scenario>> Load()
    {
        ErrorOr<std::shared_ptr<Scenario>> loaded = Error("no answer");
        ScenarioLoader(root).Load(scenario->path, &receiver, [&](auto answer) { loaded = answer; });
        FinishWork();
        return loaded;
    }

    // A default stop token can never be stopped, so calls without an argument list everything.
    ErrorOr<ScenarioLoader::MetaList> List(const std::stop_token& cancellation = {})
    {
        ErrorOr<ScenarioLoader::MetaList> list = Error("no answer");
        ScenarioLoader(root).GetAllMetaVariables(
            &receiver, [&](auto answer) { list = answer; }, cancellation);
        FinishWork();
        return list;
    }

    /// Every file, hidden ones too, without the time of the save.
    std::map<QString, QString> Contents() const
    {
        std::map<QString, QString> contents;
        for (QDirIterator files(scenario->path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();) {
            const QString file = files.next();
            // Latin-1 turns each byte into one character, so images are compared byte for byte
            // just like text. The save time has to go because it differs between two otherwise
            // equal saves.
            contents[QDir(scenario->path).relativeFilePath(file)] =
                QString::fromLatin1(ReadFile(file)).remove(QRegularExpression(R"("ticksLastSaved":\d+)"));
        }
        return contents;
    }

    void ChangeEverything()
    {
        for (ScenarioVariables* section : scenario->GetAllVariables(Scenario::Sections::WithMeta))
            ChangeEveryField(section->AsRecord());
        // Has to come after the loop, which also covers the meta record and gives its preview the
        // awkward text. This puts back the name of a built-in icon.
        scenario->meta.preview = "icons/help";
    }

    // Saves, loads, saves what was loaded and expects equal files. The fixture then holds the
    // loaded scenario, so checks after this call look at what came from disk. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    void ExpectRoundTrip()
    {
        ASSERT_THAT(Save(), IsEmpty());
        const auto saved = Contents();
        const auto loaded = Load();
        ASSERT_EQ(loaded.GetLocalisedError(), "");
        // Compared on its own because Contents leaves this value out.
        ASSERT_EQ(loaded.GetValue()->meta.ticksLastSaved, scenario->meta.ticksLastSaved);

        scenario = loaded.GetValue();
        ASSERT_THAT(Save(), IsEmpty());
        EXPECT_EQ(Contents(), saved);
    }

    // Context object for the callbacks. It lives as long as the fixture, so answers are delivered
    // throughout a test.
    QObject receiver;
    // The order of these three members matters: root is built from home, and scenario from root.
    // The folder is deleted together with the fixture.
    QTemporaryDir home;
    // Spaces, an umlaut and Japanese characters take every path in these tests through file name
    // encoding.
    QString root = home.filePath("Szenarien für 日本");
    std::shared_ptr<Scenario> scenario = Scenario::CreateNew("scenario_1", root);
};

TEST_F(ScenarioFolder, ANewScenarioIsWrittenAsTheGameReadsIt)
{
    ExpectRoundTrip();
    // Eight JSON files and images/preview.png make nine. A new scenario has neither techs nor
    // actions, so there is no CSV file.
    EXPECT_EQ(Contents().size(), 9);
    EXPECT_EQ(scenario->meta.preview, "preview.png");
    EXPECT_FALSE(QImage(File("images/preview.png")).isNull());
    EXPECT_EQ(ReadFile(File("initiatives.json")), "{}");
    EXPECT_EQ(ReadFile(File("zones.json")), R"({"zones":[]})");
    EXPECT_TRUE(
        ReadFile(File("meta.json")).startsWith(R"({"officialScenario":0,"unlockable":0,"title":"Untitled Scenario",)"));
    EXPECT_TRUE(
        ReadFile(File("overview.json")).contains(R"("enable_advisors":true,"start_year":2002,"start_month":3,)"));
    EXPECT_TRUE(ReadFile(File("overview.json")).endsWith(R"("perks":[],"discouraged_advisors":[]})"));
}

TEST_F(ScenarioFolder, EveryFieldSurvivesSavingAndLoading)
{
    ChangeEverything();
    ExpectRoundTrip();
}

TEST_F(ScenarioFolder, IndependentReadersUnderstandEveryFile)
{
    ChangeEverything();
    ASSERT_THAT(Save(), IsEmpty());

    // Each line names what it counts, so that a new field tells which file has gained a key.
    QProcess python;
    python.setWorkingDirectory(scenario->path);
    // Python's own json and csv modules do the reading. With strict=True malformed CSV raises an
    // exception, and newline="" keeps the CR LF inside a quoted field as it was written. A failed
    // assert or an exception ends up on the error output, which must stay empty.
    python.start("python3", {"-c", R"(
import csv, json
read = lambda name: json.load(open(name + ".json", encoding="utf-8"))
table = lambda name: list(csv.DictReader(open(name + ".csv", encoding="utf-8", newline=""), strict=True))
perk, zone, tech, action = read("overview")["perks"][1], read("zones")["zones"][1], table("techs")[1], table("actions")[1]
for name in "meta overview military civilian insurgent region initiatives".split():
    print(f"keys of {name}.json", len(read(name)), sep="=")
for name, record in [("a perk", perk), ("a zone", zone), ("a row of techs.csv", tech), ("a row of actions.csv", action)]:
    print(f"keys of {name}", len(record), sep="=")
print("padlock", tech["padlock"], sep="=")
print("tab_classification", tech["tab_classification"], sep="=")
assert perk["title"] == zone["real_zone_name"] == tech["name"] == action["name"] == ' "\xe9",\r\n\u65e5\u672c\U0001f600\\\n'
)"});
    ASSERT_TRUE(python.waitForFinished());
    EXPECT_EQ(python.readAllStandardError(), "");

    std::map<std::string, std::string> read;
    // Splits at the first equals sign: "keys of meta.json=21" gives the key "keys of meta.json"
    // and the value "21". The empty piece after the last newline has none and is skipped.
    for (const QByteArray& line : python.readAllStandardOutput().split('\n'))
        if (const qsizetype equals = line.indexOf('='); equals > 0)
            read[line.left(equals).toStdString()] = line.mid(equals + 1).toStdString();
    const std::map<std::string, std::string> expected{
        {"keys of meta.json", "21"},
        {"keys of overview.json", "15"},
        {"keys of military.json", "46"},
        {"keys of civilian.json", "37"},
        {"keys of insurgent.json", "32"},
        {"keys of region.json", "15"},
        {"keys of initiatives.json", "0"},
        {"keys of a perk", "6"},
        {"keys of a zone", "32"},
        {"keys of a row of techs.csv", "93"},
        {"keys of a row of actions.csv", "53"},
        {"padlock", "True"},
        {"tab_classification", "Multiplayer"},
    };
    // Must stand before the loop, since read[name] inserts an empty entry for a missing name and
    // would change the size.
    EXPECT_EQ(read.size(), expected.size());
    for (const auto& [name, value] : expected)
        EXPECT_EQ(read[name], value) << name;
}

TEST_F(ScenarioFolder, TheLargestNumbersThatTheEditorTakesLoadAgain)
{
    CivilianVariables::Fields().Find("dollar_currency")->SetValue(scenario->civilian, 2147483647);
    // For a float, lowest() is the most negative value, about -3.4e38, while min() would be the
    // smallest positive normal one.
    scenario->civilian.delay_to_lack_stability = std::numeric_limits<float>::lowest();
    // This is -2147483648. Its magnitude is one more than the largest qint32, so a reader that
    // parses the digits first and negates them afterwards would overflow.
    scenario->overview.start_year = std::numeric_limits<qint32>::min();
    ExpectRoundTrip();
}

TEST_F(ScenarioFolder, TablesWithoutRowsAreRemoved)
{
    ChangeEverything();
    ASSERT_THAT(Save(), IsEmpty());
    // The first save wrote actions.csv with two rows. If the second save merely skipped the empty
    // table, the old file would remain beside the new ones. The techs still have rows, so their
    // table has to stay.
    scenario->initiative.actions.clear();
    ASSERT_THAT(Save(), IsEmpty());
    EXPECT_TRUE(QFile::exists(File("techs.csv")));
    EXPECT_FALSE(QFile::exists(File("actions.csv")));
}

TEST_F(ScenarioFolder, MissingKeysGetInitialValuesAndLongTextsAreCut)
{
    ASSERT_THAT(Save(), IsEmpty());
    const QByteArray longText(60, 'x');
    // An unknown key is ignored, and a text where a number belongs leaves start_year at its
    // initial 2002. The number 77 is kept for difficulty as it is. Of the 60 characters in the
    // title, 35 remain.
    WriteFile(File("overview.json"),
              R"({"unknown":1,"start_year":"soon","difficulty":77,"perks":[{"title":")" + longText + R"("}]})");
    // A null entry still takes its place in the list as a zone with plain defaults, so later zones
    // keep their index. The name of the first zone is cut from 60 to 20 characters.
    WriteFile(File("zones.json"), R"({"zones":[{"real_zone_name":")" + longText + R"("},null]})");

    const auto loaded = Load().GetValue();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->overview.custom_gov_name, "Civil Servant");
    EXPECT_EQ(loaded->overview.start_year, 2002);
    EXPECT_EQ(static_cast<int>(loaded->overview.difficulty), 77);
    EXPECT_EQ(loaded->overview.perks.at(0)->title.size(), 35);
    EXPECT_EQ(loaded->overview.perks.at(0)->icon, "");
    EXPECT_EQ(loaded->zone.zones.at(0)->real_zone_name.size(), 20);
    EXPECT_EQ(loaded->zone.zones.at(1)->initial_population, 0);
}

TEST_F(ScenarioFolder, OfSeveralMissingFilesTheFirstIsReported)
{
    ASSERT_THAT(Save(), IsEmpty());
    for (const char* name : {"meta.json", "civilian.json", "region.json"})
        QFile::remove(File(name));
    // The loader's own order decides, not the order of removal: region.json is named although
    // meta.json was removed before it.
    EXPECT_EQ(Load().GetLocalisedError(), "Scenario .json file " + File("region.json") + " does not exist.");
}

TEST_F(ScenarioFolder, DamagedFilesNeitherCrashNorChangeTheFolder)
{
    ChangeEverything();
    ASSERT_THAT(Save(), IsEmpty());
    const ConsoleCapture quiet;
    // The header has two columns, the first row has one cell and the second has three.
    const QByteArray ragged = "\"name\",\"ident\"\n\"a\"\n\"b\",\"c\",\"d\"";
    for (const QString name : {"overview.json", "zones.json", "initiatives.json", "techs.csv", "actions.csv"}) {
        const QByteArray whole = ReadFile(File(name));
        // The damage ranges from an empty file, a cut after three quarters and compressed bytes to
        // 100,000 open brackets, which would take a recursive parser one level deeper per byte,
        // and a ragged table. For an initiatives.json of "{}" the cut leaves 2 * 3 / 4 = 1 byte, a
        // single brace.
        for (const QByteArray& damaged :
             {QByteArray(), whole.left(whole.size() * 3 / 4), qCompress(whole), QByteArray(100'000, '['), ragged}) {
            WriteFile(File(name), damaged);
            const auto before = Contents();
            const auto loaded = Load();
            EXPECT_NE(loaded.GetLocalisedError(), "no answer");
            // Damaged JSON must give an error. A damaged table may load or fail, as long as an
            // answer arrives and the folder stays as it was.
            EXPECT_TRUE(loaded.HasError() || name.endsWith(".csv")) << name.toStdString();
            EXPECT_EQ(Contents(), before);
        }
        // Puts the intact file back, so that the next name is tested as the only damaged one.
        WriteFile(File(name), whole);
    }
}

TEST_F(ScenarioFolder, AFolderThatCannotBeWrittenGivesOneErrorForEachSection)
{
    // A regular file now has the name of the scenario's folder, so the folder cannot be created.
    WriteFile(scenario->path, "a file is in the way");
    EXPECT_THAT(Save(), SizeIs(8));
    // A failed save must leave the record untouched: no save time, and the initial preview instead
    // of the "preview.png" that a successful save sets.
    EXPECT_TRUE(scenario->HasNeverBeenSaved());
    EXPECT_EQ(scenario->meta.preview, "events/unflag");
}

TEST_F(ScenarioFolder, AFullDiskLeavesEveryOldFileAsItWas)
{
    ASSERT_THAT(Save(), IsEmpty());
    const auto before = Contents();

    ChangeEverything();
    const qint64 lastSaved = scenario->meta.ticksLastSaved;
    // Two million characters exceed the limit of one million bytes, so this one text makes the
    // techs table fail while the rest would fit. Contents must still equal the state before
    // ChangeEverything, so a single failure also keeps the other new files from replacing the old
    // ones.
    scenario->initiative.techs[0]->flavour = QString(2'000'000, 'x');
    const SizeLimit limit(1'000'000);
    EXPECT_THAT(Save(), SizeIs(1));
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(scenario->meta.ticksLastSaved, lastSaved);
    EXPECT_EQ(scenario->meta.preview, "icons/help");
}

TEST_F(ScenarioFolder, AnIconOfItsOwnIsKeptAndOneFromOutsideIsReplaced)
{
    const ConsoleCapture console;
    // The content is not a picture, which shows that keeping a preview of this kind does not
    // depend on decoding it.
    WriteFile(File("images/mine.png"), "mine");
    WriteFile(root + "/secret.png", "secret");

    scenario->meta.preview = "mine.png";
    ASSERT_THAT(Save(), IsEmpty());
    EXPECT_EQ(scenario->meta.preview, "mine.png");

    // Seen from scenario_1/images, two steps up lead to the root, where secret.png does exist. The
    // name is therefore refused for its place and not for a missing file.
    scenario->meta.preview = "../../secret.png";
    ASSERT_THAT(Save(), IsEmpty());
    EXPECT_EQ(scenario->meta.preview, "preview.png");
    EXPECT_EQ(QImage(File("images/preview.png")).size(), Resources::LoadSprite("icons/zazodara").Size());
    EXPECT_EQ(console.Count("Defaulting scenario icon due to error: Failed to read built-in image."), 1);
}

TEST_F(ScenarioFolder, ASaveOutlivesThoseWhoAskedForIt)
{
    // The temporary QObject is destroyed at the end of this statement, before its answer can be
    // delivered. The callback must then not run, yet the files must still be written.
    ScenarioSaver(scenario).Save(scenario->path, std::make_unique<QObject>().get(), [](auto) { ADD_FAILURE(); });
    // Drops the fixture's reference to the scenario being saved. The new object has the same path
    // but writes nothing, so Load can succeed only through the save that was started above.
    scenario = Scenario::CreateNew("scenario_1", root);
    FinishWork();
    EXPECT_EQ(Load().GetLocalisedError(), "");
}

TEST_F(ScenarioFolder, ListingReportsEachFolderOnItsOwn)
{
    EXPECT_TRUE(List().HasValue());
    ASSERT_THAT(Save(), IsEmpty());
    WriteFile(root + "/__tester__", "an archive");
    WriteFile(root + "/stray/notes.txt", "no scenario");

    auto list = List().GetValue();
    ASSERT_THAT(list, SizeIs(2));
    // Listing order is not relied on. False sorts before true, so the readable scenario comes
    // first and the stray folder second. The plain file __tester__ has no entry at all.
    std::ranges::sort(list, {}, &AbstractError::HasError);
    EXPECT_EQ(list[0].GetValue()->UniqueDir(), scenario->path);
    EXPECT_EQ(list[0].GetValue()->ticksCreated, scenario->meta.ticksCreated);
    EXPECT_EQ(list[1].GetLocalisedError(), "Scenario .json file " + root + "/stray/meta.json does not exist.");

    std::stop_source cancellation;
    // Stopped before the call begins: the answer is an empty list, not an error.
    cancellation.request_stop();
    const auto cancelled = List(cancellation.get_token());
    EXPECT_TRUE(cancelled.HasValue() && cancelled.GetValue().empty());

    // The root itself is now a regular file, so the listing as a whole fails instead of a single
    // entry.
    root += "/__tester__";
    EXPECT_TRUE(List().GetLocalisedError().contains(root));
}

/// A pipe or a device would keep a worker waiting, or reading, for good, and a file far beyond any scenario's size
/// would take all memory. Each is refused at once with its reason, and the listing goes on with the other folders.
TEST_F(ScenarioFolder, ReadsOnlyRegularFilesOfAReasonableSize)
{
    // A second, intact folder shows that one bad entry does not spoil the listing. Its save is not
    // waited for here; the Save below drains both.
    const auto other = Scenario::CreateNew("other", root);
    ScenarioSaver(other).Save(other->path, &receiver, [](auto) {});
    ASSERT_THAT(Save(), IsEmpty());

    // Pairs a function that puts something unusual at a path, and tells whether it succeeded, with
    // the end of the expected message. The test adds the quote and the path in front.
    const std::pair<std::function<bool(const QByteArray&)>, QString> cases[] = {
        {[](const QByteArray& path) { return ::mkfifo(path, 0600) == 0; }, "' is not a regular file."},
        {[](const QByteArray& path) { return ::symlink("/dev/null", path) == 0; }, "' is not a regular file."},
        {[](const QByteArray& path) {
             // Extends the new file to 65 * 1,048,576 = 68,157,440 bytes, one megabyte over the
             // limit, without writing any data.
             return QFile(path).open(QIODevice::WriteOnly) && ::truncate(path, 65 << 20) == 0;
         },
         "' is larger than 64 MB."},
    };
    for (const auto& [make, reason] : cases) {
        // The two names cover both readers: listing opens meta.json, and loading opens zones.json.
        for (const QString name : {"meta.json", "zones.json"}) {
            // The regular file has to go first, because mkfifo and symlink fail if the name is
            // taken.
            ASSERT_TRUE(QFile::remove(File(name)) && make(QFile::encodeName(File(name))));
            if (name == "zones.json") {
                EXPECT_EQ(Load().GetLocalisedError(), "'" + File(name) + reason);
            } else {
                const ErrorOr<ScenarioLoader::MetaList> list = List();
                const auto failed = std::ranges::find_if(list.GetValue(), &AbstractError::HasError);
                ASSERT_THAT(list.GetValue(), SizeIs(2)) << reason.toStdString();
                ASSERT_NE(failed, list.GetValue().end()) << reason.toStdString();
                EXPECT_EQ(failed->GetLocalisedError(), "'" + File(name) + reason);
            }
            // Removes the pipe, link or oversized file before saving, so that the next case starts
            // from an ordinary folder.
            QFile::remove(File(name));
            ASSERT_THAT(Save(), IsEmpty());
        }
    }
}

/// Limits the memory that the process may map from now on to what it has mapped and a little more.
class MemoryLimit
{
public:
    explicit MemoryLimit(rlim_t moreBytes)
    {
        QFile statm("/proc/self/statm");
        const bool isRead = statm.open(QIODevice::ReadOnly);
        // The first number in statm is the mapped size in pages. With pages of 4096 bytes, 50,000
        // pages give 204,800,000 bytes.
        const rlim_t mapped = isRead ? statm.readAll().split(' ').front().toULongLong() * ::getpagesize() : 0;
        getrlimit(RLIMIT_AS, &previous);
        const rlimit limit{mapped + moreBytes, previous.rlim_max};
        // If statm could not be read, mapped is 0 and no limit is set, since one of moreBytes
        // alone could lie below what is already in use. Tests have to check isSet.
        isSet = mapped > 0 && setrlimit(RLIMIT_AS, &limit) == 0;
    }
    ~MemoryLimit() { setrlimit(RLIMIT_AS, &previous); }

    bool isSet = false;

private:
    rlimit previous{};
};

/// The tree of a large file takes many times its size, and running out of memory while building it must be an error
/// like any other, not the end of the program.
TEST_F(ScenarioFolder, AFileTooLargeForTheMemoryLeftIsAnErrorAndLoadsOnceThereIsRoom)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "A sanitizer maps its memory up front, so a limit on the mapped memory does not reach it.";
#endif
    ASSERT_THAT(Save(), IsEmpty());
    QByteArray zones = R"({"zones":[)";
    constexpr int zoneCount = 1'100'000;
    // An entry and its comma take 22 bytes, so the file has about 24.2 million. That is well below
    // the 64 MB limit, so the load is not refused for its size and gets as far as building the
    // tree.
    for (int zone = 0; zone < zoneCount; ++zone)
        zones += QByteArray(zone ? "," : "") + R"({"a":0,"b":[1,2,3,4]})";
    zones += "]}";
    WriteFile(File("zones.json"), zones);
    ASSERT_EQ(List().GetLocalisedError(), "");

    // Too little even to begin, and enough to begin but not to finish.
    for (const rlim_t moreBytes : {rlim_t{128} << 20, rlim_t{640} << 20}) {
        // Lives for one round only. The old limit is back before the next round measures the
        // mapped memory, and before the final Load, which must succeed.
        const MemoryLimit limit(moreBytes);
        ASSERT_TRUE(limit.isSet);
        EXPECT_EQ(Load().GetLocalisedError(), "There was not enough memory to finish.") << (moreBytes >> 20) << " MB";
    }
    EXPECT_EQ(Load().GetLocalisedError(), "");
}

/// Reads that hang on a stuck mount hold up every worker that they reach; a save still gets through.
TEST_F(ScenarioFolder, SavesWhileEveryOtherWorkerIsStuck)
{
    const BusyWorkers workers;
    // An empty optional means that no answer has come, while an empty vector inside it means
    // success.
    std::optional<std::vector<Error>> saved;
    ScenarioSaver(scenario).Save(scenario->path, &receiver, [&](auto answer) { saved = answer; });
    // FinishWork cannot be used here, since it would wait for the stuck workers too. The loop
    // sleeps until an event arrives and ends once the callback has run.
    while (!saved)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_THAT(*saved, IsEmpty());
    EXPECT_TRUE(QFileInfo::exists(File("meta.json")));
}

TEST_F(ScenarioFolder, AnOfficialScenarioLoadsWhateverSectionsItHas)
{
    WriteFile(home.filePath("built-in/official/genie/region.json"), R"({"num_caves_start":3})");
    Resources::Mount(home.filePath("built-in"));

    // The callback has run by the time the call returns, so the result is read without FinishWork.
    // The value 3 comes from the file, 6 is the default for a key that it lacks, and the insurgent
    // section, which has no file, keeps its defaults instead of causing an error.
    ScenarioLoader(root).LoadOfficial(MetaVariables("official/genie"),
                                      [&](auto loaded) { scenario = loaded.GetValue(); });
    EXPECT_EQ(scenario->region.num_caves_start, 3);
    EXPECT_EQ(scenario->region.starting_intel_zones, 6);
    EXPECT_EQ(scenario->insurgent.invasion_shock, 0);
}

} // namespace
} // namespace ostrel

/*
 * Fuzzes the readers of scenario sections, tables, archives, settings and drawings. In each test
 * make builds an input from a valid sample, and read gives it to the reader, checks the outcome
 * and returns whether the input was accepted. For sections, tables and settings, what was saved
 * after a first load must come out the same after a second one. The file tests work in one folder
 * per test, so each input has to replace or clear away what the last one left.
 */
#include "editor/settings/GameSettings.h"
#include "foundation/io/FileStreamStrategy.h"
#include "foundation/io/ZipManager.h"
#include "geometry/polygons/SvgPolygon.h"
#include "platform/json/Json.h"
#include "robustness/Samples.h"
#include "robustness/fuzzing/Fuzz.h"
#include "support/Files.h"
#include "support/online/Archives.h"

#include <filesystem>

namespace ostrel {
namespace {

/// An input of the tests that serve several files: the file's name, a line break and the content.
struct NamedFile
{
    // Splits at the first line break, so "techs.csv\na\nb" gives the name "techs.csv" and the
    // content "a\nb". The input must hold a break, and a name cannot contain one.
    explicit NamedFile(const QByteArray& input)
        : name(input.first(input.indexOf('\n'))), content(input.sliced(input.indexOf('\n') + 1))
    {}

    static QByteArray Input(const QString& name, const QByteArray& content) { return name.toUtf8() + '\n' + content; }

    QString name;
    QByteArray content;
};

class FuzzedFile : public testing::Test
{
protected:
    const QTemporaryDir folder = FolderInMemory();
};

TEST_F(FuzzedFile, ASectionThatLoadsIsSavedAndLoadedUnchanged)
{
    const auto sample = SampleScenario(folder.path(), 1);
    const std::vector<ScenarioVariables*> sampleSections = sample->GetAllVariables(Scenario::Sections::WithMeta);
    // Kept in the order of sampleSections, so that one index finds both a section's text and its
    // file name.
    QByteArrayList samples;
    for (ScenarioVariables* section : sampleSections)
        samples << Json::Write(section->AsRecord());

    const auto make = [&](Mutator& mutator) {
        const qsizetype index = mutator.Below(samples.size());
        return NamedFile::Input(sampleSections[index]->GetFilename(), mutator.Text(samples[index]));
    };
    const auto loadAndWrite = [&](const QString& name, const QByteArray& json) -> std::optional<QByteArray> {
        WriteFile(folder.filePath(name), json);
        // A new scenario for each load, so that nothing from an earlier input shows through where
        // the file leaves a field out.
        Scenario scenario(MetaVariables{folder.path()});
        // Fixed, so that two loads of a file that does not set it cannot differ in it.
        scenario.meta.ticksCreated = 1;
        const auto sections = scenario.GetAllVariables(Scenario::Sections::WithMeta);
        // The result is used without a check for the end, because each name comes from a section
        // of the sample.
        ScenarioVariables& section = **std::ranges::find(sections, name, &ScenarioVariables::GetFilename);
        return section.Load(folder.path()).HasError() ? std::nullopt : std::optional(Json::Write(section.AsRecord()));
    };
    const auto read = [&](const QByteArray& input) {
        const NamedFile file(input);
        const std::optional<QByteArray> saved = loadAndWrite(file.name, file.content);
        if (saved) {
            EXPECT_EQ(loadAndWrite(file.name, *saved), saved);
        }
        return saved.has_value();
    };
    Fuzz({.name = "sections", .words = {"preview.png", "events/unflag", "{},", "null,"}, .make = make, .read = read});
}

/// A table of a few columns, since a change is lost among the hundred of a whole one.
QByteArray SomeColumnsOf(const QByteArrayList& header, const QByteArrayList& row, Mutator& mutator)
{
    QByteArrayList names;
    QByteArrayList cells;
    // Takes one to six columns, and may take the same one twice. Name and cell are added together,
    // so they still match; the row must have a cell for each name in the header.
    for (qsizetype count = 1 + mutator.Below(6); count > 0; --count) {
        const qsizetype column = mutator.Below(header.size());
        names << header[column];
        cells << row[column];
    }
    QByteArray rows = cells.join(',');
    // Repeats the row, so that "x" becomes "x\r\nx" and the reader meets two rows with the same
    // content.
    if (mutator.OneIn(8))
        rows += "\r\n" + rows;
    // The header is altered only one time in eight. Otherwise its names stay known, and the change
    // reaches the parsing of the cells.
    return mutator.OneIn(8) ? mutator.Text(names.join(',') + '\n' + rows) : names.join(',') + '\n' + mutator.Text(rows);
}

// Splits only where one quoted cell ends and the next begins, so a comma inside a cell does no
// harm: "a,b","c" gives "a,b" and "c", each with its quotes. This needs a line whose cells are all
// quoted.
QByteArrayList CellsOf(const QByteArray& line)
{
    return line.trimmed().replace("\",\"", "\"\n\"").split('\n');
}

TEST_F(FuzzedFile, ATableThatLoadsIsSavedAndLoadedUnchanged)
{
    // Saving a sample gives tables just as the program writes them, with the header in the first
    // line and the row in the second.
    ASSERT_EQ(SampleScenario(folder.path(), 1)->initiative.Save(folder.path()), Error::none);
    struct Table
    {
        QString name;
        QByteArrayList header;
        QByteArrayList row;
    };
    std::vector<Table> tables;
    for (const char* name : {"techs.csv", "actions.csv"}) {
        const QByteArrayList lines = ReadFile(folder.filePath(name)).split('\n');
        tables.push_back({name, CellsOf(lines[0]), CellsOf(lines[1])});
        // Loading reads the whole folder, so a sample left here would mix with the table under
        // test.
        QFile::remove(folder.filePath(name));
    }

    const auto make = [&](Mutator& mutator) {
        const Table& table = mutator.Pick(tables);
        return NamedFile::Input(table.name, SomeColumnsOf(table.header, table.row, mutator));
    };
    const auto loadAndSave = [&](const QString& path) -> std::optional<QByteArray> {
        InitiativeVariables initiatives;
        if (initiatives.Load(folder.path()).HasError())
            return std::nullopt;
        // Overwrites the input in the same folder, which is why a second call with the same path
        // loads what the first one saved.
        EXPECT_EQ(initiatives.Save(folder.path()), Error::none);
        // A save that leaves no file counts as empty content. That is still a value, so the second
        // round is compared all the same.
        return QFile::exists(path) ? ReadFile(path) : QByteArray();
    };
    const auto read = [&](const QByteArray& input) {
        const NamedFile file(input);
        const QString path = folder.filePath(file.name);
        WriteFile(path, file.content);
        const std::optional<QByteArray> saved = loadAndSave(path);
        if (saved) {
            EXPECT_EQ(loadAndSave(path), saved);
        }
        QFile::remove(path);
        return saved.has_value();
    };
    Fuzz({.name = "tables", .words = {"True", "no", "#FF8800", "a,b", "!all", "\",\""}, .make = make, .read = read});
}

TEST_F(FuzzedFile, AnArchiveIsUnpackedInsideItsDestinationOrNotAtAll)
{
    // Deep enough that an entry which climbs out lands where the test sees it.
    const QString parent = folder.filePath("a/b");
    const QString archive = folder.filePath("archive.zip");
    WriteTree(parent, {{"scenario/meta.json", "{}"}, {"scenario/images/é.png", QByteArray(300, 'x')}});
    ASSERT_TRUE(ZipManager::CreateZipArchive(parent + "/scenario", archive, ZipManager::Entries::InFolder));
    const QByteArray deflated = ReadFile(archive);
    // The folder was needed only to make the archive, and would spoil the count of what is left at
    // the end.
    QDir(parent + "/scenario").removeRecursively();

    const auto make = [&](Mutator& mutator) {
        // A third of the inputs are damaged forms of the real archive. The rest are built around
        // altered entry names, and half of those stay whole otherwise, so that a bad name gets as
        // far as the unpacking.
        if (mutator.OneIn(3))
            return mutator.Binary(deflated);
        const QByteArray stored = ZipOf({{mutator.Text("s/meta.json"), "{}"}, {mutator.Text("s/images/a.png"), "x"}});
        return mutator.OneIn(2) ? mutator.Binary(stored) : stored;
    };
    const auto read = [&](const QByteArray& input) {
        WriteFile(archive, input);
        const bool isUnpacked = !ZipManager::DecompressZipArchive(archive, parent + "/out").HasError();

        const std::filesystem::path root = folder.path().toStdString();
        // The number removed is 0 if "out" does not exist, so a failed unpacking must not leave
        // even an empty folder. The removal also clears the way for the next input.
        EXPECT_EQ(std::filesystem::remove_all(root / "a/b/out") > 0, isUnpacked);
        // Only the archive, "a" and "a/b" are left.
        EXPECT_EQ(std::ranges::distance(std::filesystem::recursive_directory_iterator(root)), 3);
        return isUnpacked;
    };
    const QByteArrayList words{"../../", "..\\", "/../", "./", "//", "C:/", "s/", "PK\1\2", "PK\6\6", "\xFF\xA1"};
    Fuzz({.name = "archives", .words = words, .make = make, .read = read});
}

TEST_F(FuzzedFile, AnySettingsFileGivesSettingsThatAreKeptUnchanged)
{
    const CryptFile crypt;
    const auto encrypted = [&](const QByteArray& json) { return crypt.EncryptData(json).GetValue(); };
    const auto loadAndWrite = [&](const QByteArray& bytes) {
        WriteFile(folder.filePath("settings.bin"), bytes);
        editor::GameSettings settings(std::make_unique<FileStreamStrategy>("settings.bin", folder.path()));
        return Json::Write(settings);
    };
    // What an empty file gives serves as the defaults, by which read later tells whether an input
    // had any effect.
    const QByteArray defaults = loadAndWrite({});
    // Differs from the defaults wherever they hold true or an empty text, so that loading it can
    // be noticed.
    const QByteArray sample = QByteArray(defaults).replace("true", "false").replace(R"("")", R"("text")");

    const auto make = [&](Mutator& mutator) {
        // One input in four is damaged after encryption. The others are altered as JSON and then
        // encrypted properly, so that they get past the decryption to the JSON reader.
        return mutator.OneIn(4) ? mutator.Binary(encrypted(sample)) : encrypted(mutator.Text(sample));
    };
    const auto read = [&](const QByteArray& input) {
        const QByteArray saved = loadAndWrite(input);
        // Loading settings reports no error here, so equality with the defaults is the only sign
        // that nothing was taken. An input that happens to spell out the defaults counts the same.
        if (saved == defaults)
            return false;
        EXPECT_EQ(loadAndWrite(encrypted(saved)), saved);
        return true;
    };
    Fuzz({.name = "settings", .make = make, .read = read});
}

TEST(FuzzedDrawing, GivesOutlinesWithFiniteCornersAndNamesOfTheirOwn)
{
    const QByteArray sample = R"(<svg style="enable-background:new -5 5 90 90;"><g>
<polygon id="a" points="0,0 40,0 40,40 0,40"/><polygon id="b" points="41,1 80,0 80,40 40,40 41,1"/></g>
<switch><polygon points="0,42 20,80 40,42"/></switch></svg>)";

    const auto read = [](const QByteArray& input) {
        const auto outlines = SvgPolygon::ParseFromXml(input, {90, 90});
        QSet<QString> idents;
        for (const SvgPolygon& outline : outlines.GetValue()) {
            idents << outline.ident;
            EXPECT_FALSE(outline.coordinates.empty());
            // The sum is tested because two finite numbers can still overflow to infinity when
            // added.
            for (const Vector2 corner : outline.coordinates)
                EXPECT_TRUE(std::isfinite(corner.x + outline.position.x) &&
                            std::isfinite(corner.y + outline.position.y));
        }
        // A set drops duplicates, so the sizes match only if no two outlines share a name.
        EXPECT_EQ(idents.size(), std::ssize(outlines.GetValue()));
        return outlines.HasValue();
    };
    // Some words provoke clashes and loops: one adds another polygon with the id "a", and the
    // entity e refers to itself twice, so expanding it without a limit would never end.
    Fuzz({.name = "drawings",
          .words = {"<g>", "</g>", "<g/>", "a", "a-1", " 0,0", "&amp;", "&#0;", "<![CDATA[", "<!--", ";", ":",
                    R"(<polygon id="a" points="1,1"/>)", R"(<!DOCTYPE s [<!ENTITY e "&e;&e;">]>)", "&e;"},
          .make = [&](Mutator& mutator) { return mutator.Text(sample); },
          .read = read});
}

} // namespace
} // namespace ostrel

/*
 * Checks how contexts turn values, objects, chapters and records into bytes and back. Tests write
 * through a SaveContext, use its body directly or store it as a file behind a header, and read it
 * through a LoadContext. Reads have to follow the order of the writes, unless the loader moves to
 * a chapter by name. Errors show in the captured console and in the context's status, so tests
 * look at both.
 */
#include "foundation/datastructures/Size.h"
#include "foundation/io/FileStreamStrategy.h"
#include "foundation/serialization/SerializeVersionAttribute.h"
#include "platform/animation/Animator.h"
#include "platform/resources/Resources.h"
#include "support/ConsoleCapture.h"
#include "support/Files.h"
#include "support/Saves.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace ostrel {
namespace {

NAMED_ENUM(Supplies, "Supplies", None = 0, Food = 1, Fuel = 2);

} // namespace

// The unnamed namespace closes before this because a specialization has to stand in a namespace
// that encloses the primary template. With it, a combined value such as 3 is saved as "Food,
// Fuel".
template <>
inline constexpr bool Utils::isFlagEnum<Supplies> = true;

namespace {

struct Outpost
{
    // The order of this table is the byte order in the older layout, and the attribute on morale
    // keeps it out of versions before V30.
    static const FieldTable<Outpost>& Fields()
    {
        static const FieldTable<Outpost> fields{
            FIELD(troops), FIELD(name).With<SerializeVersionAttribute>(SerializationVersion::V20),
            FIELD(morale).With<SerializeVersionAttribute>(SerializationVersion::V30), FIELD(isHeld)};
        return fields;
    }

    int troops = 0;
    QString name;
    float morale = 0;
    bool isHeld = false;
};

// Serializes its successor before its own number, so the inner bytes come first, and notes its
// number on completion to reveal the order of those calls.
struct Link : Serializable, ISerializeCompleted
{
    Link(int number, std::vector<int>& completed, Link* next = nullptr)
        : number(number), completed(completed), next(next)
    {}

    void Serialize(Context& context, SerializationVersion, Phase) override
    {
        // A flag tells whether next is present. When the saved flag is true, loading needs an
        // object already in place, because the link is filled and not created.
        context.SerializeNullable(next).Serialize(number);
    }
    void SerializeComplete(Context&, SerializationVersion, Phase) override { completed.push_back(number); }

    int number;
    std::vector<int>& completed;
    Link* next;
};

class ContextTest : public testing::Test
{
protected:
    /// Each chapter holds its position as an int.
    void SaveChapters(const QStringList& names)
    {
        for (int position = 0; const QString& name : names) {
            save.Chapter(name);
            save.Write(position++);
        }
    }

    ConsoleCapture console;
    SaveContext save{newestVersion};
};

TEST_F(ContextTest, WritesTheHeaderInFrontOfTheBodyAndReadsFromEverySource)
{
    EXPECT_TRUE(save.Chapter("a"));
    save.Write(5);
    EXPECT_EQ(save.WriteToFile("game.bin"), Error::none);
    const QString path = Context::GetFullFilePath("game.bin");
    EXPECT_EQ(ReadFile(path),
              "\x11OSTREL_SURGE_SAVE" + QByteArray::fromHex("2f000000 01000000 0161 00000000 ffffffff 0161 05000000"));
    // Counts the body alone: 2 bytes for the chapter name and 4 for the int.
    EXPECT_EQ(console.Count("Writing 6 bytes to game.bin"), 1);

    const QTemporaryDir folder;
    FileStreamStrategy file("built-in.bytes", folder.path());
    // A context can go on after it was written out, so the files written from here hold both
    // values.
    save.Write(6);
    EXPECT_EQ(save.WriteToFile(file), Error::none);
    EXPECT_EQ(save.WriteToFile("game.bin"), Error::none);
    Resources::Mount(folder.path());

    // Reaches the same content through a strategy, a name, a whole path, a mounted resource named
    // without its extension, and the save context in memory.
    LoadContext sources[]{LoadContext(file), LoadContext("game.bin"), LoadContext(path, LoadContext::Path::Whole),
                          LoadContext("built-in", LoadContext::Path::Whole), LoadContext(save)};
    for (LoadContext& load : sources) {
        EXPECT_EQ(load.Version(), newestVersion);
        EXPECT_TRUE(load.Chapter("a"));
        EXPECT_EQ(load.ReadInt(), 5);
        EXPECT_EQ(load.ReadInt(), 6);
        EXPECT_EQ(load.Status(), Error::none);
        // Disposing reports unread bytes, which is why the check after the loop finds no "left".
        load.Dispose();
    }
    EXPECT_EQ(console.Count("left"), 0);
}

TEST_F(ContextTest, AMissingSourceIsLoggedAndFailsThePass)
{
    const FileStreamStrategy file("none.bin", "/nowhere");
    LoadContext byStrategy(file), byName("none.bin");
    EXPECT_TRUE(byStrategy.HasError() && byName.HasError());
    EXPECT_FALSE(byName.Chapter("a"));
    EXPECT_EQ(byName.ReadInt(), 0);
    EXPECT_EQ(console.Count("Created Load context from empty file: /nowhere/none.bin"), 1);
    EXPECT_EQ(console.Count("none.bin' for deserialization."), 1);
}

TEST_F(ContextTest, AFailedWriteIsReportedAndAFailedPassKeepsTheOldFile)
{
    WriteFile(Context::GetFullFilePath("game.bin"), "old");
    // game.bin is a plain file here, so nothing can be created below it.
    EXPECT_TRUE(save.WriteToFile("game.bin/below-a-file").HasError());
    // The null element fails the pass, and the write that follows must then leave the old file
    // alone.
    save.Serialize(std::vector<Serializable*>{nullptr});
    EXPECT_TRUE(save.WriteToFile("game.bin").HasError());
    EXPECT_EQ(ReadFile(Context::GetFullFilePath("game.bin")), "old");
}

TEST_F(ContextTest, AFileCutAtAnyByteOrWithWildOffsetsFails)
{
    SaveChapters({"a", "b"});
    const auto loads = [](const QByteArray& bytes) {
        WriteFile(Context::GetFullFilePath("game.bin"), bytes);
        LoadContext load("game.bin");
        return load.Chapter("a") && load.ReadInt() == 0 && load.Chapter("b") && load.ReadInt() == 1;
    };
    const QByteArray whole = save.GetMetaData() + save.Body();
    // The full size is included, as the one length that has to load.
    for (qsizetype size = 0; size <= whole.size(); ++size)
        EXPECT_EQ(loads(whole.first(size)), size == whole.size()) << size;

    // The 4-byte count and the 2-byte name "a" stand before the first start: 22 + 4 + 2 = 28.
    constexpr qsizetype chapterCount = 22, firstStart = 28;
    for (const qsizetype at : {chapterCount, firstStart})
        for (const int wild : {-1, std::numeric_limits<int>::max()})
            EXPECT_FALSE(loads(QByteArray(whole).replace(at, 4, Saved(wild)))) << at << ' ' << wild;

    // The replacement has the same length, so the offsets still hold. A foreign tag is logged but
    // does not stop the load.
    EXPECT_TRUE(loads(QByteArray(whole).replace("SURGE", "OTHER")));
    EXPECT_EQ(console.Count("'OSTREL_OTHER_SAVE', which does not match expected value 'OSTREL_SURGE_SAVE'"), 1);
}

TEST_F(ContextTest, ChaptersCanBeReadInAnyOrder)
{
    save.Write(true);
    SaveChapters({"b", "c"});
    // The refused chapter is still recorded and its name written. The body has 15 bytes: 1 for the
    // bool, 6 each for "b" and "c", and 2 for this name.
    EXPECT_FALSE(save.Chapter("b"));
    EXPECT_EQ(console.Count("Saving chapter 'b' is not unique."), 1);

    LoadContext load(save);
    EXPECT_TRUE(load.ReadBool());
    EXPECT_FALSE(load.Chapter("B"));
    EXPECT_EQ(console.Count("These chapters are available: b,c,b"), 1);

    EXPECT_TRUE(load.Chapter("c"));
    EXPECT_EQ(console.Count("Requested to read 'c' but chronologically encountered 'b'."), 1);
    // "c" was left at offset 9, right after its name, while its int runs up to 13; moving on
    // reports this and stores the 9.
    EXPECT_TRUE(load.Chapter("b"));
    EXPECT_EQ(console.Count("chapter: 'c', finished reading at offset 9 when 13 is expected."), 1);
    EXPECT_EQ(load.Chapters()[1].lastReadEarlyTerminatedOffset, 9);
    // This is the position saved in the first "b"; the second one has no int, so the name leads to
    // the first.
    EXPECT_EQ(load.ReadInt(), 0);

    EXPECT_TRUE(load.Chapter("c"));
    // Still 1, because "b" was read to its end at offset 7.
    EXPECT_EQ(console.Count("Error reading chapter"), 1);
    // A body of 15 bytes has no position -1 or 15, and a refused seek leaves the offset at 9.
    EXPECT_FALSE(load.Seek(-1) || load.Seek(15));
    load.Dispose();
    EXPECT_EQ(console.Count("Read 9 bytes from load context. There are 6 byte(s) left."), 1);
}

TEST_F(ContextTest, MisplacedCallsWarnAndMoveNoBytes)
{
    std::vector<float> array{1}, list{1};
    save.Read(array);
    save.ReadList(list);
    EXPECT_EQ(save.ReadSize(), Size());
    // A refused Read empties its array, while a refused ReadList leaves the list as it was.
    EXPECT_EQ(std::pair(array.size(), list.size()), std::pair(0uL, 1uL));
    EXPECT_EQ(console.Count("Can't read on on a saving context"), 3);

    save.Write(std::vector{2.0f});
    save.Write(quint8{2});
    LoadContext load(save);
    load.Write(1);
    EXPECT_EQ(console.Count("Can't write on a loading context"), 1);
    // The elements read are appended, so the 1 already in the list stays.
    load.ReadList(list);
    EXPECT_THAT(list, testing::ElementsAre(1, 2));
    // The byte is 2; a bool reads as true for it, not just for 1.
    EXPECT_TRUE(load.ReadBool());
}

TEST_F(ContextTest, ObjectsAreCompletedInTheOrderTheyBegan)
{
    std::vector<int> completed;
    Link inner(2, completed), outer(1, completed, &inner), inArray(3, completed);
    save.Serialize(outer).Serialize({&inArray}).Complete();
    // The number 3 is missing: the object passed in a list gets no completion call.
    EXPECT_THAT(completed, testing::ElementsAre(1, 2));
    EXPECT_EQ(save.Body(), SavedInRow(true, false, 2, 1, false, 3));

    EXPECT_FALSE(LoadInto(inner, Saved(outer))) << "There is nothing to load its next link into";
    EXPECT_TRUE(LoadInto(outer, Saved(inArray)));
    // The loaded flag says there is no successor, so inner keeps its number.
    EXPECT_EQ(std::pair(outer.number, inner.number), std::pair(3, 2));
}

TEST_F(ContextTest, AConditionalBlockFollowsTheSavedFlag)
{
    EXPECT_TRUE(save.IfTrueDuringSave(true, [&] { save.Write(7); }));
    EXPECT_FALSE(save.IfTrueDuringSave(false, [] { FAIL(); }));
    LoadContext load(save);
    // While loading, the flag from the save decides and the condition passed here is ignored.
    EXPECT_TRUE(load.IfTrueDuringSave(false, [&] { EXPECT_EQ(load.ReadInt(), 7); }));
    EXPECT_FALSE(load.IfTrueDuringSave(true, [] { FAIL(); }));
}

TEST_F(ContextTest, EnumerationsGoByName)
{
    // 5 contains a bit that has no name, so it is saved as a number in text form.
    for (const int number : {0, 3, 5}) {
        auto value = static_cast<Supplies>(number);
        save.SerializeEnum(value);
    }
    EXPECT_EQ(save.Body(), SavedInRow(QString("None"), QString("Food, Fuel"), QString("5")));
    save.Write(QString("fuel"));
    save.Write(QString("food"));

    LoadContext load(save);
    Supplies value = Supplies::Food;
    for (const int number : {0, 3, 5, 2}) {
        load.SerializeEnum(value);
        EXPECT_EQ(static_cast<int>(value), number);
    }
    // The names match regardless of case by default. Here "food" is not accepted, and value keeps
    // Fuel from the loop.
    load.SerializeEnum(value, Qt::CaseSensitive);
    EXPECT_EQ(value, Supplies::Fuel);
    EXPECT_EQ(console.Count("Cannot parse enum value 'food' into enum instance."), 1);
}

TEST_F(ContextTest, ARecordIsJsonInNewVersionsAndAFieldSequenceInOldOnes)
{
    using enum SerializationVersion;
    const Outpost outpost{3, "Ridge", 0.5f, true};
    EXPECT_EQ(Saved(outpost, V39), Saved(QString(R"({"troops":3,"name":"Ridge","morale":0.5,"isHeld":true})")));
    // The old layout cannot hold the string field, so name is left out and logged. V29 also lacks
    // morale.
    EXPECT_EQ(Saved(outpost, V38), SavedInRow(3, 0.5f, true));
    EXPECT_EQ(Saved(outpost, V29), SavedInRow(3, true));

    Outpost loaded;
    EXPECT_TRUE(LoadInto(loaded, Saved(outpost, V29), V29));
    EXPECT_EQ(console.Count(R"(Unable to Serialize value "name". Field type "string" is not supported)"), 1);
    // Fields absent from the JSON keep their values, so troops and isHeld remain from the V29
    // load, and the broken text below changes nothing either.
    EXPECT_TRUE(LoadInto(loaded, Saved(QString(R"({"name":"Ridge","morale":0.5})"))));
    EXPECT_FALSE(LoadInto(loaded, Saved(QString("{"))));
    EXPECT_EQ(Saved(loaded), Saved(outpost));
}

TEST_F(ContextTest, AnAnimatorGoesOnWhereItWasSaved)
{
    Animator saved, loaded;
    float shown = 0;
    saved.AddState("wave", {.seconds = 4});
    loaded.AddState("wave", {.seconds = 4, .pose = [&](float time) { shown = time; }});
    EXPECT_EQ(Saved(saved), SavedInRow(0, 0.0f));

    saved.Play("wave", 0.25f);
    // Play takes a share of the state's length but the record holds seconds: 0.25 * 4 = 1. Loading
    // turns this back into 0.25 for the pose.
    EXPECT_EQ(Saved(saved), SavedInRow(Animator::StringToHash("wave"), 1.0f));
    EXPECT_TRUE(LoadInto(loaded, Saved(saved)));
    EXPECT_EQ(shown, 0.25f);
}

} // namespace
} // namespace ostrel

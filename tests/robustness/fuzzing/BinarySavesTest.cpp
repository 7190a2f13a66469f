/*
 * Feeds damaged binary saves to the loader and checks that whatever loads can be saved, loaded
 * again without a change and played on. SavedGame gathers the kinds of values, and its one
 * Serialize method serves both directions. A sample that has been played once is saved, the fuzzer
 * alters its bytes, and each altered input goes through a file into a new SavedGame.
 */
#include "foundation/datastructures/CountSet.h"
#include "foundation/datastructures/DynBitSet.h"
#include "foundation/datastructures/Set.h"
#include "foundation/serialization/binary/LoadContext.h"
#include "foundation/serialization/binary/SaveContext.h"
#include "foundation/services/AudioSettings.h"
#include "foundation/simulation/SurgeDate.h"
#include "foundation/statistics/AverageChange.h"
#include "foundation/statistics/Line.h"
#include "robustness/Samples.h"
#include "robustness/fuzzing/Fuzz.h"
#include "support/Files.h"

namespace ostrel {
namespace {

/// One of each kind of thing that a save holds.
struct SavedGame
{
    // The order of these calls is the format. Loading and saving share them, so a member added
    // here is both written and read at the same place.
    void Serialize(Context& context)
    {
        context.Chapter("values");
        context.Serialize(name).Serialize(bytes).Serialize(numbers).Serialize(names).Serialize(moment);
        context.Serialize(span).Serialize(id).Serialize(RecordRef(audio)).SerializeNullable(&date);
        context.Chapter("objects");
        context.Serialize(random).Serialize(bits).Serialize(counts).Serialize(average).Serialize(change);
        context.Serialize(line).Complete();
    }

    /// Goes on as a game would, which shows up a loaded state that its class could never have reached itself.
    void Play()
    {
        for (const float value : {3.0f, -1.0f, 8.0f}) {
            average.Add(value);
            change.Add(value);
            line.AddPoint(value, value);
        }
        // The results are dropped, as the calls matter only for what they touch in a loaded state.
        average.Min();
        change.Predict(10);
        line.AverageLine();
        line.SampleLine();
        bits.Add(70);
        bits.Random(random);
        counts.Add("dam");
        names.Add("dam");
    }

    QByteArray Saved()
    {
        SaveContext save(SerializationVersion::V47_SIMPLIFICATION);
        Serialize(save);
        // This also holds for a game filled from damaged bytes: whatever state loading leaves must
        // be one that can be saved.
        EXPECT_EQ(save.Status(), Error::none);
        return save.GetMetaData() + save.Body();
    }

    QString name = "Zoë";
    QByteArray bytes = "raw";
    std::vector<float> numbers{1, 2};
    Set<QString> names;
    DateTime moment;
    TimeSpan span;
    QUuid id;
    AudioSettings audio;
    SurgeDate date{2002, 3, 4};
    Rand random{7};
    DynBitSet bits;
    CountSet<QString> counts;
    MovingAverage average{4};
    AverageChange change{2};
    Line line{0, 10, 1, Color(), "line", 0, true};
};

TEST(FuzzedSave, ThatLoadsIsSavedAndLoadedUnchangedAndCanBePlayedOn)
{
    const QTemporaryDir folder = FolderInMemory();
    SavedGame sampleGame;
    // Comes before Play, so that the values are added with this switched on.
    sampleGame.average.SetCalcMinMax(true);
    sampleGame.Play();
    const QByteArray sample = sampleGame.Saved();

    const auto loadAndSave = [&](const QByteArray& bytes) -> std::optional<QByteArray> {
        WriteFile(folder.filePath("save"), bytes);
        LoadContext load(folder.filePath("save"), LoadContext::Path::Whole);
        SavedGame game;
        game.Serialize(load);
        // Saved before Play changes the game. Both also run after a failed load, since a
        // half-filled game must not crash either; only then is its result thrown away.
        const QByteArray saved = game.Saved();
        game.Play();
        return load.HasError() ? std::nullopt : std::optional(saved);
    };
    const auto read = [&](const QByteArray& input) {
        // The input itself is not compared, as loading may settle it into another form. If input A
        // is saved as B, then B must load and be saved as B again.
        const std::optional<QByteArray> saved = loadAndSave(input);
        if (saved) {
            EXPECT_EQ(loadAndSave(*saved), saved);
        }
        return saved.has_value();
    };
    Fuzz({.name = "saves", .make = [&](Mutator& mutator) { return mutator.Binary(sample); }, .read = read});
}

} // namespace
} // namespace ostrel

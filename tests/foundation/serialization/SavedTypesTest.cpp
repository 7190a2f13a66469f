/*
 * Checks the byte layout of saved types and how loading copes with short, damaged or impossible
 * records. Check does most of the work: it saves a value, compares the bytes, loads them back,
 * then repeats the load with cut and altered input. Later tests build records by hand with
 * SavedInRow to reach single rules, such as limits on sizes, merging into existing contents, and
 * differences between versions.
 */
#include "foundation/datastructures/Counter.h"
#include "foundation/datastructures/DynBitSet.h"
#include "foundation/datastructures/EnumDictionary.h"
#include "foundation/datastructures/Set.h"
#include "foundation/datastructures/Size.h"
#include "foundation/simulation/SurgeDate.h"
#include "foundation/statistics/AverageChange.h"
#include "foundation/statistics/Line.h"
#include "support/ConsoleCapture.h"
#include "support/Saves.h"

#include <gmock/gmock.h>

namespace ostrel {
namespace {

class SavedTypesTest : public testing::Test
{
protected:
    /// The value saves as these bytes and reads back equal. Cut short anywhere, it fails and changes nothing; with any
    /// byte damaged, what does load can be saved and loaded again.
    template <class T>
    void Check(const T& value, const QByteArray& bytes, const T& blank = {})
    {
        SCOPED_TRACE(TypeName(typeid(T)).toStdString());
        // Compared as hex text so that a mismatch is readable.
        EXPECT_EQ(Saved(value).toHex(' '), bytes.toHex(' '));
        T loaded = blank;
        EXPECT_TRUE(LoadInto(loaded, bytes));
        EXPECT_EQ(Saved(loaded), bytes);

        for (qsizetype at = 0; at < bytes.size(); ++at) {
            loaded = blank;
            // A cut at 0 is included, so even an empty record has to be refused.
            EXPECT_FALSE(LoadInto(loaded, bytes.first(at))) << at;
            EXPECT_EQ(Saved(loaded), Saved(blank)) << at;

            QByteArray damaged = bytes;
            // Flips all eight bits. The result may still be a valid value, so failing is allowed;
            // what matters is that a value which does load leaves a state that can be saved and
            // read again.
            damaged[at] = static_cast<char>(~damaged[at]);
            if (LoadInto(loaded, damaged)) {
                EXPECT_TRUE(LoadInto(loaded, Saved(loaded))) << at;
            }
        }
    }

    static QByteArray Hex(const char* digits) { return QByteArray::fromHex(digits); }

    ConsoleCapture console;
};

TEST_F(SavedTypesTest, PlainValuesKeepTheirLayoutAndSurviveDamage)
{
    Check(quint8{200}, Hex("c8"));
    Check(qint16{-2}, Hex("feff"));
    Check(0x01020304, Hex("04030201"));
    Check(qint64{-2}, Hex("feffffffffffffff"));
    Check(quint64{1} << 63, Hex("0000000000000080"));
    Check(1.0f, Hex("0000803f"));
    Check(true, Hex("01"));
    Check(QString(), Hex("00"), QString("old"));
    // The length counts UTF-8 bytes, not characters: 3 + 1 + 2 = 6. The byte order mark and the
    // zero character must both survive.
    Check(QString(QChar(0xFEFF)) + QChar(0) + u'é', Hex("06 efbbbf 00 c3a9"));
    // Lengths are stored in groups of 7 bits, lowest first, with the top bit set when more follow:
    // 300 = 2 * 128 + 44, and 44 with the top bit set is ac.
    Check(QString(300, u'a'), Hex("ac02") + QByteArray(300, 'a'));
    Check(Vector2{1, 2}, SavedInRow(1.0f, 2.0f));
    Check(Vector3{1, 2, 3}, SavedInRow(1.0f, 2.0f, 3.0f));
    Check(Color(1, 2, 3, 4), SavedInRow(1.0f, 2.0f, 3.0f, 4.0f));
    Check(Size(3, 4), SavedInRow(3, 4));
    Check(DateTime{5}, Saved(qint64{5}));
    // A tick is 100 nanoseconds, so one second is 10,000,000 ticks.
    Check(TimeSpan(std::chrono::seconds(-1)), Saved(qint64{-10'000'000}));
    // The first three groups are stored with their low byte first, the last eight bytes in the
    // order shown.
    Check(QUuid("00112233-4455-6677-8899-aabbccddeeff"), Hex("10000000 33221100 5544 7766 8899aabbccddeeff"));
}

TEST_F(SavedTypesTest, CollectionsKeepTheirLayoutAndSurviveDamage)
{
    Check(QByteArray("ab"), Hex("02000000 6162"), QByteArray("older"));
    Check(std::vector<qint16>{1, -1}, Hex("02000000 0100 ffff"));
    Check(std::vector<int>{}, Saved(0), {7});
    Check(std::vector{1.5f, 2.5f}, SavedInRow(2, 1.5f, 2.5f), {7});
    Check(std::vector{Vector2{1, 2}}, SavedInRow(1, 1.0f, 2.0f));
    Check(Set<QString>{"ab"}, SavedInRow(1, QString("ab")));
    // The highest bit, 65, gives a size of 66 and needs two words. Bits 0 and 2 make 5 in the
    // first; bit 65 is bit 1 of the second, which makes 2.
    Check(DynBitSet{0, 2, 65}, SavedInRow(66, 3, 2, quint64{5}, quint64{2}), DynBitSet{200});
    Check(DynBitSet(), SavedInRow(0, 0, 0), DynBitSet{1});

    CountSet<QString> counts;
    counts.Set("x", 2);
    // An entry with a count of 0 is kept and saved like the others.
    counts.Set("y", 0);
    Check(counts, SavedInRow(2, QString("x"), 2, QString("y"), 0));

    EnumDictionary<int> dictionary;
    EXPECT_EQ(dictionary.Add(5, 9), Error::none);
    EXPECT_EQ(dictionary.Add(2, 7), Error::none);
    // Keys are saved in ascending order, although 5 was added before 2.
    Check(dictionary, SavedInRow(2, 2, 7, 5, 9));
}

TEST_F(SavedTypesTest, ObjectsKeepTheirLayoutAndSurviveDamage)
{
    Check(SurgeDate(1, 2, 3), SavedInRow(1, 2, 3));
    // The text is not in the record, so the blank has to bring the same one.
    Check(Counter(4, "busy"), Saved(4), Counter(0, "busy"));

    const Rand rand(7);
    Check(rand, SavedInRow(QString("rng_zazodara_1996_tovd_v2"), QString("xorshift32"), static_cast<int>(rand.State())),
          Rand(1));

    MovingAverage average(4);
    average.SetCalcMinMax(true);
    for (const float value : {1, 4, 4})
        average.Add(value);
    // The mean is (1 + 4 + 4) / 3 = 3, the newest sample is at index 2, and the unused fourth
    // place is saved as 0.
    Check(average, SavedInRow(true, 3.0f, 2, 1.0f, 4.0f, 1, 0, 3, std::vector{1.0f, 4.0f, 4.0f, 0.0f}),
          MovingAverage(4));

    AverageChange change(1);
    // The first value gives no change yet. The second adds 12 - 10 = 2 as the one sample, and 12
    // is saved for the next difference.
    change.Add(10);
    change.Add(12);
    Check(change, SavedInRow(false, 2.0f, 0, 0.0f, 0.0f, 0, 0, 1, std::vector{2.0f}, 1, 12.0f), AverageChange(1));

    const Color red(1, 0, 0), blue(0, 0, 1);
    Line line(10, 20, 3, red, blue, "support", 1);
    line.AddPoint(4, 15);
    // The point's height is saved as a share of the range: (15 - 10) / (20 - 10) = 0.5.
    Check(line, SavedInRow(1, Vector2{4, 0.5f}, 10.0f, 20.0f, 0, 1, QString("support"), 3.0f, true, red, blue, 100),
          Line(0, 1, 1, blue, "", 0, false));
}

TEST_F(SavedTypesTest, ImpossibleSizesAndIndicesAreRefused)
{
    constexpr int huge = std::numeric_limits<int>::max();
    // These length bytes decode to the largest int, with a single byte behind them. The next
    // record spends more than five bytes on a length.
    EXPECT_FALSE(LoadInto(QString(), Hex("ffffffff07 61")));
    EXPECT_FALSE(LoadInto(QString(), Hex("8080808080 00")));
    // The count is far larger than the data that follows, so it has to be refused and not trusted
    // for an allocation.
    EXPECT_FALSE(LoadInto(std::vector<int>(), SavedInRow(huge, 1)));
    EXPECT_FALSE(LoadInto(std::vector<int>(), SavedInRow(-1, 1)));
    EXPECT_FALSE(LoadInto(QUuid(), Saved(QByteArray(15, 'a'))));
    EXPECT_FALSE(LoadInto(DateTime(), Saved(DateTime::maxTicks + 1)));

    // 65 bits need two words, but one is given. In the next records the count says 2 where one bit
    // is set, and the word 5 sets bit 2 in a set of size 2.
    EXPECT_FALSE(LoadInto(DynBitSet(), SavedInRow(65, 1, 1, quint64{1})));
    EXPECT_FALSE(LoadInto(DynBitSet(), SavedInRow(8, 2, 1, quint64{1})));
    EXPECT_FALSE(LoadInto(DynBitSet(), SavedInRow(2, 1, 1, quint64{5})));
    EXPECT_FALSE(LoadInto(EnumDictionary<int>(), SavedInRow(1, -1, 0)));

    // The window holds 2 samples. These pairs put the index or the count out of range, or
    // contradict each other: with one sample the newest is at 0, not 1, and with two there must be
    // a newest one.
    for (const auto& [index, count] : {std::pair(2, 2), {-2, 0}, {1, 3}, {1, 1}, {-1, 2}})
        EXPECT_FALSE(
            LoadInto(MovingAverage(2), SavedInRow(false, 0.0f, index, 0.0f, 0.0f, 0, 0, count, std::vector<float>(2))));
    Line line(0, 1, 1, {}, "", 0, true);
    EXPECT_FALSE(LoadInto(line, SavedInRow(0, 0.0f, 1.0f, -1, 1, QString(), 1.0f, true, Color(), Color(), 100)));
}

TEST_F(SavedTypesTest, SetsAndDictionariesKeepWhatTheRecordDoesNotName)
{
    Set<QString> texts{"z"};
    // Unlike a vector, a set merges what it loads, so "z" stays.
    EXPECT_TRUE(LoadInto(texts, Saved(Set<QString>{"x", "y"})));
    EXPECT_THAT(texts.ToArray(), testing::UnorderedElementsAre("x", "y", "z"));

    CountSet<QString> counts;
    counts.Set("z", 5);
    counts.Set("x", 9);
    // A key in the record takes the saved count, 2 instead of 9, and is not added up.
    EXPECT_TRUE(LoadInto(counts, SavedInRow(1, QString("x"), 2)));
    EXPECT_EQ(std::pair(counts["x"], counts["z"]), std::pair(2, 5));

    EnumDictionary<int> dictionary;
    EXPECT_EQ(dictionary.Add(1, 4), Error::none);
    EXPECT_TRUE(LoadInto(dictionary, SavedInRow(1, 2, 7)));
    EXPECT_EQ(Saved(dictionary), SavedInRow(2, 1, 4, 2, 7));

    // A key far out takes no more room than a near one.
    constexpr int huge = std::numeric_limits<int>::max();
    EXPECT_TRUE(LoadInto(dictionary, SavedInRow(2, huge, 1, 1 << 24, 2)));
    EXPECT_EQ(Saved(dictionary), SavedInRow(4, 1, 4, 2, 7, 1 << 24, 2, huge, 1));
}

TEST_F(SavedTypesTest, ContainersOfOtherTypesCannotBeSaved)
{
    SaveContext counts, dictionary;
    counts.Write(CountSet<int>());
    dictionary.Write(EnumDictionary<float>());
    // The failure goes into the status, and no bytes are written for either container.
    EXPECT_EQ(counts.Status(), Error("CountSet<T> is not specialized for type int."));
    EXPECT_TRUE(dictionary.Status().GetLocalisedError().contains("float"));
    EXPECT_EQ(counts.Body() + dictionary.Body(), "");
}

TEST_F(SavedTypesTest, AGeneratorContinuesItsSequenceOnlyFromTheVersionThatReadsIt)
{
    using enum SerializationVersion;
    Rand saved(7), loaded(1);
    for (const SerializationVersion version : {V26, V27, V45_DYNPERKSAVING}) {
        // V26 holds nothing for the generator, yet loading from it succeeds.
        EXPECT_EQ(Saved(saved, version).contains("rng_"), version != V26);
        EXPECT_TRUE(LoadInto(loaded, Saved(saved, version), version));
    }
    EXPECT_FALSE(LoadInto(loaded, SavedInRow(QString("any tag"), QString("other"), 5)));
    // The loads above left the state alone, so records up to V45 are read past without being
    // applied.
    EXPECT_EQ(loaded.State(), Rand(1).State());

    // From V46 on the saved state is taken over, so both generators give the same next value.
    EXPECT_TRUE(LoadInto(loaded, Saved(saved, V46_RNG_FIX), V46_RNG_FIX));
    EXPECT_EQ(loaded.RandomLong(), saved.RandomLong());
}

} // namespace
} // namespace ostrel

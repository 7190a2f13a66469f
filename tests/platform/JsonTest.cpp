/*
 * Writes records as JSON text, reads them back and compares what was kept; the last test does the
 * same with enum names. The Fields() table of Atlas and of Place gives the members and their order
 * in the text. Json::Overwrite fills an existing record and returns an error that is true on
 * failure, so success is asserted as false.
 */
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <random>

namespace ostrel {
namespace {

// Counting goes on from Hills = 5, so Cave is 6, as the tests expect.
NAMED_ENUM(Terrain, "test.Terrain", Plain, Hills = 5, Cave);

struct Place
{
    QString name;
    Terrain terrain = Terrain::Hills;

    static const FieldTable<Place>& Fields()
    {
        static const FieldTable<Place> fields{FIELD(name), FIELD(terrain)};
        return fields;
    }
};

struct Atlas
{
    qint64 ticks = 0;
    float scale = 1;
    int year = 2002;
    bool isOpen = false;
    std::optional<QString> note;
    std::vector<std::shared_ptr<Place>> places;
    int cached = 7;

    static const FieldTable<Atlas>& Fields()
    {
        static const FieldTable<Atlas> fields{
            FIELD(ticks),
            FIELD(scale),
            FIELD(year),
            FIELD(isOpen),
            FIELD(note),
            FIELD(places),
            FIELD(cached).With<NonSerialized>(),
        };
        return fields;
    }
};

TEST(Json, WritesCompactlyInDeclarationOrderAndReadsBack)
{
    // German has a decimal comma, so code that obeyed the C locale would write 0.08 as 0,08.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    // The ticks lie above 2^53, so a detour through double would lose the final 1.
    Atlas atlas{.ticks = 639'000'000'000'000'001, .scale = 0.08f};
    atlas.places.push_back(std::make_shared<Place>(Place{"\"Höhle\"\n", Terrain::Cave}));

    const QByteArray text = Json::Write(atlas);
    EXPECT_EQ(text, R"({"ticks":639000000000000001,"scale":0.08,"year":2002,"isOpen":false,"note":"",)"
                    R"("places":[{"name":"\"Höhle\"\n","terrain":6}]})");

    Atlas copy;
    ASSERT_FALSE(Json::Overwrite(text, copy));
    EXPECT_EQ(Json::Write(copy), text);
}

TEST(Json, FloatsReadBackExactly)
{
    std::mt19937 random(1);
    std::vector<float> numbers{7.038531e-26f, std::numeric_limits<float>::max(), 1e-45f, 2147483648.0f};
    // Random bits reach tiny and huge exponents alike. NaN is passed over because it never equals
    // itself.
    while (numbers.size() < 5000)
        if (const float number = std::bit_cast<float>(quint32(random())); std::isfinite(number))
            numbers.push_back(number);

    for (const float number : numbers) {
        Atlas copy;
        ASSERT_FALSE(Json::Overwrite(Json::Write(Atlas{.scale = number}), copy));
        ASSERT_EQ(copy.scale, number);
    }
}

TEST(Json, PassesOverWhatDoesNotFitAndClampsNumbers)
{
    Atlas atlas;
    // Misfits in a well-formed text are no error: 2147483648 is one too many for an int and
    // becomes 2147483647, and the 3 still gives a Place, with default values.
    ASSERT_FALSE(
        Json::Overwrite(R"({"scale":"x","year":2147483648,"note":[],"cached":1,"new":0,"places":[3]})", atlas));
    EXPECT_EQ(atlas.scale, 1);
    EXPECT_EQ(atlas.year, 2147483647);
    EXPECT_EQ(atlas.note, std::nullopt);
    EXPECT_EQ(atlas.cached, 7);
    ASSERT_EQ(atlas.places.size(), 1u);
    EXPECT_EQ(atlas.places[0]->terrain, Terrain::Hills);
}

TEST(Json, ADamagedTextFailsAndChangesNothing)
{
    const QByteArray deep = QByteArray(200'000, '[') + QByteArray(200'000, ']');
    // The second text breaks off after a usable year, so 2002 stays only if nothing is assigned
    // before the whole text is read.
    for (const QByteArray& text : QByteArrayList{"", R"({"year":1,)", "\xff\xfe", "[]", deep}) {
        Atlas atlas;
        EXPECT_TRUE(Json::Overwrite(text, atlas));
        EXPECT_EQ(atlas.year, 2002);
    }
}

TEST(NamedEnum, NamesAndNumbersReadBack)
{
    const EnumInfo& info = EnumInfo::Of<Terrain>();
    EXPECT_EQ(NameOf(Terrain::Cave), "Cave");
    EXPECT_EQ(info.Parse(u"cave", Qt::CaseInsensitive), 6);
    EXPECT_EQ(info.Parse(u"cave", Qt::CaseSensitive), std::nullopt);
    EXPECT_EQ(info.Parse(NameOf(Terrain{40}), Qt::CaseSensitive), 40);
    EXPECT_EQ(info.Parse(u"99999999999", Qt::CaseSensitive), std::nullopt);
}

} // namespace
} // namespace ostrel

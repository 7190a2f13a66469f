#include "foundation/strings/Texts.h"

#include "foundation/enums/Reflection.h"
#include "foundation/extensions/SceneSearch.h"

#include <QRegularExpression>
#include <QTimer>
#include <gmock/gmock.h>

namespace ostrel::Utils {
namespace {

using namespace std::chrono_literals;

NAMED_ENUM(Terrain, "Terrain", Hills = 4, Unknown = -1, Plain = 0);
NAMED_ENUM(Sides, "Sides", Left = 1, Right = 2);

} // namespace

template <>
inline constexpr bool isFlagEnum<Sides> = true;

namespace {

TEST(Texts, OnlyExactlyOneUnitOfTimeIsSingular)
{
    const std::pair<std::chrono::duration<double>, QString> cases[] = {
        {0s, "now"},    {30.9s, "30s"},     {-2h, "-7200s"}, {1min, "1 min"}, {59.9min, "59 mins"},
        {1h, "1 hour"}, {90min, "1 hours"}, {24h, "1 day"},  {36h, "1 days"},
    };
    for (const auto& [span, text] : cases)
        EXPECT_EQ(ShortTimePretty(span), text);
}

TEST(Texts, AStyleAttributeIsSplitIntoDeclarations)
{
    using Style = QHash<QString, QString>;
    EXPECT_EQ(ParseCSS(u"fill:red; stroke :blue "), (Style{{"fill", "red"}, {"stroke", "blue"}}));
    EXPECT_EQ(ParseCSS(u"a:1;a:\t2; "), (Style{{"a", "\t2"}}));
    EXPECT_EQ(ParseCSS(u"a:b:c;loose;d:"), (Style{{"b", "c"}, {"", "loose"}}));
    EXPECT_EQ(ParseCSS(u"  "), Style());
}

TEST(Texts, DistancesAndChecksums)
{
    EXPECT_EQ(LevenshteinDistance(u"kitten", u"sitting"), 3);
    EXPECT_EQ(LevenshteinDistance(u"Ab", u"ab"), 1);
    EXPECT_EQ(LevenshteinDistance(u"", u"abc"), 3);
    EXPECT_EQ(QuorthDistance("ABC", "abcd"), -3);
    EXPECT_EQ(QuorthDistance("abc", "acb"), 1);
    EXPECT_EQ(QuorthDistance("ab", "ba"), 5) << "the first unit is not found looking back";
    EXPECT_EQ(QuickChecksum(""), 0x811c9de5u);
    EXPECT_EQ(QuickChecksum("é"), ((0x811c9de5u ^ 0xC3) * 0x01000293u ^ 0xA9) * 0x01000293u);
}

TEST(Texts, UrlParametersAreEscapedWithoutPlusSigns)
{
    EXPECT_EQ(EscapeUrlParameters("a b+c&é"), "a%20b%2Bc%26%C3%A9");
    EXPECT_FALSE(EscapeUrlParameters(std::nullopt));
}

TEST(Texts, PlaceholderNamesHaveTheAskedNumberOfWords)
{
    EXPECT_TRUE(LorumIpsumName(40).contains(QRegularExpression("^([A-Z][a-z]{2,} ){40}$")));
    EXPECT_EQ(LorumIpsumName(0), "");
    EXPECT_TRUE(RandomNativeName(0).contains(QRegularExpression("^\\w+$")));
    EXPECT_EQ(RandomNativeName(3).count(u' '), 2);
}

TEST(Enums, SteppingFollowsTheUnsignedOrder)
{
    EXPECT_EQ(NextEnumValueWithWrapAround(Terrain::Plain), Terrain::Hills);
    EXPECT_EQ(NextEnumValueWithWrapAround(Terrain::Hills), Terrain::Unknown);
    EXPECT_EQ(NextEnumValueWithWrapAround(Terrain::Unknown), Terrain::Plain);
    EXPECT_EQ(NextEnumValueWithWrapAround(Terrain{2}), Terrain::Plain);
}

TEST(Enums, ParsingTakesNamesAndNumbersThatFit)
{
    EXPECT_EQ(TryParseEnum<Terrain>("hills", true), Terrain::Hills);
    EXPECT_EQ(TryParseEnum<Terrain>("-1"), Terrain::Unknown);
    EXPECT_EQ(TryParseEnum<Sides>("Left, Right"), Sides{3});
    for (const char* text : {"", "hills", "Hills,Plain", "99999999999"})
        EXPECT_FALSE(TryParseEnum<Terrain>(text)) << text;
}

TEST(SceneSearch, GoesRootByRootAndSkipsWhatIsSwitchedOff)
{
    QObject first;
    QTimer second;
    QTimer child(&first);
    first.setObjectName("Canvas");
    child.setObjectName("Clock");
    Scene::AddRoot(first);
    Scene::AddRoot(second);
    Scene::SetActive(first, false);

    EXPECT_THAT(FindComponentsInScene<QTimer>(true), testing::ElementsAre(&child, &second));
    EXPECT_EQ(FindComponentInScene<QTimer>(false), &second);
    EXPECT_EQ(GetSceneObjectPath(&child), "Canvas/Clock");
    EXPECT_EQ(GetSceneObjectPath(nullptr), "null");
}

} // namespace
} // namespace ostrel::Utils

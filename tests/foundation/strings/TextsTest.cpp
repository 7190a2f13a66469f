/*
 * Fixes the exact results of the free text helpers, mostly at their edges: empty, missing,
 * duplicate and malformed input. The tests share no state and can run in any order.
 */
#include "foundation/strings/Texts.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace ostrel::Utils {
namespace {

using namespace std::chrono_literals;

TEST(Texts, OnlyExactlyOneUnitOfTimeIsSingular)
{
    // The count is cut off, not rounded, and the singular needs an exact unit: 90 minutes is 1.5
    // hours and reads "1 hours". Negative spans stay in seconds.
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
    // A later declaration replaces an earlier one of the same name, and the tab in front of its
    // value is kept.
    EXPECT_EQ(ParseCSS(u"a:1;a:\t2; "), (Style{{"a", "\t2"}}));
    // With two colons the last two parts win, text without a colon goes under an empty name, and a
    // name without a value is dropped.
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
    // The checksum works on UTF-8 bytes, here 0xC3 and 0xA9, XORing each one in before it
    // multiplies modulo 2^32. Empty text therefore returns the start value.
    EXPECT_EQ(QuickChecksum("é"), ((0x811c9de5u ^ 0xC3) * 0x01000293u ^ 0xA9) * 0x01000293u);
}

TEST(Texts, UrlParametersAreEscapedWithoutPlusSigns)
{
    EXPECT_EQ(EscapeUrlParameters("a b+c&é"), "a%20b%2Bc%26%C3%A9");
    // Missing input stays missing and does not become empty text.
    EXPECT_FALSE(EscapeUrlParameters(std::nullopt));
}

TEST(Texts, PlaceholderNamesHaveTheAskedNumberOfWords)
{
    // Each word is followed by a space, the last one too.
    EXPECT_TRUE(LorumIpsumName(40).contains(QRegularExpression("^([A-Z][a-z]{2,} ){40}$")));
    EXPECT_EQ(LorumIpsumName(0), "");
    // Asking for zero words still yields one here, unlike LorumIpsumName; spaces stand only
    // between words.
    EXPECT_TRUE(RandomNativeName(0).contains(QRegularExpression("^\\w+$")));
    EXPECT_EQ(RandomNativeName(3).count(u' '), 2);
}

} // namespace
} // namespace ostrel::Utils

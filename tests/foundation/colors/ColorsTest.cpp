/*
 * Checks how colour text is parsed, what ParseColor falls back to, and how operations treat the
 * channels. Good and bad texts run through TryParseColor as tables, and the last test takes the
 * named colours through HSV and back with exact equality.
 */
#include "foundation/colors/Colors.h"

#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>

namespace ostrel::Colors {
namespace {

// 0x80 is 128 of 255, about 0.502, so a plain 0.5 would not equal the parsed hex channel.
constexpr float half = 128 / 255.0f;

TEST(Colors, ReadsEveryFormOfColourText)
{
    // Numbers in brackets are taken unscaled, so 255 stays 255, while hex pairs are divided by
    // 255. A short hex digit is doubled (8 becomes 0x88), and a lone pair such as #80 fills alpha
    // as well.
    const std::pair<QString, Color> cases[] = {
        {"rgb(1, 0.5, 0)", {1, 0.5f, 0}},
        {"rgba(255,0,0)", {255, 0, 0}},
        {"RGB(0,0,1,0.5,9) tail", {0, 0, 1, 0.5f}},
        {"rgba(x(1,1,1,)", {1, 1, 1, 0}},
        {"CornFlowerBlue", Cornflowerblue},
        {"grey", Gray},
        {"#F00", Red},
        {"#0f08", {0, 1, 0, 0x88 / 255.0f}},
        {"#008080", Teal},
        {"#ff000080", {1, 0, 0, half}},
        {"#80", {half, half, half, half}},
    };
    for (const auto& [text, color] : cases)
        EXPECT_EQ(TryParseColor(text), color) << qPrintable(text);
    EXPECT_EQ(htmlColors().size(), 141);
}

TEST(Colors, RefusesOtherTexts)
{
    // The prefix is accepted in lower or upper case, as the table above shows, but not in mixed
    // case like "Rgb(".
    for (const QString text : {"", "#", "#1", "#zz", "#12345", "#+12", "#fff\n", "Rgb(1,0,0)", "rgb(1,2)", "rgb(1,x,2)",
                               "rgb(1,1,1", "transparent", "lightgray"})
        EXPECT_FALSE(TryParseColor(text)) << qPrintable(text);

    const ConsoleCapture console;
    EXPECT_EQ(ParseColor("nonsense"), Cornflowerblue);
    EXPECT_EQ(console.Count("Could not parse color 'nonsense'. Returning Cornflowerblue."), 1);
}

TEST(Colors, OperationsNeitherClampNorTouchWhatTheyShouldNot)
{
    EXPECT_EQ(Compliment({1, 0, 0, 0.5f}), Cyan);
    EXPECT_EQ(Compliment({0, 2, 0}), Color(2, 0, 2));
    EXPECT_EQ(Darken({1, 1, 1, 0.5f}, 0.75f), Color(0.25f, 0.25f, 0.25f, 0.5f));
    EXPECT_EQ(Lighten({0, 1, 0, 0.5f}, 1), Color(255, 255, 255, 0.5f));
    EXPECT_TRUE(Compare(Black, {0.05f, 0, 0, 0}, 0.1f));
    // The bound is strict: a difference of 0.05 does not pass a tolerance of 0.05.
    EXPECT_FALSE(Compare(Black, {0.05f, 0, 0, 0}, 0.05f));

    Rand rand(0);
    EXPECT_NEAR(Hsv::From(Random(rand)).h, 0.31420565f, 1e-6);
    for (const Color color : htmlColors())
        EXPECT_EQ(Hsv::From(color).ToColor(), color);
}

} // namespace
} // namespace ostrel::Colors

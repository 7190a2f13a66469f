/*
 * Checks the text made from numbers and format patterns, whatever the locale of the process. Fixed
 * cases pin down patterns, rounding and alignment, while a large random run compares the path
 * without a pattern with the text of a Decimal. AppendNumber must agree with Format throughout,
 * and faulty formats must give no result.
 */
#include "platform/text/Format.h"

#include "platform/text/Decimal.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <random>

namespace ostrel {
namespace {

TEST(Format, ShapesNumbersTheSameUnderAGermanLocale)
{
    // Without this locale installed the call returns null, and the test would pass without testing
    // anything.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    // Qt keeps a default locale of its own, which setlocale does not change.
    QLocale::setDefault(QLocale(QLocale::German));

    // Ties round away from zero on the decimal digits, so 2.675f gives 2.68 and 0.005 gives 0.01.
    // A value that rounds to zero loses its minus sign, as -0.04f does.
    const std::tuple<const char*, FormatArg, const char*> cases[] = {
        {"{0}", 0.1f, "0.1"},
        {"{0}", 1e-7f, "1E-07"},
        {"{0}", 3.4028235e38f, "3.4028235E+38"},
        {"{0}", std::numeric_limits<qint64>::min(), "-9223372036854775808"},
        {"{0}", true, "True"},
        {"{0:N2}", -1234.5f, "-1,234.50"},
        {"{0:N0}", 1'000'000, "1,000,000"},
        {"{0:N2}", 999.999, "1,000.00"},
        {"{0:F2}", 2.675f, "2.68"},
        {"{0:F1}", -0.04f, "0.0"},
        {"{0:F2}", 0.005, "0.01"},
        {"{0:P1}", 0.256f, "25.6%"},
        {"{0:D4}", 7, "0007"},
        {"{0:x2}", 10, "0a"},
        {"{0:+0;-#}", 0, "+0"},
        {"{0:+0;-#}", -1234, "-1234"},
        {"{0:0.##}", 1.5f, "1.5"},
        {"{{{0,-3}|{0,3}}}", "a", "{a  |  a}"},
    };
    for (const auto& [format, argument, expected] : cases)
        EXPECT_EQ(Format(format, argument), expected) << format;
}

/// Numbers without a pattern take a quicker way than those with one, and must come out as the digits of a `Decimal`.
TEST(Format, WritesAnyNumberWithoutAPatternAsItsGeneralDecimalText)
{
    // The fixed seed gives the same values in every run, so a failure can be repeated.
    std::mt19937_64 random(20261229);
    const auto expectSame = [](auto value) {
        // Random bits also form infinities and NaN, which are compared separately below.
        if (!std::isfinite(value))
            return;
        const QString text = Format("{0}", value);
        // A failed assertion leaves only this lambda; the loop around it goes on.
        ASSERT_EQ(text, Decimal(value).GeneralText()) << value;
        if constexpr (std::same_as<decltype(value), float>) {
            // The text already present shows that AppendNumber adds to the string and does not
            // replace it.
            QString appended = "cell ";
            AppendNumber(appended, value);
            ASSERT_EQ(appended, "cell " + text);
        }
    };
    for (int round = 0; round < 200'000; ++round) {
        const std::uint64_t bits = random();
        expectSame(std::bit_cast<float>(std::uint32_t(bits)));
        expectSame(std::bit_cast<double>(bits));
        // Random bits seldom make the everyday numbers, of a few digits near 1.
        expectSame(float(std::int64_t(bits % 2'000'001) - 1'000'000) / float(std::pow(10, bits % 9)));
    }
    // Zeros and values at or just beside powers of ten, which random bits would hardly ever hit.
    for (const double value : {0.0, -0.0, 1e-5, 9.99999e-6, 1e-6, 1e14, 1e15, 999999999999999.0, -123.0, 0.1, 100.0})
        expectSame(value);
    EXPECT_EQ(Format("{0} {1} {2}", -0.0f, 1e14, -0.00001f), "0 100000000000000 -0.00001");
    for (const float odd : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), NAN}) {
        QString appended;
        AppendNumber(appended, odd);
        EXPECT_EQ(appended, Format("{0}", odd));
    }
    for (const qint64 whole : {qint64{0}, qint64{-7}, std::numeric_limits<qint64>::min()}) {
        QString appended;
        AppendNumber(appended, whole);
        EXPECT_EQ(appended, Format("{0}", whole));
    }
}

TEST(Format, RefusesAFaultyFormat)
{
    // Among these, {1} names an argument that was not given, D2 does not suit the fraction 1.5,
    // and the last width is too large for a 32-bit number.
    for (const QString format : {"{1}", "{0", "a}", "{}", "{name}", "{0:D2}", "{0,99999999999}"})
        EXPECT_EQ(TryFormat(format, {1.5f}), std::nullopt) << qPrintable(format);
}

} // namespace
} // namespace ostrel

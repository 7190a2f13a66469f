#include "platform/text/Format.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <clocale>

namespace ostrel {
namespace {

TEST(Format, ShapesNumbersTheSameUnderAGermanLocale)
{
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    QLocale::setDefault(QLocale(QLocale::German));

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

TEST(Format, RefusesAFaultyFormat)
{
    for (const QString format : {"{1}", "{0", "a}", "{}", "{name}", "{0:D2}", "{0,99999999999}"})
        EXPECT_EQ(TryFormat(format, {1.5f}), std::nullopt) << qPrintable(format);
}

} // namespace
} // namespace ostrel

/*
 * Fills format strings in steps: `TryFormat` finds the braces, `FillPlaceholder` splits what they
 * hold, `FormatArg::Text` picks the type, and `FormatNumber` applies a letter pattern, a picture
 * or none. A failure at any step comes back up as an empty optional, and no partly filled text is
 * returned. NaN and the infinities are answered before a `Decimal` is made, since that holds
 * finite numbers only.
 */
#include "platform/text/Format.h"

#include "platform/text/Decimal.h"

#include <QList>

#include <array>
#include <charconv>
#include <cmath>

namespace ostrel {
namespace {

/// Reads a whole number of digits alone, small enough to be an index, a width or a digit count.
std::optional<int> SmallNumber(QStringView digits)
{
    // `toInt` by itself would also take a sign or blanks around the digits.
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (digits.isEmpty() || digits.size() > 3 || !std::ranges::all_of(digits, isDigit))
        return std::nullopt;
    return digits.toInt();
}

/// Of the sections "positive;negative;zero", takes the one for the number. Those that are given bring their own sign.
QString FormatPicture(Decimal number, QStringView picture)
{
    const QList<QStringView> sections = picture.split(u';');
    picture = sections[0];
    // The section is chosen by the number as given, before scaling and rounding.
    if (number.IsZero() && sections.size() > 2) {
        picture = sections[2];
    } else if (number.IsNegative() && sections.size() > 1) {
        picture = sections[1];
        // The section writes the sign itself, so -5 under "+0;-#" gives "-5" and not "--5".
        number = number.Magnitude();
    }

    // A picture without a digit place is plain text and hides the number.
    const qsizetype first = std::ranges::find_first_of(picture, QStringView(u"0#")) - picture.begin();
    if (first == picture.size())
        return picture.toString();
    const qsizetype end = std::max(picture.lastIndexOf(u'0'), picture.lastIndexOf(u'#')) + 1;
    // Only the text before the first and after the last digit place is copied; between them, only
    // the places, the point and the commas count.
    const QStringView body = picture.sliced(first, end - first);
    const qsizetype point = body.indexOf(u'.');
    const QStringView whole = point < 0 ? body : body.first(point);
    const QStringView fraction = point < 0 ? QStringView() : body.sliced(point + 1);

    if (picture.contains(u'%'))
        number = number.TimesPowerOfTen(2);
    // Each place after the point allows a decimal, but only a '0' forces one: under "#,0.0#",
    // 1234.567 gives "1,234.57" and 1234 gives "1,234.0".
    number = number.Rounded(int(fraction.size()));
    const QString digits = number.Magnitude().Text({.wholeDigits = int(whole.count(u'0')),
                                                    .decimals = int(fraction.count(u'0')),
                                                    .isGrouped = whole.contains(u',')});
    // The sign is asked for after rounding, so -0.001 under "0.00" gives "0.00" without a minus.
    return (number.IsNegative() ? "-" : "") + picture.first(first).toString() + digits + picture.sliced(end).toString();
}

/// Room for the longest plain text of a double, "-0.00000" and 17 digits.
using NumberText = std::array<char, 40>;

/// Writes the text of `Decimal::GeneralText` straight from the shortest digits, and gives its length. Tables hold
/// thousands of numbers without a pattern, and this spares each of them the digit strings of a `Decimal`. None for a
/// number that needs an exponent, which is rare, and for NaN and the infinities.
template <std::floating_point Number>
std::optional<std::size_t> WriteGeneralText(NumberText& out, Number value)
{
    // Minus zero is equal to 0 as well, so it loses its sign here, as it does in `Decimal`.
    if (value == 0) {
        out[0] = '0';
        return 1;
    }
    if (!std::isfinite(value))
        return std::nullopt;
    char buffer[32];
    const std::string_view text(buffer,
                                std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr);
    const std::size_t e = text.find('e');
    int exponent = 0;
    // `from_chars` refuses a leading plus, so it is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
    // These limits must match those in `Decimal::GeneralText`, which writes the numbers turned
    // away here.
    if (exponent < -5 || exponent >= 15)
        return std::nullopt;

    // The text reads "-d.ddde+xx": the digits are the one before the point and those after it.
    const bool isNegative = text.starts_with('-');
    // A single digit comes without a point, as in "5e+00", and then has no fraction to cut out.
    const std::string_view fraction = e > isNegative + 1u ? text.substr(isNegative + 2, e - isNegative - 2) : "";
    const int count = 1 + int(fraction.size());
    const int point = exponent + 1;
    const auto digit = [&](int index) {
        // Places outside the stored digits read as '0'. This fills 1500, from "1.5e+03", up to its
        // four whole digits.
        return index == 0 ? text[isNegative] : index > 0 && index < count ? fraction[index - 1] : '0';
    };

    std::size_t length = 0;
    if (isNegative)
        out[length++] = '-';
    if (point <= 0)
        out[length++] = '0';
    for (int index = 0; index < point; ++index)
        out[length++] = digit(index);
    // For 0.05 the point is -1 and the count 1, so the loop writes the places -1 and 0: "05" after
    // the "0.".
    if (point < count) {
        out[length++] = '.';
        for (int index = point; index < count; ++index)
            out[length++] = digit(index);
    }
    return length;
}

template <std::floating_point Number>
QString GeneralText(Number value)
{
    NumberText text;
    const std::optional<std::size_t> length = WriteGeneralText(text, value);
    return length ? QString::fromLatin1(text.data(), qsizetype(*length)) : Decimal(value).GeneralText();
}

template <class Number>
std::optional<QString> FormatNumber(Number value, QStringView pattern)
{
    constexpr bool isWhole = std::integral<Number>;
    if constexpr (!isWhole) {
        if (std::isnan(value))
            return "NaN";
        if (std::isinf(value))
            return value < 0 ? "-Infinity" : "Infinity";
    }

    // This must come before the pattern is taken apart, since the code below reads its first
    // character.
    if (pattern.isEmpty()) {
        if constexpr (isWhole)
            return QString::number(value);
        else
            return GeneralText(value);
    }

    const Decimal number(value);

    const std::optional<int> count = SmallNumber(pattern.sliced(1));
    // A letter followed by anything but a digit count is no letter pattern, so it is treated as a
    // picture too.
    if (!pattern[0].isLetter() || (pattern.size() > 1 && !count))
        return FormatPicture(number, pattern);

    const int decimals = count.value_or(2);
    const Decimal::Layout grouped{.decimals = decimals, .isGrouped = true};
    switch (pattern[0].toUpper().unicode()) {
    case 'F': return number.Rounded(decimals).Text({.decimals = decimals});
    case 'N': return number.Rounded(decimals).Text(grouped);
    // Scaling comes before rounding, so the decimals count in the percentage: 0.1256 with "P1"
    // gives "12.6%".
    case 'P': return number.TimesPowerOfTen(2).Rounded(decimals).Text(grouped) + '%';
    case 'D':
        // The width counts digits without the sign: -42 with "D5" gives "-00042". At least one
        // digit is asked for, so that zero under "D0" still shows "0".
        if (isWhole)
            return number.Text({.wholeDigits = std::max(count.value_or(1), 1)});
        break;
    case 'X':
        if constexpr (isWhole) {
            // Arguments are held in 64 bits, so a negative number gives sixteen digits whatever
            // its type was: -1 becomes "ffffffffffffffff" with "x".
            const QString hex = QString::number(quint64(value), 16).rightJustified(count.value_or(0), u'0');
            return pattern[0].isUpper() ? hex.toUpper() : hex;
        }
        break;
    }
    return std::nullopt;
}

/// Cuts the text at the first separator and gives what stood behind it.
std::optional<QStringView> CutOff(QStringView& text, QChar separator)
{
    const qsizetype at = text.indexOf(separator);
    if (at < 0)
        return std::nullopt;
    const QStringView tail = text.sliced(at + 1);
    text.truncate(at);
    return tail;
}

/// A placeholder without its braces reads "index[,width][:pattern]". A negative width pads at the right.
std::optional<QString> FillPlaceholder(QStringView placeholder, FormatArgs args)
{
    // The pattern must be cut off first, because it may hold commas itself: "0,8:#,0" has width 8
    // and pattern "#,0".
    const QStringView pattern = CutOff(placeholder, u':').value_or(QStringView());
    const QStringView alignment = CutOff(placeholder, u',').value_or(u"0").trimmed();
    // Also used as a number below: true skips the one minus sign before the digits.
    const bool padsRight = alignment.startsWith(u'-');
    const std::optional<int> width = SmallNumber(alignment.sliced(padsRight));
    const std::optional<int> index = SmallNumber(placeholder);
    if (!width || !index || *index >= std::ssize(args))
        return std::nullopt;

    const std::optional<QString> text = args.begin()[*index].Text(pattern);
    if (!text)
        return std::nullopt;
    // Padding never shortens: a text longer than the width stays whole.
    return padsRight ? text->leftJustified(*width) : text->rightJustified(*width);
}

} // namespace

std::optional<QString> FormatArg::Text(QStringView pattern) const
{
    const auto format = [&]<class T>(const T& held) -> std::optional<QString> {
        // A text ignores its pattern, so even an unknown one does not fail here.
        if constexpr (std::same_as<T, QString>)
            return held;
        else
            return FormatNumber(held, pattern);
    };
    return std::visit(format, value);
}

std::optional<QString> TryFormat(QStringView format, FormatArgs args)
{
    QString result;
    while (true) {
        // Without a brace this is the length of the rest, which is then appended whole and ends
        // the loop.
        const qsizetype brace = std::ranges::find_first_of(format, QStringView(u"{}")) - format.begin();
        result += format.first(brace);
        format = format.sliced(brace);
        if (format.isEmpty())
            return result;

        // Doubled braces have to be tested before a placeholder is sought, or "{{" would be taken
        // for the start of one.
        if (format.startsWith(u"{{") || format.startsWith(u"}}")) {
            result += format[0];
            format = format.sliced(2);
            continue;
        }
        const qsizetype close = format.indexOf(u'}');
        // A lone "}" is found at 0 and an unclosed "{" at -1; both fail, as does the empty "{}",
        // which has no index.
        const auto filled = close > 0 ? FillPlaceholder(format.sliced(1, close - 1), args) : std::nullopt;
        if (!filled)
            return std::nullopt;
        result += *filled;
        format = format.sliced(close + 1);
    }
}

void AppendNumber(QString& text, float value)
{
    NumberText digits;
    // The digits go from the stack straight into the text; only numbers that need an exponent, NaN
    // and the infinities take the slower way.
    if (const std::optional<std::size_t> length = WriteGeneralText(digits, value))
        text += QLatin1StringView(digits.data(), qsizetype(*length));
    else
        text += *FormatNumber(value, {});
}

void AppendNumber(QString& text, qint64 value)
{
    NumberText digits;
    // A 64-bit number needs at most 20 characters, so the buffer cannot run out.
    text += QLatin1StringView(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
}

} // namespace ostrel

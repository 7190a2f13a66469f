/*
 * Takes a number apart into sign, digits and the place of the point, so that scaling only moves
 * the point and rounding only edits a string. Each constructor goes through `Read`, and whatever
 * may leave zeros at the end calls `DropTrailingZeros`, which also gives zero its single form: no
 * digits and point 0.
 */
#include "platform/text/Decimal.h"

#include <charconv>

namespace ostrel {

template <class Number>
void Decimal::Read(Number value)
{
    char buffer[32];
    std::string_view text;
    if constexpr (std::integral<Number>)
        text = {buffer, std::to_chars(buffer, std::end(buffer), value).ptr};
    else
        text = {buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr};

    hasMinus = text.starts_with('-');
    text.remove_prefix(hasMinus);
    const std::size_t exponent = text.find('e');
    digits = text.substr(0, exponent);
    std::erase(digits, '.');
    // 2.675 arrives as "2.675e+00" and becomes digits "2675" with point 1; the integer 1500 has
    // point 4 and then shrinks to "15".
    point = std::integral<Number> ? int(digits.size()) : std::stoi(std::string(text.substr(exponent + 1))) + 1;
    DropTrailingZeros();
}

Decimal::Decimal(qint64 value)
{
    Read(value);
}

Decimal::Decimal(quint64 value)
{
    Read(value);
}

Decimal::Decimal(float value)
{
    Read(value);
}

Decimal::Decimal(double value)
{
    Read(value);
}

Decimal Decimal::Magnitude() const
{
    Decimal result = *this;
    result.hasMinus = false;
    return result;
}

Decimal Decimal::TimesPowerOfTen(int power) const
{
    Decimal result = *this;
    if (!IsZero())
        result.point += power;
    return result;
}

Decimal Decimal::Rounded(int decimals) const
{
    // The index of the first digit to go. For 2.675 to two decimals it is 3, where the '5' turns
    // "267" into "268". A negative index reads as '0', so the result is zero.
    const int kept = point + decimals;
    Decimal result = *this;
    result.digits.resize(std::clamp(kept, 0, int(digits.size())));
    if (DigitAt(kept) >= '5') {
        // The carry turns the trailing nines into zeros, which are not stored.
        result.digits.erase(result.digits.find_last_not_of('9') + 1);
        // Nothing but nines, or nothing at all, was kept: 9.99 to one decimal becomes "1" with
        // point 2, which is 10.
        if (result.digits.empty()) {
            result.digits = "1";
            ++result.point;
        } else {
            ++result.digits.back();
        }
    }
    result.DropTrailingZeros();
    return result;
}

QString Decimal::Text(Layout layout) const
{
    std::string text = IsNegative() ? "-" : "";
    for (int left = std::max(point, layout.wholeDigits); left > 0; --left) {
        text += DigitAt(point - left);
        if (layout.isGrouped && left > 1 && left % 3 == 1)
            text += ',';
    }

    // A negative point adds the zeros that follow it: 0.005 has one digit and point -2, hence
    // three decimals.
    const int decimals = std::max(int(digits.size()) - point, layout.decimals);
    if (decimals > 0)
        text += '.';
    for (int place = 0; place < decimals; ++place)
        text += DigitAt(point + place);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QString Decimal::GeneralText() const
{
    const int exponent = point - 1;
    if (exponent >= -5 && exponent < 15)
        return Text({});
    return TimesPowerOfTen(-exponent).Text({}) + (exponent < 0 ? "E-" : "E+") +
           QString::number(std::abs(exponent)).rightJustified(2, u'0');
}

char Decimal::DigitAt(int index) const
{
    return index >= 0 && index < std::ssize(digits) ? digits[index] : '0';
}

void Decimal::DropTrailingZeros()
{
    digits.erase(digits.find_last_not_of('0') + 1);
    if (IsZero())
        point = 0;
}

} // namespace ostrel

#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace ostrel {

/// A finite number as decimal digits. Rounding those, and not the binary value, makes 2.675 round as it reads: to 2.68.
class Decimal
{
public:
    /// The least that is written; zeros make up what is missing.
    struct Layout
    {
        int wholeDigits = 1;
        int decimals = 0;
        bool isGrouped = false;
    };

    explicit Decimal(qint64 value);
    explicit Decimal(quint64 value);
    /// Takes the fewest digits that read back as the same value.
    explicit Decimal(float value);
    explicit Decimal(double value);

    bool IsZero() const { return digits.empty(); }
    bool IsNegative() const { return hasMinus && !IsZero(); }

    Decimal Magnitude() const;
    Decimal TimesPowerOfTen(int power) const;
    /// Halves go away from zero.
    Decimal Rounded(int decimals) const;

    QString Text(Layout layout) const;
    /// Plain digits, or for a very large or very small number the form "1.5E-07".
    QString GeneralText() const;

private:
    template <class Number>
    void Read(Number value);
    char DigitAt(int index) const;
    void DropTrailingZeros();

    bool hasMinus = false;
    /// Without leading or trailing zeros.
    std::string digits;
    /// How many digits stand before the decimal point. It may be negative or exceed their number.
    int point = 0;
};

} // namespace ostrel

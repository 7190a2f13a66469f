/*
 * Reads the variant behind a field value as a kind, a text or a number. The kind comes from the
 * index of the alternative held, while text and numbers come from visiting it. `As` in the header
 * sends arithmetic types to `AsNumber`, which hands the held number to `Convert`.
 */
#include "platform/fields/FieldValue.h"

#include "platform/math/Numbers.h"
#include "platform/text/Format.h"

#include <utility>

namespace ostrel {
namespace {

// Bools take the plain cast because `std::in_range` does not accept them, so 0.5f becomes true
// without being rounded first. The qint64 70000 becomes 32767 as a qint16, and -1 becomes 0 as a
// quint64.
template <class To, class From>
To Convert(From number)
{
    using Limits = std::numeric_limits<To>;
    // The first and the third branch are alike, but one is chosen at compile time and the other at run time.
    if constexpr (std::same_as<To, bool> || std::same_as<From, bool> || std::floating_point<To>)
        return static_cast<To>(number); // NOLINT(bugprone-branch-clone)
    else if constexpr (std::floating_point<From>)
        return Saturate<To>(std::nearbyint(number));
    else if (std::in_range<To>(number))
        return static_cast<To>(number);
    else
        return std::cmp_less(number, 0) ? Limits::min() : Limits::max();
}

} // namespace

FieldKind FieldValue::Kind() const
{
    using enum FieldKind;
    // Stands in the order of the variant's alternatives, with an absent value counted as text. The
    // assertion compares lengths alone, so a swapped pair would still compile.
    constexpr std::array kindOfAlternative{Text, Bool, Int64, UInt64, Float, Text, Color, Enum};
    static_assert(kindOfAlternative.size() == std::variant_size_v<decltype(value)>);
    return kindOfAlternative[value.index()];
}

QString FieldValue::ToString() const
{
    const auto text = []<class Held>(const Held& held) {
        if constexpr (std::same_as<Held, std::monostate>)
            return QString();
        else
            return ToText(held);
    };
    return std::visit(text, value);
}

void FieldValue::AppendTo(QString& text) const
{
    // Numbers are most of a table, and need no text of their own.
    if (const auto* number = std::get_if<float>(&value))
        AppendNumber(text, *number);
    else if (const auto* whole = std::get_if<qint64>(&value))
        AppendNumber(text, *whole);
    else
        text += ToString();
}

template <class T>
std::optional<T> FieldValue::AsNumber() const
{
    const auto convert = []<class Held>(const Held& held) -> std::optional<T> {
        if constexpr (std::is_arithmetic_v<Held>)
            return Convert<T>(held);
        else if constexpr (std::same_as<Held, EnumValue>)
            return Convert<T>(held.number);
        else
            return std::nullopt;
    };
    return std::visit(convert, value);
}

// The template's body is in this file, so a further arithmetic type for `As` needs a line here to
// link.
template std::optional<bool> FieldValue::AsNumber() const;
template std::optional<qint16> FieldValue::AsNumber() const;
template std::optional<qint32> FieldValue::AsNumber() const;
template std::optional<qint64> FieldValue::AsNumber() const;
template std::optional<quint64> FieldValue::AsNumber() const;
template std::optional<float> FieldValue::AsNumber() const;

} // namespace ostrel

#pragma once

#include "platform/math/Color.h"
#include "platform/text/NamedEnum.h"

#include <QString>

#include <concepts>
#include <optional>
#include <variant>

namespace ostrel {

NAMED_ENUM(FieldKind, "FieldKind", Bool, Int16, Int32, Int64, UInt64, Float, Text, Color, Enum, List, Record);

/// The value of any plain field, or nothing (an absent text).
class FieldValue
{
public:
    // clang-format off
    FieldValue() = default;
    FieldValue(std::same_as<bool> auto flag) : value(flag) {}
    template <std::signed_integral T> FieldValue(T number) : value(qint64{number}) {}
    FieldValue(quint64 number) : value(number) {}
    FieldValue(float number) : value(number) {}
    FieldValue(QString text) : value(std::move(text)) {}
    FieldValue(const char* text) : value(QString::fromUtf8(text)) {}
    FieldValue(const std::optional<QString>& text) { if (text) value = *text; }
    FieldValue(Color color) : value(color) {}
    FieldValue(EnumValue member) : value(member) {}
    template <NamedEnum E> FieldValue(E member) : value(EnumValue(member)) {}
    // clang-format on

    bool IsAbsent() const { return std::holds_alternative<std::monostate>(value); }
    /// Every signed integer is held as `Int64`.
    FieldKind Kind() const;
    /// "True", "12", "0.5", a member's name or the text itself; empty when absent.
    QString ToString() const;
    /// Appends what `ToString` gives.
    void AppendTo(QString& text) const;

    /// The value as a T, or none if it is of another nature. Flags, numbers and members convert to each other; a float
    /// becomes the nearest integer (halves to even), and a number that T cannot hold becomes T's nearer limit.
    template <class T>
    std::optional<T> As() const
    {
        if constexpr (NamedEnum<T>) {
            const std::optional<qint32> number = As<qint32>();
            return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return AsNumber<T>();
        } else {
            const T* held = std::get_if<T>(&value);
            return held ? std::optional(*held) : std::nullopt;
        }
    }

    friend bool operator==(const FieldValue&, const FieldValue&) = default;

private:
    template <class T>
    std::optional<T> AsNumber() const;

    std::variant<std::monostate, bool, qint64, quint64, float, QString, Color, EnumValue> value;
};

} // namespace ostrel

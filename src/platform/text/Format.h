#pragma once

#include "platform/text/NamedEnum.h"

#include <QString>

#include <concepts>
#include <initializer_list>
#include <optional>
#include <variant>

namespace ostrel {

template <class T>
concept Printable = requires(const T& value)
{
    QString(value.ToString());
};

/// One argument of a format: a number, which a placeholder may shape, or anything that has a text.
class FormatArg
{
public:
    // clang-format off
    FormatArg(QString text) : value(std::move(text)) {}
    FormatArg(QStringView text) : value(text.toString()) {}
    FormatArg(const char* text) : value(QString::fromUtf8(text)) {}
    FormatArg(QChar character) : value(QString(character)) {}
    FormatArg(std::same_as<bool> auto flag) : value(flag ? QStringLiteral("True") : QStringLiteral("False")) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    template <std::signed_integral T> FormatArg(T number) : value(qint64{number}) {}
    template <std::unsigned_integral T> requires(!std::same_as<T, bool>) FormatArg(T number) : value(quint64{number}) {}
    template <NamedEnum E> FormatArg(E member) : value(NameOf(member)) {}
    template <Printable T> FormatArg(const T& object) : value(object.ToString()) {}
    template <class T> FormatArg(const std::optional<T>& maybe) : FormatArg(maybe ? FormatArg(*maybe) : "") {}
    // clang-format on

    /// Numbers know the patterns D, F, N, P and X with a digit count, and pictures such as "+0;-#" or "#,0.0#".
    /// They read the same in every locale: "," between thousands and "." before decimals. Without a pattern a float
    /// gives the shortest text that reads back as the same value. None when the pattern does not suit the number.
    std::optional<QString> Text(QStringView pattern = {}) const;

private:
    std::variant<QString, qint64, quint64, float, double> value;
};

using FormatArgs = std::initializer_list<FormatArg>;

/// Fills placeholders such as "{0}", "{1:N2}" and "{2,-8}"; "{{" and "}}" stand for braces.
/// None when a brace is unbalanced or a placeholder has no argument.
std::optional<QString> TryFormat(QStringView format, FormatArgs args);

/// As `TryFormat`; a faulty format comes back unchanged.
template <class... Args>
QString Format(const QString& format, const Args&... args)
{
    return TryFormat(format, {FormatArg(args)...}).value_or(format);
}

inline QString ToText(const FormatArg& value)
{
    return value.Text().value_or(QString());
}

/// Appends what "{0}" gives for the number, without making a text of its own for it.
void AppendNumber(QString& text, float value);
void AppendNumber(QString& text, qint64 value);

} // namespace ostrel

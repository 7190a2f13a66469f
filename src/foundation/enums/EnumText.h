#pragma once

#include "platform/text/NamedEnum.h"

#include <QStringList>

#include <optional>
#include <ranges>

/// Named enumerations as text, combinations of flags included.
namespace ostrel::Utils {

/// Specialise this as true for an enumeration whose members are bits that may be combined.
template <NamedEnum E>
inline constexpr bool isFlagEnum = false;

/// A member's name; for flags, the names of several joined by ", "; for any other value, its number.
template <NamedEnum E>
QString EnumToString(E value)
{
    if constexpr (isFlagEnum<E>) {
        const EnumInfo& type = EnumInfo::Of<E>();
        const std::vector<qint32> members = type.SortedNumbers();
        QStringList names;
        auto unnamed = static_cast<qint32>(value);
        for (const qint32 bits : members | std::views::reverse) {
            if (bits != 0 && (unnamed & bits) == bits) {
                names.prepend(type.NameOf(bits));
                unnamed &= ~bits;
            }
        }
        if (unnamed == 0 && !names.isEmpty())
            return names.join(", ");
    }
    return NameOf(value);
}

/// Reads a member's name or any 32-bit number; for flags, several of them separated by commas.
template <NamedEnum E>
std::optional<E> TryParseEnum(const QString& str, Qt::CaseSensitivity caseSensitivity = Qt::CaseSensitive)
{
    qint32 bits = 0;
    for (const QString& name : isFlagEnum<E> ? str.split(u',') : QStringList{str}) {
        const auto number = EnumInfo::Of<E>().Parse(name, caseSensitivity);
        if (!number)
            return std::nullopt;
        bits |= *number;
    }
    return static_cast<E>(bits);
}

} // namespace ostrel::Utils

#pragma once

#include "platform/text/NamedEnum.h"

#include <algorithm>
#include <optional>

/// Stepping through and parsing named enumerations, and copying records.
namespace ostrel::Utils {

/// Specialise this as true for an enumeration whose members are bits that may be combined.
template <NamedEnum E>
inline constexpr bool isFlagEnum = false;

/// The member with the next greater number, negative ones last. The last member, or a value that is none, gives the
/// first.
template <NamedEnum E>
E NextEnumValueWithWrapAround(E current)
{
    const std::vector<qint32> numbers = EnumInfo::Of<E>().SortedNumbers();
    const auto position = std::ranges::find(numbers, static_cast<qint32>(current));
    return static_cast<E>(numbers.end() - position > 1 ? position[1] : numbers.front());
}

/// Reads a member's name or any 32-bit number; for flags, several of them separated by commas.
template <NamedEnum E>
std::optional<E> TryParseEnum(const QString& str, bool ignoreCase = false)
{
    qint32 bits = 0;
    for (const QString& name : isFlagEnum<E> ? str.split(u',') : QStringList{str}) {
        const auto number = EnumInfo::Of<E>().Parse(name, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
        if (!number)
            return std::nullopt;
        bits |= *number;
    }
    return static_cast<E>(bits);
}

/// A shallow copy into an object that keeps its identity: what a field points to ends up shared.
template <std::copyable T>
void CopyFields(const T& from, T& to)
{
    to = from;
}

} // namespace ostrel::Utils

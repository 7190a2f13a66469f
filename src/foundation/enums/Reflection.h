#pragma once

#include "foundation/enums/EnumText.h"

#include <algorithm>

/// Stepping through named enumerations, and copying records.
namespace ostrel::Utils {

/// The member with the next greater number, negative ones last. The last member, or a value that is none, gives the
/// first.
template <NamedEnum E>
E NextEnumValueWithWrapAround(E current)
{
    const std::vector<qint32> numbers = EnumInfo::Of<E>().SortedNumbers();
    const auto position = std::ranges::find(numbers, static_cast<qint32>(current));
    return static_cast<E>(numbers.end() - position > 1 ? position[1] : numbers.front());
}

/// A shallow copy into an object that keeps its identity: what a field points to ends up shared.
template <std::copyable T>
void CopyFields(const T& from, T& to)
{
    to = from;
}

} // namespace ostrel::Utils

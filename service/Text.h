#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel::service {

/// None unless the whole text is a decimal number.
inline std::optional<std::int64_t> ParseNumber(std::string_view text)
{
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

/// The number of characters in a UTF-8 text.
inline std::ptrdiff_t CharacterCount(std::string_view text)
{
    return std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

/// Without the spaces and tabs around it.
inline std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == text.npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

inline bool HasControlCharacters(std::string_view text)
{
    return std::ranges::any_of(text, [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; });
}

/// A moment in UTC, by a pattern of `strftime`.
inline std::string FormatTime(std::time_t moment, const char* pattern)
{
    std::tm parts{};
    char text[64];
    return {text, std::strftime(text, sizeof text, pattern, gmtime_r(&moment, &parts))};
}

} // namespace ostrel::service

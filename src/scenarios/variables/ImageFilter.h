#pragma once

/// Which built-in pictures suit each of the three layers of an icon. The greyed "_off" variants never do.
namespace ostrel::ImageFilter {

inline constexpr auto icons = "(.*)(?<!_off)$|^blank_(.*)";
inline constexpr auto overlays = "^full_(.*)(?<!_off)$|^blank_(.*)";
inline constexpr auto corners = "^corner_(.*)(?<!_off)$|^blank_(.*)";

} // namespace ostrel::ImageFilter

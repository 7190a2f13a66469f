#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrel::service {

/// How a user name or an address of mail is kept: valid UTF-8 in its compatibility form (NFKC), so that two texts
/// that look the same are the same. None if the text is not UTF-8, or holds a character that cannot be seen or
/// that is not assigned, such as a control, a format character or a zero-width space.
std::optional<std::string> NormalForm(std::string_view text);

/// The normal form without case, which two names must not share. A text that has none is only lowered.
std::string FoldedForm(std::string_view text);

} // namespace ostrel::service

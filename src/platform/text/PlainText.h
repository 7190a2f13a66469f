#pragma once

#include <QString>

namespace ostrel {

/// Follows "<" in text that must not be read as markup. No tag begins with it, and a label does not show it.
inline constexpr QChar markupEscape = u'\u2060';

/// Text from outside, such as a service's message, that a label is to show as it stands: its tags stay text.
QString EscapeMarkup(QString text);

} // namespace ostrel

#pragma once

namespace ostrel::Accessibility {

/// Tells screen readers what the toolkit's own widgets are. Further calls do nothing.
void Install();

} // namespace ostrel::Accessibility

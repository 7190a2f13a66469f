#pragma once

namespace ostrel {

/// The base of the types that tell a translator the role of a text: `Locale::Text<PopupTitle>("Saving")`.
/// A tag changes nothing at run time.
struct LocalisationTag
{
protected:
    LocalisationTag() = default;
};

} // namespace ostrel

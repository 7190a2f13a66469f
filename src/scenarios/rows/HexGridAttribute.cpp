#include "scenarios/rows/HexGridAttribute.h"

namespace ostrel {

QString HexGridAttribute::SelectionTitle() const
{
    if (selected < 0 || !OnTechRequested)
        return defaultTitle;

    // A title is bold already, and reads no markup since it may be a stranger's text.
    const std::shared_ptr<TechVariables> tech = OnTechRequested(selected);
    if (!tech)
        return Locale::Text("<b>Empty Hex</b>").remove("<b>").remove("</b>");
    return tech->name.isEmpty() ? defaultTitle : tech->name;
}

} // namespace ostrel

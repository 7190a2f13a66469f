/*
 * Copies a preset's properties to a label, all of them on every call except the alignment, which
 * has a switch.
 */
#include "ui/presets/TextPreset.h"

#include "platform/math/Numbers.h"

namespace ostrel::presets {

void TextPreset::Apply(Label& text) const
{
    using enum FontStyle;
    // A font brings its own size and style, so it goes in before the preset's are set.
    text.setFont(font.value_or(Theme::Font(Theme::TextStyle::Body)));
    text.SetFontSize(fontSize);
    // With the defaults, 0.1 * 14 = 1.4 gives a range from 1 to 14.
    text.SetBestFitRange(RoundToInt(fontSizeMinScale * static_cast<float>(fontSize)), fontSize);
    text.SetColor(color.ToQColor());
    text.SetRichText(richText);
    text.SetBestFit(resizeTextForBestFit);
    text.SetOverflow(horizontalOverflow, verticalOverflow);
    text.SetFontStyle(fontStyle == Bold || fontStyle == BoldAndItalic,
                      fontStyle == Italic || fontStyle == BoldAndItalic);
    if (enableTextAlignment)
        text.SetAlignment(textAlignment);
}

} // namespace ostrel::presets

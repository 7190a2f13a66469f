// Library code: no program uses it yet.
#pragma once

#include "platform/math/Color.h"
#include "ui/presets/Preset.h"
#include "ui/toolkit/Label.h"

namespace ostrel::presets {

// The look of a label as plain values. Changing a field restyles nothing until the preset is
// applied again, for example through `ApplyToAll`.
class TextPreset : public GenericPreset<Label>
{
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

    void Apply(Label& text) const override;

    /// None gives the theme's.
    std::optional<QFont> font;
    // Also the upper end of the range when the text is resized to fit.
    int fontSize = 14;
    bool resizeTextForBestFit = true;
    // The lower end of that range, as a share of `fontSize`.
    float fontSizeMinScale = 0.1f;
    FontStyle fontStyle = FontStyle::Normal;
    Color color{1, 1, 1};
    bool richText = false;
    Label::HorizontalOverflow horizontalOverflow = Label::HorizontalOverflow::Wrap;
    Label::VerticalOverflow verticalOverflow = Label::VerticalOverflow::Truncate;
    // When off, each label keeps its own alignment.
    bool enableTextAlignment = true;
    Qt::Alignment textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
};

} // namespace ostrel::presets

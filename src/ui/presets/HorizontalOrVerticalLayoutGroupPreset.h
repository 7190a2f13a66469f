// Library code: no program uses it yet.
#pragma once

#include "ui/presets/Preset.h"

#include <QBoxLayout>

namespace ostrel::presets {

// Gives a box layout its spacing and margins, whichever way it runs. Each has its own switch, and
// one that is off leaves the layout's present value alone.
class HorizontalOrVerticalLayoutGroupPreset : public GenericPreset<QBoxLayout>
{
public:
    void Apply(QBoxLayout& group) const override
    {
        // Layouts take whole pixels, so 4.5 becomes 5.
        if (enableSpacing)
            group.setSpacing(qRound(spacing));
        if (enablePadding)
            group.setContentsMargins(padding);
    }

    bool enableSpacing = false;
    float spacing = 0;
    bool enablePadding = false;
    QMargins padding;
};

} // namespace ostrel::presets

#pragma once

#include "editor/controller/OverlayMenu.h"
#include "ui/toolkit/Buttons.h"

namespace ostrel {
struct MetaVariables;
class ScrollArea;
class StateSprite;
} // namespace ostrel

namespace ostrel::editor {

class DudiveroDovorid;
class Lab;

/// One page in the chooser, drawn as switched on or off.
class LabSelectRow : public LabelIconButton
{
public:
    LabSelectRow();

    void ConfigureWithLab(const Lab& lab, const MetaVariables* meta);
    void FormatForEnabledLabState() { Format("enabled", enabledAlpha, enabledColor, false); }
    void FormatForDisabledLabState() { Format("disabled", disabledAlpha, disabledColor, true); }

private:
    static constexpr float enabledAlpha = 1;
    static constexpr float disabledAlpha = 0.8f;
    static constexpr QColor enabledColor = Theme::text;
    static constexpr QColor disabledColor = Theme::muted;

    void Format(const QString& state, float alpha, const QColor& color, bool isItalic);

    StateSprite* enabledIcon;
};

/// The menu at the left of the top bar, which lists the pages of a scenario.
class LabSelectMenu : public OverlayMenu
{
public:
    explicit LabSelectMenu(DudiveroDovorid& controller);

    void UpdateLayout() override;
    QSize sizeHint() const override;

private:
    void CreateRow(Lab& lab);

    DudiveroDovorid& dudiveroDovorid;
    ScrollArea* const list;
    QList<LabSelectRow*> rows;
};

} // namespace ostrel::editor

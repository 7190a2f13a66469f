/*
 * Checks that a preset passes on its enabled properties to the objects that use it, leaves the
 * others alone and reports an object it cannot style.
 */
#include "support/ConsoleCapture.h"
#include "ui/presets/HorizontalOrVerticalLayoutGroupPreset.h"
#include "ui/presets/TextPreset.h"

namespace ostrel::presets {
namespace {

TEST(Preset, RestylesEveryTextThatUsesIt)
{
    const auto preset = std::make_shared<TextPreset>();
    preset->fontSize = 25;
    Label user;
    Label other;
    new UsesPreset(user, preset);
    new UsesPreset(other, std::make_shared<TextPreset>());
    EXPECT_EQ(user.BestFitRange(), std::pair(2, 25));

    preset->fontSize = 35;
    // With alignment switched off, the label keeps the centring it is given next, while the new
    // font size still arrives. The other label has a preset of its own and is not restyled.
    preset->enableTextAlignment = false;
    user.SetAlignment(Qt::AlignCenter);
    preset->ApplyToAll();
    EXPECT_EQ(user.BestFitRange(), std::pair(4, 35));
    EXPECT_EQ(user.Alignment(), Qt::AlignCenter);
    EXPECT_EQ(other.FontSize(), 14);
}

TEST(Preset, SetsOnlyTheEnabledPropertiesOfALayout)
{
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    layout->setSpacing(3);
    HorizontalOrVerticalLayoutGroupPreset preset;
    // Spacing is given a value but not enabled, so the layout keeps its 3, while the enabled
    // padding replaces the margins.
    preset.spacing = 20;
    preset.enablePadding = true;
    preset.padding = {1, 2, 3, 4};
    preset.ApplyToSceneObject(row);
    EXPECT_EQ(layout->spacing(), 3);
    EXPECT_EQ(layout->contentsMargins(), preset.padding);
}

TEST(Preset, ReportsAnObjectWithoutItsComponent)
{
    const ConsoleCapture console;
    QWidget panel;
    panel.setObjectName("Panel");
    TextPreset preset;
    preset.name = "Heading";
    preset.ApplyToSceneObject(panel);
    EXPECT_EQ(console.Count("Object 'Panel' uses preset 'Heading' but has no 'ostrel.Label' attached."), 1);
}

} // namespace
} // namespace ostrel::presets

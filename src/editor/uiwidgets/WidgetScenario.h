#pragma once

#include "editor/uiwidgets/Widget.h"
#include "scenarios/rows/ScenarioAttribute.h"

#include <stop_token>

namespace ostrel {
class Button;
class Image;
class Panel;
class StateSprite;
} // namespace ostrel

namespace ostrel::editor {

/// The card of a scenario in a list: its picture, its facts and whether it is published. The whole card is a button.
/// Being selected belongs to the bundle, so it outlasts the recycling of the row.
class WidgetScenario : public GenericWidget<ScenarioAttribute>
{
public:
    static constexpr const char* dateFormat = "dd MMM yyyy";

    explicit WidgetScenario(WidgetType type);

    float EstimateHeight(const AttributeBundle&, const WidgetSystem&) const override { return cellHeight; }
    void OnClick() override;
    void OnDeselect();

private:
    /// The last two are those of a remote card, after a deselection and at rest.
    enum class Look { Normal, Selected, Workshop, Kyvex };

    QLayout* CreateSummary();
    QLayout* CreateStatus();

    void SetTypedAttribute() override;
    void ShowPreview();
    void ShowPublication();
    void ShowPicture(const Sprite& picture, const QColor& plate = Theme::barRaised);
    void Play(Look look);
    void OnPressed();

    Button* const button;
    Image* const preview;
    const Sprite defaultIcon;
    Label* const infoText;
    Label* const publishedText;
    Label* const publishID;
    Panel* const publishIDFrame;
    StateSprite* publishStateSprite = nullptr;
    bool isRemoteScenario = false;
    /// Stopped when the row shows another card, whose picture is then read instead.
    std::stop_source pictureRead;
};

} // namespace ostrel::editor

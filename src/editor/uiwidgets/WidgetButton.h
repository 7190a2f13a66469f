#pragma once

#include "editor/uiwidgets/Widget.h"
#include "scenarios/attributes/DisplayAttributes.h"

namespace ostrel {
class LabelIconButton;
}

namespace ostrel::editor {

/// A command: a line of the card above it or, as `ButtonMenu`, a card of its own.
class WidgetButton : public GenericWidget<ButtonAttribute>
{
public:
    explicit WidgetButton(WidgetType type);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SetTypedAttribute() override;
    void OnPressed() const;

    LabelIconButton* const button;
};

/// Opens the link of its attribute.
class WidgetOpenUrl : public GenericWidget<VideoAttribute>
{
public:
    explicit WidgetOpenUrl(WidgetType type);

    void GoOpenUrl() const;
};

} // namespace ostrel::editor

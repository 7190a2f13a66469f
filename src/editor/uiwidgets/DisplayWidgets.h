#pragma once

#include "editor/uiwidgets/Widget.h"
#include "scenarios/attributes/DisplayAttributes.h"

namespace ostrel {
class FlexibleGridLayout;
class Image;
} // namespace ostrel

// The rows that only show something.
namespace ostrel::editor {

/// A heading of any of the three ranks.
class WidgetSection : public GenericWidget<PropertyAttribute>
{
public:
    explicit WidgetSection(WidgetType type);
};

/// A gap between two cards or, in its light form, a line between two rows of one card.
class WidgetDivider : public GenericWidget<PropertyAttribute>
{
public:
    explicit WidgetDivider(WidgetType type);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class WidgetCopy : public GenericWidget<CopyAttribute>
{
public:
    explicit WidgetCopy(WidgetType type);

    float EstimateHeight(const AttributeBundle& data, const WidgetSystem& column) const override;
};

/// A text beside an icon.
class WidgetContextual : public WidgetCopy
{
public:
    explicit WidgetContextual(WidgetType type);

private:
    void SetTypedAttribute() override;

    Image* const image;
};

/// A line of labelled icons.
class WidgetGrid : public GenericWidget<GridAttribute>
{
public:
    explicit WidgetGrid(WidgetType type);

private:
    void SetTypedAttribute() override;

    FlexibleGridLayout* const grid;
};

class WidgetSingleImage : public GenericWidget<SingleImageAttribute>
{
public:
    explicit WidgetSingleImage(WidgetType type);

private:
    void SetTypedAttribute() override;

    Image* const image;
};

class WidgetSpinner : public GenericWidget<SpinnerAttribute>
{
public:
    explicit WidgetSpinner(WidgetType type);
};

} // namespace ostrel::editor

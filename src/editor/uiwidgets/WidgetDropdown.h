#pragma once

#include "editor/uiwidgets/Widget.h"
#include "scenarios/attributes/DropdownAttribute.h"

namespace ostrel {
class Dropdown;
class Image;
} // namespace ostrel

namespace ostrel::editor {

/// Picks one option of a source and stores its ident. While a scenario is open, the control shows the option's icon.
class WidgetDropdown : public GenericWidget<DropdownAttribute>
{
public:
    explicit WidgetDropdown(WidgetType type);

    void OnValueChanged() override;
    /// Picks as the user would.
    void SetOption(int index);

protected:
    void SetTypedAttribute() override;
    /// Brings the pictures in line with the option that the control shows.
    virtual void ShowImage();
    /// The picture of the option that the control shows.
    ErrorOr<Sprite> LoadDropdownImage();

    Dropdown* const dropdown;

private:
    Color TintColor(const QString& hex) const;
    UiOption LookOf(const DataOption& option);
    int StoredIndex() const;
};

/// The dropdown for the region, with a larger picture of the chosen one.
class WidgetMapSelect : public WidgetDropdown
{
public:
    explicit WidgetMapSelect(WidgetType type);

private:
    void ShowImage() override;

    Image* const image;
};

/// A row that no type selects.
class WidgetOptionSelect : public GenericWidget<PropertyAttribute>
{
public:
    explicit WidgetOptionSelect(WidgetType type) : GenericWidget(type) {}
};

} // namespace ostrel::editor

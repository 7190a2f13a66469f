#pragma once

#include "editor/uiwidgets/Widget.h"

#include <map>

namespace ostrel::editor {

/// How to make the rows of one type.
struct WidgetTemplate
{
    template <std::derived_from<Widget> W>
    static WidgetTemplate Of(WidgetType type)
    {
        return {type, [](WidgetType made) -> Widget* { return new W(made); }};
    }

    WidgetType type;
    Widget* (*create)(WidgetType type);
};

/// Knows which template serves each type of row. The controller owns it, and all columns share it.
class WidgetFactory
{
public:
    class Entry
    {
    public:
        explicit Entry(const WidgetTemplate& from);

        const CellTemplate& Cell() const { return cell; }
        /// A row that is never shown and answers for the heights of all. It is made when first asked for.
        const Widget& Prototype() const;

    private:
        CellTemplate cell;
        mutable std::unique_ptr<Widget> prototype;
    };

    explicit WidgetFactory(const std::vector<WidgetTemplate>& widgets);

    /// A type keeps its first template.
    void RegisterWidget(const WidgetTemplate& widget);

    /// Null, with a complaint, for a type without a template.
    const Entry* GetWidget(WidgetType widgetType) const;
    const Entry* GetWidget(const AttributeBundle& data) const { return GetWidget(data.meta->widgetType); }

private:
    std::map<WidgetType, Entry> all;
};

} // namespace ostrel::editor

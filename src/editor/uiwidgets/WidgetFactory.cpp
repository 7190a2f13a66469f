/*
 * Maps each row type to its template and to one lazily made prototype, which stands in for all
 * rows of that type when heights are estimated.
 */
#include "editor/uiwidgets/WidgetFactory.h"

#include "foundation/logging/Log.h"

namespace ostrel::editor {

// The template is captured by value, so the cell does not depend on the caller's object.
WidgetFactory::Entry::Entry(const WidgetTemplate& from)
    : cell{NameOf(from.type), [from] { return from.create(from.type); }}
{}

const Widget& WidgetFactory::Entry::Prototype() const
{
    if (!prototype)
        prototype.reset(static_cast<Widget*>(cell.create()));
    return *prototype;
}

WidgetFactory::WidgetFactory(const std::vector<WidgetTemplate>& widgets)
{
    for (const WidgetTemplate& widget : widgets)
        RegisterWidget(widget);
}

void WidgetFactory::RegisterWidget(const WidgetTemplate& widget)
{
    const QString path = "WidgetFactory/" + NameOf(widget.type);
    // For a known type try_emplace changes nothing, so its entry and prototype stay as they are.
    if (all.try_emplace(widget.type, widget).second)
        Log::Verbose("Widget '{0}' with type '{1}' registered.", path, widget.type);
    else
        Log::Error("Widget '{0}' with type '{1}' is already registered. Ignoring this new one.", path, widget.type);
}

const WidgetFactory::Entry* WidgetFactory::GetWidget(WidgetType widgetType) const
{
    // A map does not move its entries, so the pointer stays valid when more types are registered.
    if (const auto entry = all.find(widgetType); entry != all.end())
        return &entry->second;
    Log::Error("Widget with type '{0}' isn't registered. Please hook it up in the WidgetFactory.", widgetType);
    return nullptr;
}

} // namespace ostrel::editor

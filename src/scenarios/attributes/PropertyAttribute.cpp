#include "scenarios/attributes/PropertyAttribute.h"

#include "foundation/logging/Log.h"

namespace ostrel {

PropertyAttribute::PropertyAttribute(WidgetType widgetType, QString title, Wording wording)
    : widgetType(widgetType), title(std::move(title)), doLocalise(wording == Wording::Translated)
{}

Locale::Symbols PropertyAttribute::GetSymbols() const
{
    return {{"{title}", doLocalise ? Locale::Text(title) : title}};
}

void InputPropertyAttribute::StoreInitial(const FieldValue& value, const FieldInfo& info, const RecordRef& context)
{
    if (!info.SetValue(context, value))
        Log::Error("Failed to convert initial value to variable type. Exception: {0}",
                   Format("The field '{0}' cannot hold '{1}'.", info.Name(), value));
}

NonInputPropertyAttribute::NonInputPropertyAttribute(WidgetType widgetType, VariableLevel level, QString title,
                                                     QString description, Wording wording)
    : PropertyAttribute(widgetType, std::move(title), wording), description(std::move(description)),
      variableLevel(level)
{}

void NonInputPropertyAttribute::AssignInitialValue(const FieldInfo&, const RecordRef&) const
{
    Log::Warning("It's a bit weird that this is invoked.");
}

void NonInputPropertyAttribute::SanitiseCurrentValue(const FieldInfo& info, const RecordRef& context) const
{
    AssignInitialValue(info, context);
}

} // namespace ostrel

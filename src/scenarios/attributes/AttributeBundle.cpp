/*
 * Builds the rows of a form. Rows that only display something go through the Create template,
 * which makes the attribute and wraps it with the first constructor; rows that edit a field use
 * the second one. The functions below mostly fix the level, widget or icon of a shared attribute
 * type.
 */
#include "scenarios/attributes/AttributeBundle.h"

#include "foundation/logging/Log.h"
#include "scenarios/attributes/AttributeBundleGenerator.h"
#include "scenarios/attributes/DisplayAttributes.h"

namespace ostrel {

// `info` keeps its default of null, which marks the row as one that edits nothing.
AttributeBundle::AttributeBundle(const std::shared_ptr<NonInputPropertyAttribute>& meta)
    : meta(meta), description(meta->description), variableLevel(meta->variableLevel)
{}

AttributeBundle::AttributeBundle(std::shared_ptr<PropertyAttribute> meta, const std::optional<QString>& description,
                                 VariableLevel variableLevel, const FieldInfo* info, Optional<QString> warning)
    : meta(std::move(meta)), info(info), description(description.value_or(QString())), variableLevel(variableLevel),
      warning(std::move(warning))
{
    // `description` here is the optional parameter, not the member, so an empty text that was
    // given does not count as missing. The row is made in either case.
    if (!description || !info)
        Log::Warning(
            "Wrong constructor used for attribute with title '{0}' - or maybe a [Description] attribute is missing?",
            this->meta->title);
}

BundlePtr AttributeBundle::CreateCopy(const QString& title)
{
    return Create<CopyAttribute>(title);
}

BundlePtr AttributeBundle::CreateHeader(const QString& title)
{
    return Create<SectionHeaderAttribute>(title);
}

BundlePtr AttributeBundle::CreateSubHeader(const QString& title, WidgetType widgetType)
{
    // The same attribute type serves CreateHeader; only the level and the widget set the two
    // apart.
    return Create<SectionHeaderAttribute>(title, VariableLevel::Recommended, widgetType);
}

BundlePtr AttributeBundle::CreateDivider()
{
    return Create<DividerAttribute>();
}

BundlePtr AttributeBundle::CreateDividerLight()
{
    return Create<DividerAttribute>(VariableLevel::Recommended, WidgetType::DividerLight);
}

BundlePtr AttributeBundle::CreateButton(const QString& title, const QString& icon, std::function<void()> onClick)
{
    return Create<ButtonAttribute>(title, icon, std::move(onClick));
}

BundlePtr AttributeBundle::CreateSpecialRule(const QString& title)
{
    return Create<ContextualAttribute>(title, "icons/exclamation");
}

BundlePtr AttributeBundle::CreateHelpBox(const QString& title)
{
    return Create<ContextualAttribute>(title, "icons/help");
}

AttributesContexts AttributesContext::CreateTrivialWithTrivialUseCase(const RecordRef& instance)
{
    // The result is a list of one context that holds the rows of all fields.
    return {AttributesContext(instance, AttributeBundleGenerator::Extract(instance.Fields()))};
}

} // namespace ostrel

/*
 * Walks a record's field table, either to build form rows or to let each field's input attribute
 * set or repair its value. Extract calls GetBundles field by field, and that passes each control
 * to InputBundle, which gathers the description, level and warning from the markers beside it.
 */
#include "scenarios/attributes/AttributeBundleGenerator.h"

#include "scenarios/attributes/DropdownAttribute.h"
#include "scenarios/attributes/MarkerAttributes.h"

namespace ostrel {
namespace {

using Generator = AttributeBundleGenerator;

BundlePtr InputBundle(std::shared_ptr<InputPropertyAttribute> input, const FieldInfo& info,
                      Generator::AttributeList markers)
{
    // Attributes belong to the field table, which all forms of a type share, so a dropdown is
    // swapped for the one that Renewed returns.
    if (const auto* dropdown = dynamic_cast<const DropdownAttribute*>(input.get()))
        input = dropdown->Renewed();

    const auto* help = Generator::GetAttribute<DescriptionAttribute>(markers);
    const auto* level = Generator::GetAttribute<VariableLevelAttribute>(markers);
    const auto* warning = Generator::GetAttribute<WarningAttribute>(markers);
    // A missing description is passed on as nullopt, which makes the bundle log a warning; a
    // missing level means Recommended. The row keeps a pointer to `info`, so the field table must
    // outlive it.
    return std::make_shared<AttributeBundle>(std::move(input), help ? std::optional(help->description) : std::nullopt,
                                             level ? level->variableLevel : VariableLevel::Recommended, &info,
                                             warning ? Optional(warning->message) : std::nullopt);
}

} // namespace

Bundles AttributeBundleGenerator::GetBundles(const FieldInfo& info, AttributeList attributes)
{
    Bundles bundles;
    // Two passes put display rows first even if they are listed later: a control followed by a
    // header gives the header, then the control.
    for (const auto& attribute : attributes)
        if (const auto display = std::dynamic_pointer_cast<NonInputPropertyAttribute>(attribute))
            bundles.push_back(std::make_shared<AttributeBundle>(display));
    for (const auto& attribute : attributes)
        if (const auto input = std::dynamic_pointer_cast<InputPropertyAttribute>(attribute))
            bundles.push_back(InputBundle(input, info, attributes));
    return bundles;
}

Bundles AttributeBundleGenerator::Extract(const RecordType& type)
{
    Bundles bundles;
    for (const FieldInfo& field : type)
        std::ranges::move(GetBundles(field, field.Attributes()), std::back_inserter(bundles));
    return bundles;
}

void AttributeBundleGenerator::AssignInitialValues(const RecordRef& instance)
{
    for (const FieldInfo& field : instance.Fields())
        if (const auto* input = field.Find<InputPropertyAttribute>())
            input->AssignInitialValue(field, instance);
}

void AttributeBundleGenerator::SanitiseCurrentValues(const RecordRef& instance)
{
    for (const FieldInfo& field : instance.Fields())
        if (const auto* input = field.Find<InputPropertyAttribute>())
            input->SanitiseCurrentValue(field, instance);
}

} // namespace ostrel

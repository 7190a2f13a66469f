#pragma once

#include "editor/uiwidgets/IEditor.h"
#include "scenarios/Scenario.h"
#include "scenarios/attributes/AttributeBundleGenerator.h"
#include "scenarios/attributes/DisplayAttributes.h"

// The rows that pages have in common.
namespace ostrel::editor {

/// The whole form of a record.
inline AttributesContext FormOf(const RecordRef& record)
{
    return {record, AttributeBundleGenerator::Extract(record.Fields())};
}

/// The whole form of a section. Its rows keep the scenario alive, since they may outlast its closing.
inline AttributesContext FormOf(const ScenarioPtr& scenario, ScenarioVariables& section)
{
    return FormOf(section.AsRecord().KeptAliveBy(scenario));
}

/// A large button that stands on its own. The title is in English.
inline BundlePtr MenuButton(const QString& title, const QString& icon, std::function<void()> onClick)
{
    return AttributeBundle::Create<ButtonAttribute>(WidgetType::ButtonMenu, title, icon, std::move(onClick));
}

/// A block of text that is shown as it is: translated already, or written by the user.
inline BundlePtr VerbatimCopy(const QString& text)
{
    return AttributeBundle::Create<CopyAttribute>(text, VariableLevel::Recommended, WidgetType::Copy,
                                                  Wording::Verbatim);
}

} // namespace ostrel::editor

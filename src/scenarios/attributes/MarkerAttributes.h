#pragma once

#include "platform/fields/FieldTable.h"
#include "scenarios/datasources/VariableLevel.h"

namespace ostrel {

/// The help text of a field's control.
struct DescriptionAttribute : Attribute
{
    explicit DescriptionAttribute(QString description) : description(std::move(description)) {}

    QString description;
};

/// What the user must confirm before an edit of the field is stored.
struct WarningAttribute : Attribute
{
    explicit WarningAttribute(QString message) : message(std::move(message)) {}

    QString message;
};

/// The lowest editor level that shows a field's control.
struct VariableLevelAttribute : Attribute
{
    explicit VariableLevelAttribute(VariableLevel level) : variableLevel(level) {}

    VariableLevel variableLevel;
};

struct BasicAttribute : VariableLevelAttribute
{
    BasicAttribute() : VariableLevelAttribute(VariableLevel::Recommended) {}
};

struct RecommendedAttribute : VariableLevelAttribute
{
    RecommendedAttribute() : VariableLevelAttribute(VariableLevel::Recommended) {}
};

struct AdvancedAttribute : VariableLevelAttribute
{
    AdvancedAttribute() : VariableLevelAttribute(VariableLevel::Advanced) {}
};

/// Marks a field that has a loading method of its own. The editor treats it like any other.
struct CustomLoaderAttribute : Attribute
{
    explicit CustomLoaderAttribute(QString method = {}) : method(std::move(method)) {}

    QString method;
};

} // namespace ostrel

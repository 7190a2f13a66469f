#pragma once

#include "platform/fields/FieldTable.h"
#include "platform/text/NamedEnum.h"

namespace ostrel {

class CSVContainer;

/// Makes a field a column of its record's table, under the field's name: `FIELD(cost).With<FromSpreadsheet>()`.
struct FromSpreadsheet final : Attribute
{};

/// Marks a field that the record keeps to itself. As a column it is written but never loaded.
struct NonPublic final : Attribute
{};

/// A record that is filled from a row of a table.
class IExcelCreatable
{
public:
    virtual ~IExcelCreatable() = default;

    /// Called when the marked fields are filled, to derive further values or to read further columns.
    virtual void PostCSVLoad(const CSVContainer& csv, int index) = 0;
};

NAMED_ENUM(Requirement, "Requirement", Optional, Yes, No);

} // namespace ostrel

#pragma once

#include "foundation/localisation/Locale.h"
#include "platform/fields/FieldTable.h"
#include "scenarios/datasources/VariableLevel.h"

namespace ostrel {

/// The kind of control that shows a row.
NAMED_ENUM(WidgetType, "roz.uvozirevuvederu.foundation.WidgetType", Unknown, TextInput, ImageSelect, Header,
           SecondarySection, ImageUpload, LongTextInput, Divider, Integer, Toggle, Video, Float, DropDown, Button, Copy,
           Scenario, Spinner, ButtonMenu, MapSelect, SubHeader, Grid, DividerLight, HexGrid, Minimap, SingleImage,
           Contextual, CopyDescription, PasswordInput);

/// Whether a row's title is an English text to translate, or something shown as it is, such as what the user wrote.
enum class Wording { Translated, Verbatim };

/// Describes one row of a form. It is attached to a field in the record's table, or made by a page.
class PropertyAttribute : public Attribute
{
public:
    /// The named placeholders, such as "{title}" and "{max}", that a caller registers while it formats this row's
    /// texts.
    virtual Locale::Symbols GetSymbols() const;

    virtual void AssignInitialValue(const FieldInfo& info, const RecordRef& context) const = 0;
    /// Repairs a loaded value.
    virtual void SanitiseCurrentValue(const FieldInfo& info, const RecordRef& context) const = 0;

    WidgetType widgetType;
    QString title;
    /// Whether the title is an English text to translate, and not something the user wrote.
    bool doLocalise;

protected:
    PropertyAttribute(WidgetType widgetType, QString title, Wording wording);
};

/// A row that edits a field.
class InputPropertyAttribute : public PropertyAttribute
{
public:
    /// Leaves the value as it was loaded.
    void SanitiseCurrentValue(const FieldInfo&, const RecordRef&) const override {}

protected:
    InputPropertyAttribute(WidgetType widgetType, QString title)
        : PropertyAttribute(widgetType, std::move(title), Wording::Translated)
    {}

    /// Converts the value to the field's type; where that is impossible, it logs an error and changes nothing.
    static void StoreInitial(const FieldValue& value, const FieldInfo& info, const RecordRef& context);
};

/// A row that only shows something. A field may carry several, which stand before its control.
class NonInputPropertyAttribute : public PropertyAttribute
{
public:
    void AssignInitialValue(const FieldInfo& info, const RecordRef& context) const override;
    void SanitiseCurrentValue(const FieldInfo& info, const RecordRef& context) const override;

    QString description;
    VariableLevel variableLevel;

protected:
    NonInputPropertyAttribute(WidgetType widgetType, VariableLevel level, QString title = {}, QString description = {},
                              Wording wording = Wording::Translated);
};

} // namespace ostrel

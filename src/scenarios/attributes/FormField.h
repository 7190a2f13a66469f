#pragma once

#include "scenarios/attributes/DropdownAttribute.h"

namespace ostrel {

/// The words in which a record's table describes its form. The record declares `using FieldBuilder = FormField;`:
///     Section("Intel"),
///     FIELD(intel_change_mod).Float("Rate", 1).Suggest(0.5f, 1.5f).Help("Change the speed of Intel."),
/// An entry names its control first, and the words after that refine it. Every control needs a `Help`, if only "".
class FormField : public FieldInfo
{
public:
    explicit FormField(FieldInfo field) : FieldInfo(std::move(field)) {}

    FormField& Toggle(const char* title, bool initial = false);

    FormField& Integer(const char* title, qint32 initial);
    FormField& Float(const char* title, float initial);
    FormField& Suggest(float min, float max);

    FormField& Text(const char* title, const char* initial = "");
    FormField& LongText(const char* title, const char* initial = "");
    FormField& Password(const char* title);
    FormField& Length(int min, int max);
    FormField& AllowBraces();

    template <class Source>
    FormField& Dropdown(const char* title, int initialIndex = 0)
    {
        return AddDropdown(title, DropdownAttribute::SourceOf<Source>, initialIndex);
    }
    template <class Source>
    FormField& MapSelect(const char* title)
    {
        return Add<MapSelectAttribute>(title, &DropdownAttribute::SourceOf<Source>);
    }
    FormField& IconColor(const char* hex);
    FormField& KeepBaseIconColor();

    FormField& Image(const char* title, const char* initial);
    /// Offers the built-in pictures of a folder whose names match the regular expression.
    FormField& From(const char* folder, const char* filter = ".*");
    FormField& Size(int pixels);
    FormField& NoUpload();
    FormField& StoredAs(const char* fileName);

    FormField& Help(const char* text);
    FormField& Warning(const char* text);
    FormField& Advanced();
    FormField& CustomLoader();

    /// Makes the field a column of the record's CSV table.
    FormField& Column();

private:
    template <class A, class... Args>
    FormField& Add(Args&&... args)
    {
        With<A>(std::forward<Args>(args)...);
        return *this;
    }

    FormField& AddDropdown(const char* title, DropdownAttribute::SourceType sourceType, int initialIndex);

    template <class A>
    A& Control();
};

// Table entries for the rows that stand before the next field's control.
FieldInfo Section(const char* title);
FieldInfo SectionHeader(const char* title);
FieldInfo CopyText(const char* text);

} // namespace ostrel

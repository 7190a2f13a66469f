/*
 * Takes an edit from a row to the record behind it. `Commit` validates, converts and compares the
 * value, then calls `Store` at once or, where the bundle has a warning, from the dialog's answer.
 * `Store` writes the field and informs the column. The dialog works on a copy of the binding, so
 * the row may be bound anew in the meantime.
 */
#include "editor/uiwidgets/FieldBinding.h"

#include "editor/dialogs/Dialogs.h"
#include "editor/uiwidgets/WidgetSystem.h"
#include "foundation/localisation/Locale.h"
#include "foundation/localisation/Symbols.h"
#include "foundation/logging/Log.h"
#include "scenarios/localisation/Tags.h"

namespace ostrel::editor {
namespace {

// Only a value that is itself an enum member can belong to the wrong enum. A number or a text
// passes here and is judged by the conversion alone.
bool IsOfAnotherEnum(const FieldValue& value, const FieldType& type)
{
    const std::optional<EnumValue> member = value.As<EnumValue>();
    return member && type.kind == FieldKind::Enum && member->type != &type.enumeration();
}

void AskBeforeStoring(const FieldBinding& binding, const FieldValue& value)
{
    // After either answer the rows are bound again, so that the control shows what is stored.
    const auto showStored = [column = binding.column] {
        if (column)
            column->RefreshContent(Scroll::Keep);
    };
    // Capturing by copy copies the binding itself, although the parameter is a reference.
    const auto store = [=] {
        binding.Store(value);
        showStored();
    };
    Dialogs::Show({.title = Locale::Text<Tags::PopupTitle>("Warning"),
                   .description = Locale::Text<Tags::PopupDescription>(binding.bundle->warning),
                   .positive = {Locale::Text<Tags::Button>("Continue"), store},
                   .negative = {Locale::Text<Tags::Button>("Cancel"), showStored}});
}

} // namespace

FieldValue FieldBinding::Value() const
{
    return bundle && bundle->info && storage ? bundle->info->GetValue(storage) : FieldValue();
}

Error FieldBinding::Commit(const FieldValue& value, const Validator& validate) const
{
    if (!bundle || !bundle->info)
        return Error(Locale::Text("Cannot commit value - bundle is null"));
    if (!storage)
        return Error(Locale::Text("Cannot commit value - storage is null"));

    // The named variable keeps the symbol set alive to the end of the method, through the
    // validation and the error texts.
    const SymbolSet symbols = Locale::AddSymbolSet(bundle->meta->GetSymbols());
    // A refusal by the validator is both signalled to the column and returned; the other errors
    // are only returned.
    if (const Error refusal = validate(); refusal.HasError()) {
        if (column)
            emit column->onWidgetRefusedValue(*this);
        return refusal;
    }

    const FieldType& type = bundle->info->Type();
    const std::optional<FieldValue> converted = type.convert ? type.convert(value) : std::nullopt;
    if (!converted)
        return Error(
            Locale::Text("Cannot commit value - type {0} cannot be converted to type {1}", value.Kind(), type.kind));
    if (IsOfAnotherEnum(value, type))
        return Error(Locale::Text("Cannot commit value - type mismatch"));
    // The comparison uses the converted value, so a mere difference in kind is no change. An
    // unchanged value neither raises the warning nor informs the column.
    if (*converted == Value())
        return Error::none;

    try {
        if (bundle->warning)
            AskBeforeStoring(*this, *converted);
        else
            Store(*converted);
    } catch (const std::exception& exception) {
        Log::Exception(Failure(exception), "Cannot commit value");
        return Error(Locale::Text("Cannot commit value - unknown error"));
    }
    return Error::none;
}

void FieldBinding::Store(const FieldValue& value) const
{
    // Read before the write, after which the old value would be gone.
    const FieldValue previous = Value();
    bundle->info->SetValue(storage, value);
    if (column)
        column->OnWidgetChangedValue({*column, bundle, storage, value, previous});
}

bool FieldBinding::IsSameField(const FieldBinding& other) const
{
    // The column is not compared, so one field shown in two columns counts as the same. An unbound
    // binding equals nothing, not even itself.
    return bundle && other.bundle && bundle->info == other.bundle->info && storage == other.storage;
}

} // namespace ostrel::editor

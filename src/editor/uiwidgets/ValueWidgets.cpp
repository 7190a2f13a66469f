/*
 * Implements the rows that edit a text, a number or a yes-or-no value. `SetTypedAttribute` puts
 * the stored value into the control, and the control's change signal leads to `OnValueChanged`,
 * which commits what the control now holds. `OnValueComitted` then marks a text or number field
 * according to the outcome. Some reactions, such as the complaint about a malformed number or the
 * return to the initial value, wait for `isUserInteracting`, because controls also change when
 * code fills them.
 */
#include "editor/uiwidgets/ValueWidgets.h"

#include "editor/uiwidgets/WidgetSystem.h"
#include "foundation/localisation/Locale.h"
#include "foundation/logging/Log.h"
#include "scenarios/localisation/Tags.h"
#include "ui/textfield/FixedInputField.h"
#include "ui/toolkit/NumberField.h"
#include "ui/toolkit/Switch.h"

#include <QLocale>

namespace ostrel::editor {
namespace {

// Braces mark symbols, so a field without `allowFormatters` answers a typed one with the null
// character in place of the character itself.
QChar RejectBraces(const QString&, int, QChar typed)
{
    return typed == u'{' || typed == u'}' ? QChar() : typed;
}

/// An initial text may name one of the game's own symbols, such as "{region}", which must reach the game as it is.
QString LocalisedInitial(const StringAttribute& attribute)
{
    return attribute.initial.contains(u'{') ? attribute.initial : Locale::Text(attribute.initial);
}

/// What tells whole numbers from decimals.
template <class T>
struct NumberKind;

// Whole numbers are read in the C locale: "12" is taken, while "1.5", "1,000" and "3000000000",
// which overflows 32 bits, count as no number.
template <>
struct NumberKind<qint32>
{
    static constexpr const char* notConvertible = "Attribute with title '{0}' is not convertible to integer.";
    static QString Complaint() { return Locale::Text<Tags::ErrorBox>("Only whole numbers are accepted"); }
    static QString Bound(qint32 number) { return Locale::Number(number); }
    static qint32 Parse(const QString& text, bool& isNumber) { return text.toInt(&isNumber); }
};

template <>
struct NumberKind<float>
{
    static constexpr const char* notConvertible = "Attribute with title '{0}' is not convertible to float.";
    static QString Complaint() { return Locale::Text<Tags::ErrorBox>("Only whole numbers and decimals are accepted"); }
    static QString Bound(float number)
    {
        // Two decimals would turn 0.001 into zero, so a bound this small is given four. Zero
        // itself and a bound such as 0.25 keep two.
        const bool wouldReadAsZero = number != 0 && std::abs(number) < 0.005f;
        return Locale::Number(number, wouldReadAsZero ? 4 : 2);
    }
    // Thousands must be whole groups, so that "1,5" is refused and not taken for 15.
    static float Parse(const QString& text, bool& isNumber)
    {
        // The locale is fixed and not the user's, so "1.5" and "1,500" mean 1.5 and 1500 on every
        // system.
        return QLocale(QLocale::English, QLocale::UnitedKingdom).toFloat(text, &isNumber);
    }
};

// Parsing yields 0 for a malformed text, so the flag and not the number tells whether the text was
// valid. A real "0" comes back as a value, "abc" as none.
template <class T>
std::optional<T> ParseNumber(const QString& text)
{
    bool isNumber = false;
    const T number = NumberKind<T>::Parse(text, isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

} // namespace

WidgetTextInput::WidgetTextInput(WidgetType type) : GenericWidget(type, 120), inputField(new FixedInputField)
{
    if (type == WidgetType::PasswordInput)
        inputField->SetContentType(FixedInputField::ContentType::Password);
    if (type == WidgetType::LongTextInput) {
        inputField->SetLineType(FixedInputField::LineType::MultiLineNewline);
        LayOutAround(inputField, ControlPlace::Below);
    } else {
        inputField->setFixedWidth(Theme::dropdownWidth);
        LayOutAround(inputField);
    }
    connect(inputField, &FixedInputField::onValueChanged, this, &WidgetTextInput::OnValueChanged);
    connect(inputField, &FixedInputField::onEndEdit, this, &WidgetTextInput::OnEndEdit);
    connect(inputField, &FixedInputField::onSubmit, this, [this] {
        // A copy, since what the column does with it may bind this row anew.
        if (const FieldBinding submitted = binding; submitted.column)
            emit submitted.column->onWidgetSubmitted(submitted);
    });
}

void WidgetTextInput::SetTypedAttribute()
{
    const std::optional<QString> stored = binding.Value().As<QString>();
    if (!stored)
        Log::Warning("Value for widget with title '{0}' is null.", attribute->title);
    const QString text = stored.value_or(QString());

    // A file may hold what the user could not have typed. It is shown whole, so that an edit cuts nothing unseen.
    inputField->SetOnValidateInput({});
    // With a maximum of 20, a stored text of 35 characters raises the limit to 35 and one of 5
    // leaves it at 20. A maximum of 0 or less sets 0.
    inputField->SetCharacterLimit(attribute->max > 0 ? std::max(attribute->max, static_cast<int>(text.size())) : 0);
    // Set without a signal, since filling the row is not an edit and must not be committed.
    inputField->SetTextWithoutNotify(text);
    // The check for braces returns only once the text is in, so that stored braces survive.
    if (!attribute->allowFormatters)
        inputField->SetOnValidateInput(RejectBraces);
    inputField->SetPlaceholderText(LocalisedInitial(*attribute));
}

void WidgetTextInput::OnValueChanged()
{
    // Each change is committed as it is typed, not only at the end of the edit.
    Commit(QString(inputField->Text()));
}

void WidgetTextInput::OnValueComitted(const Error& error)
{
    GenericWidget::OnValueComitted(error);
    inputField->SetHasError(error.HasError());
}

void WidgetTextInput::OnEndEdit(const QString& text)
{
    // `SetText` is used here, and not the variant without a signal, so that the initial text is
    // committed like a typed one.
    if (isUserInteracting && attribute && attribute->initialIfEmpty && text.trimmed().isEmpty())
        inputField->SetText(LocalisedInitial(*attribute));
}

// Qt also sends this event when a parent is hidden or the window is minimised. `isHidden` is true
// only if the row itself was hidden, so a half-typed password outlasts the other cases. The field
// is cleared without a signal, so the empty text is not committed over the stored password.
void WidgetTextInput::hideEvent(QHideEvent*)
{
    // A row that has been put aside for later use must not keep a password.
    if (type == WidgetType::PasswordInput && isHidden())
        inputField->SetTextWithoutNotify({});
}

template <class T>
WidgetNumber<T>::WidgetNumber(WidgetType type)
    : GenericWidget<NumberAttribute<T>>(type, 120), inputField(new NumberField)
{
    // The base depends on `T`, so its members are found only through `this->` or a qualified name.
    this->LayOutAround(inputField);
    // `textChanged` also fires when code sets the text, unlike a signal for typing alone.
    QObject::connect(inputField, &NumberField::textChanged, this, &WidgetNumber::OnValueChanged);
    QObject::connect(inputField, &NumberField::EditingEnded, this, &WidgetNumber::OnEndEdit);
}

template <class T>
void WidgetNumber<T>::SetTypedAttribute()
{
    const NumberAttribute<T>& number = *this->attribute;
    const std::optional<T> stored = this->binding.Value().template As<T>();
    if (!stored)
        Log::Warning(NumberKind<T>::notConvertible, number.title);

    // A form that is rebuilt under the typist must not turn "1." into "1".
    if (!inputField->hasFocus() || ParseNumber<T>(inputField->text()) != stored)
        inputField->setText(ToText(stored.value_or(number.initial)));
    inputField->setPlaceholderText(ToText(number.initial));
    ShowSuggestedRange();
}

template <class T>
void WidgetNumber<T>::ShowSuggestedRange()
{
    const NumberAttribute<T>& number = *this->attribute;
    // The range is shown only if it is bounded at both ends; with one end left open the
    // description stays as it was.
    if (number.suggestedMin == number.lowest || number.suggestedMax == number.highest)
        return;
    // A description "Gold" with bounds 1 and 10 becomes "Gold [1 to 10]". Without a description,
    // the trimming removes the space in front of the bracket.
    const QString help =
        Locale::Text("{0} [{1} to {2}]", Locale::Text(this->binding.bundle->description),
                     NumberKind<T>::Bound(number.suggestedMin), NumberKind<T>::Bound(number.suggestedMax));
    this->SetDescription(help.trimmed());
}

// Text that is not a number is never committed, so the record keeps its last good value while,
// say, a lone "-" stands in the field. The complaint goes straight to `OnValueComitted`, without a
// commit.
template <class T>
void WidgetNumber<T>::OnValueChanged()
{
    if (const std::optional<T> number = ParseNumber<T>(inputField->text()))
        this->Commit(*number);
    else if (this->isUserInteracting)
        OnValueComitted(Error(NumberKind<T>::Complaint()));
}

template <class T>
void WidgetNumber<T>::OnValueComitted(const Error& error)
{
    Widget::OnValueComitted(error);
    inputField->SetHasError(error.HasError());
}

template <class T>
void WidgetNumber<T>::OnEndEdit(const QString& text)
{
    // An emptied number always returns to its initial value, with no flag to ask for it as a text
    // has. `setText` fires `textChanged`, which commits that value.
    if (this->isUserInteracting && this->attribute && text.trimmed().isEmpty())
        inputField->setText(ToText(this->attribute->initial));
}

// The member templates are defined in this source file, so other sources can link only against the
// kinds instantiated here.
template class WidgetNumber<qint32>;
template class WidgetNumber<float>;

WidgetToggle::WidgetToggle(WidgetType type) : GenericWidget(type, 120), toggle(new Switch)
{
    LayOutAround(toggle);
    // `toggled` comes after the switch has changed, so `OnValueChanged` can read the new state
    // from the control.
    connect(toggle, &Switch::toggled, this, &WidgetToggle::OnValueChanged);
}

void WidgetToggle::SetTypedAttribute()
{
    if (const std::optional<bool> stored = binding.Value().As<bool>())
        toggle->setChecked(*stored);
    else
        Log::Warning("Attribute with title '{0}' is not convertible to boolean.", attribute->title);
}

void WidgetToggle::OnValueChanged()
{
    SoundClick();
    Commit(toggle->isChecked());
}

} // namespace ostrel::editor

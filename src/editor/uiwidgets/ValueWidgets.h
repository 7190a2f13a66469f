#pragma once

#include "editor/uiwidgets/Widget.h"
#include "scenarios/attributes/InputAttributes.h"

namespace ostrel {
class FixedInputField;
class NumberField;
class Switch;
} // namespace ostrel

// The rows in which one value is typed or switched. Every keystroke is committed.
namespace ostrel::editor {

/// A text of one line or of several, or a password.
class WidgetTextInput : public GenericWidget<StringAttribute>
{
public:
    explicit WidgetTextInput(WidgetType type);

    void OnValueChanged() override;

private:
    void SetTypedAttribute() override;
    void OnValueComitted(const Error& error) override;
    void OnEndEdit(const QString& text);
    void hideEvent(QHideEvent* event) override;

    FixedInputField* const inputField;
};

/// A number of type T, with its suggested range in the help text.
template <class T>
class WidgetNumber : public GenericWidget<NumberAttribute<T>>
{
public:
    explicit WidgetNumber(WidgetType type);

    void OnValueChanged() override;

private:
    void SetTypedAttribute() override;
    void OnValueComitted(const Error& error) override;
    void OnEndEdit(const QString& text);
    void ShowSuggestedRange();

    NumberField* const inputField;
};

using WidgetInteger = WidgetNumber<qint32>;
using WidgetFloat = WidgetNumber<float>;
extern template class WidgetNumber<qint32>;
extern template class WidgetNumber<float>;

class WidgetToggle : public GenericWidget<BooleanAttribute>
{
public:
    explicit WidgetToggle(WidgetType type);

    void OnValueChanged() override;

private:
    void SetTypedAttribute() override;

    Switch* const toggle;
};

} // namespace ostrel::editor

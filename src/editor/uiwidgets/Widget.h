#pragma once

#include "editor/uiwidgets/FieldBinding.h"
#include "ui/toolkit/Label.h"
#include "ui/toolkit/RecyclingScroller.h"

namespace ostrel::editor {

class IEditor;

/// The line below a control that says why its value was refused. It takes no room while there is nothing to say.
class WidgetErrorBox : public Label
{
public:
    explicit WidgetErrorBox(QWidget* parent = nullptr);

    void ShowError(const Error& error);
};

/// One row of a form. Its column owns it and binds it to one bundle after another, so a binding must replace all that
/// the row shows, and must never write to the record.
class Widget : public CellView
{
public:
    /// Which neighbours share the row's card.
    struct Joins
    {
        bool above = false;
        bool below = false;
    };

    /// Whether rows of the type stand on a card. Consecutive ones share it.
    static bool StandsOnCard(WidgetType type);

    void SetAttribute(FieldBinding newBinding);
    const BundlePtr& GetAttribute() const { return binding.bundle; }
    void SetJoins(Joins value);

    /// In canvas units. It is asked of a row that is never shown, and holds until the real row has been measured;
    /// a row without a layout keeps it.
    virtual float EstimateHeight(const AttributeBundle& data, const WidgetSystem& column) const;
    /// The room that a text is likely to need in a column of that width, both in canvas units.
    static float EstimateHeight(const std::optional<QString>& measuringString, float columnWidth);

    /// Called when the user has changed the row's control.
    virtual void OnValueChanged();
    /// Called for a click on the row beside its controls.
    virtual void OnClick();

    const WidgetType type;

protected:
    explicit Widget(WidgetType type, float cellHeight = 150);

    /// Shows what is particular to the kind of row. False when the bundle's attribute is of another kind.
    virtual bool Bind() = 0;

    /// The usual arrangement: title and help text, with the control at their right or below them.
    enum class ControlPlace { Right, Below };
    void LayOutAround(QWidget* control, ControlPlace place = ControlPlace::Right);

    /// Commits through the binding and shows the outcome.
    void Commit(const FieldValue& value, const FieldBinding::Validator& validate);
    virtual void OnValueComitted(const Error& error);

    /// The texts follow a change of language, because the column then binds its rows again.
    void InitLocalizedText(const QString& englishTitle, const QString& englishDescription);
    void SetTitle(const QString& text);
    void SetDescription(const QString& text);
    /// Lets the text shrink to fit, in the languages that prefer it.
    static void ApplyCustomStyling(Label& text);
    void SoundClick() const;
    /// Null when the row is not in the editor's scene.
    IEditor* FindEditor();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    FieldBinding binding;
    /// False during a binding, when a control's signals are only the echo of what the row has put into it.
    bool isUserInteracting = true;
    Joins joins;
    const float cellHeight;

    // The parts, of which a row may lack any.
    Label* title = nullptr;
    Label* description = nullptr;
    WidgetErrorBox* errorBox = nullptr;

private:
    void ShowText(Label* label, const QString& text, const char* complaint) const;

    QWidget* control = nullptr;
};

/// A row for attributes of class T.
template <std::derived_from<PropertyAttribute> T>
class GenericWidget : public Widget
{
protected:
    using Widget::Widget;

    virtual void SetTypedAttribute() {}

    /// Commits the control's value, unless it is the echo of a binding.
    template <class Value>
    void Commit(const Value& value)
    {
        if (isUserInteracting && attribute)
            Widget::Commit(value, [&] { return attribute->Validate(value); });
    }

    std::shared_ptr<T> attribute;

private:
    bool Bind() final
    {
        attribute = binding.bundle->template MetaAs<T>();
        if (attribute)
            SetTypedAttribute();
        return attribute != nullptr;
    }
};

} // namespace ostrel::editor

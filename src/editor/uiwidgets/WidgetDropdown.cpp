/*
 * Lets the user pick one option of an attribute and stores the option's ident, not its index. A
 * binding fills the control with options, selects the one that matches the stored ident and then
 * updates the picture, which depends on the selection. A pick travels back through OnValueChanged,
 * which commits the ident and then tells the attribute's onChange. Pictures named by an option are
 * loaded from the open scenario's images directory.
 */
#include "editor/uiwidgets/WidgetDropdown.h"

#include "editor/uiwidgets/IEditor.h"
#include "editor/uiwidgets/LoadFromScenario.h"
#include "editor/uiwidgets/TintSprite.h"
#include "foundation/colors/Colors.h"
#include "foundation/logging/Log.h"
#include "scenarios/Scenario.h"
#include "ui/toolkit/Dropdown.h"
#include "ui/toolkit/Image.h"

#include <QBoxLayout>

namespace ostrel::editor {

WidgetDropdown::WidgetDropdown(WidgetType type) : GenericWidget(type, 120), dropdown(new Dropdown)
{
    dropdown->setFixedWidth(Theme::dropdownWidth);
    LayOutAround(dropdown);
    connect(dropdown, &Dropdown::ValueChanged, this, &WidgetDropdown::OnValueChanged);
}

void WidgetDropdown::SetTypedAttribute()
{
    attribute->iconColor = TintColor(attribute->iconColorHex);

    std::vector<Dropdown::Option> options;
    for (const DataOption& option : attribute->GetDataOptions()) {
        const UiOption look = LookOf(option);
        // The function shares ownership of the attribute and copies the look, so it stays usable
        // after the row has been bound to something else.
        options.push_back({look.text, look.image, [source = attribute, look] { return TintSprite(*source, look); }});
    }
    dropdown->SetOptions(std::move(options));
    // Selecting without notification keeps the binding from passing as a pick by the user.
    dropdown->SetValueWithoutNotify(StoredIndex());
    ShowImage();
}

void WidgetDropdown::OnValueChanged()
{
    SoundClick();
    const int index = dropdown->Value();
    const ErrorOr<DataOption> option = attribute->GetDataOptionAtIndex(index);
    if (option.HasError())
        return OnValueComitted(option.Demote());

    // Committing may bind this row to another attribute.
    const std::shared_ptr<DropdownAttribute> picked = attribute;
    // The picture comes before the commit, while attribute and control still belong to the option
    // picked.
    ShowImage();
    Commit(option.GetValue().GetIdent());
    // The exchange stores the new index and returns the old one: with currentIndex 2, picking 3
    // stores 3 and calls onChange, while picking 2 again calls nothing. Without an onChange the
    // index is not stored either.
    if (picked->onChange && std::exchange(picked->currentIndex, index) != index)
        picked->onChange();
}

void WidgetDropdown::SetOption(int index)
{
    if (index < std::ssize(dropdown->Options()))
        dropdown->SetValue(index);
}

void WidgetDropdown::ShowImage()
{
    dropdown->SetShowsImage(LoadDropdownImage().HasValue());
}

ErrorOr<Sprite> WidgetDropdown::LoadDropdownImage()
{
    const ErrorOr<DataOption> option = attribute->GetDataOptionAtIndex(dropdown->Value());
    if (option.HasError())
        OnValueComitted(option.Demote());

    const IEditor* editor = FindEditor();
    // Having no open scenario or no image name is an ordinary case; the error returned here only
    // makes ShowImage hide the picture and is not shown to the user.
    if (!editor || !editor->OpenScenario() || option.GetValue().image.trimmed().isEmpty())
        return Error("Failed to retrieve dropdown image");
    return LoadFromScenario::LoadSprite(editor->OpenScenario()->GetImagesDirectory(), option.GetValue().image);
}

Color WidgetDropdown::TintColor(const QString& hex) const
{
    if (hex.trimmed().isEmpty())
        return attribute->iconColor;

    // A colour that cannot be parsed is logged and, like a blank one, leaves the attribute's
    // present iconColor in force.
    const std::optional<Color> color = Colors::TryParseColor(hex);
    if (!color)
        Log::Warning("Failed to parse color string {0}", hex);
    return color.value_or(attribute->iconColor);
}

UiOption WidgetDropdown::LookOf(const DataOption& option)
{
    UiOption look = option.GetUiOption();
    const IEditor* editor = FindEditor();
    if (Scenario::IsCustomImage(option.image) && editor && editor->OpenScenario())
        look.image =
            LoadFromScenario::LoadSprite(editor->OpenScenario()->GetImagesDirectory(), option.image).GetValue();
    return look;
}

int WidgetDropdown::StoredIndex() const
{
    const FieldValue ident = binding.Value();
    const ErrorOr<int> index = attribute->FindIndexForIdent(ident);
    if (index.HasValue())
        return index.GetValue();

    // The control then shows the initial option, but the record keeps its unknown ident until the
    // user picks something.
    Log::Warning("Unknown ident '{1}' selected for widget with title '{0}'", attribute->title, ident);
    return attribute->initialIndex;
}

WidgetMapSelect::WidgetMapSelect(WidgetType type) : WidgetDropdown(type), image(new Image)
{
    image->SetFit(Image::Fit::Cover);
    image->SetCornerRadius(Theme::controlRadius);
    image->setContentsMargins(0, Theme::smallGap, Theme::focusMargin, 0);
    image->setFixedHeight(Theme::mapPreviewHeight);
    // Index 1 lies between the line with the control and the error box, as the base constructor
    // has laid them out.
    static_cast<QBoxLayout*>(layout())->insertWidget(1, image);
}

void WidgetMapSelect::ShowImage()
{
    WidgetDropdown::ShowImage();
    const Sprite picture = LoadDropdownImage().GetValue();
    image->SetSprite(picture);
    // "Any Region" has only a glyph, which the control already shows.
    image->setVisible(picture && !picture.IsWhiteGlyph());
}

} // namespace ostrel::editor

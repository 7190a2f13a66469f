/*
 * Shows a field's picture in a row of the editor's column and opens the picture selection when its
 * button is clicked. Setting the attribute puts the default picture up first, then replaces it
 * with the stored picture, or with the attribute's initial one if the field is empty. Choosing is
 * left to an ImageField, which gets a static function for reporting errors. That function searches
 * the column for the row showing the field, because rows are reused and the one that was clicked
 * may have moved on.
 */
#include "editor/uiwidgets/images/WidgetImageUpload.h"

#include "editor/dialogs/Dialogs.h"
#include "editor/uiwidgets/LoadFromScenario.h"
#include "editor/uiwidgets/WidgetSystem.h"
#include "editor/uiwidgets/images/BlankPicture.h"
#include "editor/uiwidgets/images/ImageField.h"
#include "foundation/localisation/Locale.h"
#include "foundation/logging/Log.h"
#include "platform/resources/Resources.h"
#include "scenarios/Scenario.h"
#include "scenarios/localisation/Tags.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/ClickSound.h"
#include "ui/toolkit/Image.h"

#include <QBoxLayout>
#include <R.h>

namespace ostrel::editor {

WidgetImageUpload::WidgetImageUpload(WidgetType type)
    : GenericWidget(type, 200), defaultImg(Resources::LoadSprite(R::icons::image)), preview(new Image(defaultImg))
{
    constexpr int previewSide = 2 * Theme::optionImageSize;
    preview->setFixedSize(previewSide, previewSide);
    preview->SetCornerRadius(Theme::controlRadius - Theme::smallGap / 2);
    preview->SetPlate(Theme::barRaised, Theme::smallGap);
    Image* pencil = Image::Icon(Resources::LoadSprite(R::icons::edit), Theme::iconSize);
    pencil->SetTint(Theme::accent);

    constexpr int margin = Theme::focusMargin + Theme::smallGap + 1;
    auto* button = new Button;
    button->setFixedWidth(Theme::numberFieldWidth);
    auto* content = new QHBoxLayout(button);
    content->setContentsMargins(margin, margin, margin, margin);
    content->setSpacing(0);
    content->addWidget(preview);
    // The stretch gives the pencil the width left over by the preview, in which it is centred.
    content->addWidget(pencil, 1, Qt::AlignCenter);

    new ClickSound(*button);
    connect(button, &Button::clicked, this, &WidgetImageUpload::GoEdit);
    LayOutAround(button);
}

void WidgetImageUpload::GoEdit() const
{
    // The temporary may end with this statement, since the callbacks it hands out hold copies of
    // it.
    if (attribute)
        ImageField(binding, ShowErrorOf).GoEdit();
}

void WidgetImageUpload::ShowErrorOf(const FieldBinding& field, const Error& error)
{
    // Once the column has gone, there is neither a row nor an editor to report to, and the error
    // is dropped.
    if (!field.column)
        return;
    for (CellView* cell : field.column->scroller->ActiveCellViews())
        if (auto* row = dynamic_cast<WidgetImageUpload*>(cell); row && row->binding.IsSameField(field))
            return row->OnValueComitted(error);
    Dialogs::Fail(Locale::Text<Tags::PopupTitle>("Error"), error.GetLocalisedError());
}

void WidgetImageUpload::SetTypedAttribute()
{
    // Comes first so that the early returns below leave the default, not the picture of the field
    // this row showed before.
    preview->SetSprite(defaultImg);
    const QString reference = binding.Value().As<QString>().value_or(QString());
    // A missing value and one of mere spaces both count as empty.
    if (reference.trimmed().isEmpty())
        ShowInitial();
    else
        ShowStored(reference);
}

void WidgetImageUpload::ShowStored(const QString& reference)
{
    const IEditor* editor = FindEditor();
    if (!editor)
        return Log::Error("Unable to obtain reference to DudiveroDovorid.");
    if (!editor->OpenScenario())
        return;

    const ErrorOr<Sprite> sprite =
        LoadFromScenario::LoadSprite(editor->OpenScenario()->GetImagesDirectory(), reference);
    // This row shows the field right now, so it takes the error itself without the search in
    // ShowErrorOf.
    if (sprite.HasError())
        return OnValueComitted(sprite.Demote());
    preview->SetSprite(ShownFor(sprite.GetValue()));
    Log::Info("Loaded image: {0}", reference);
}

void WidgetImageUpload::ShowInitial()
{
    // The initial picture is just displayed. Nothing is written to the binding, so the field stays
    // empty.
    Log::Info("Value for widget with title '{0}' is null or empty, using default.", attribute->title);
    if (const Sprite sprite = Resources::LoadSprite(attribute->initial))
        preview->SetSprite(ShownFor(sprite));
    else
        Log::Warning("Failed to load initial image value: {0}", attribute->initial);
}

} // namespace ostrel::editor

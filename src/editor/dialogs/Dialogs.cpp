#include "editor/dialogs/Dialogs.h"

#include "foundation/localisation/Locale.h"
#include "foundation/utilities/Host.h"
#include "scenarios/localisation/Tags.h"
#include "ui/popup/PopupBuilder.h"

namespace ostrel::editor::Dialogs {

Popup* Show(const Dialog& dialog)
{
    PopupBuilder builder(dialog.popupTemplate);
    if (!dialog.title.isEmpty())
        builder.AddTitle(dialog.title);
    if (!dialog.description.isEmpty())
        builder.AddDescription(dialog.description);
    if (dialog.image)
        builder.AddImage(dialog.image);
    if (!dialog.positive.label.isEmpty())
        builder.AddPositiveButton(dialog.positive.label, dialog.positive.action);
    if (!dialog.neutral.label.isEmpty())
        builder.AddNeutralButton(dialog.neutral.label, dialog.neutral.action);
    if (!dialog.negative.label.isEmpty())
        builder.AddNegativeButton(dialog.negative.label, dialog.negative.action);
    if (dialog.hasCloseButton)
        builder.AddCloseButton({});
    if (dialog.hasSpinningWheel)
        builder.AddSpinningWheel();
    return builder.Show();
}

void Confirm(const QString& title, const QString& description, std::function<void()> onConfirm)
{
    Show({.title = title,
          .description = description,
          .positive = {Locale::Text<Tags::Button>("Confirm"), std::move(onConfirm)},
          .negative = {Locale::Text<Tags::Button>("Cancel")}});
}

void Fail(const QString& title, const QString& description)
{
    Show({.title = title, .description = description, .neutral = {Locale::Text<Tags::Button>("Close")}});
}

void Acknowledge(const QString& title, const QString& description, std::function<void()> onOk)
{
    Show({.title = title, .description = description, .negative = {Locale::Text<Tags::Button>("OK"), std::move(onOk)}});
}

Progress::Progress(Popup* popup) : popup(popup) {}

Progress Progress::Titled(const QString& title)
{
    return Progress(Show({.title = title, .hasSpinningWheel = true}));
}

Progress Progress::Described(const QString& description)
{
    return Progress(Show({.description = description, .hasSpinningWheel = true}));
}

void Progress::Close() const
{
    if (popup)
        static_cast<Popup*>(popup.get())->CloseAndDestroy();
}

void OpenLink(const QString& url)
{
    if (!Utils::OpenUrl(url))
        Fail(Locale::Text<Tags::PopupTitle>("Error"),
             Locale::Text<Tags::PopupDescription>("Nothing on this device can open this link:\n{0}", url));
}

} // namespace ostrel::editor::Dialogs

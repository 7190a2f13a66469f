/*
 * Turns plain descriptions of dialogs into popups. Show passes each part that is filled in to a
 * PopupBuilder and skips the empty ones, and the shorter functions call it with a fixed set of
 * buttons. ShowWhenFree puts a dialog off until the open popup has closed. Progress keeps hold of
 * a popup with a spinning wheel, so that the caller can make it cancellable or close it later.
 */
#include "editor/dialogs/Dialogs.h"

#include "foundation/host/Host.h"
#include "foundation/localisation/Locale.h"
#include "scenarios/localisation/Tags.h"
#include "ui/popup/Popup.h"
#include "ui/popup/PopupBuilder.h"

#include <QCoreApplication>

namespace ostrel::editor::Dialogs {
namespace {

template <class Add>
void AddChoice(PopupBuilder& builder, const Choice& choice, Add add)
{
    // An empty label means that the dialog does not have this choice; its action is then dropped
    // as well.
    if (choice.label.isEmpty())
        return;
    add(choice.label, choice.action);
    // The command recolours whichever button is last when it runs, so it has to be queued right
    // after the button of this choice, before the next choice adds another.
    if (choice.risk == Risk::Destroys)
        builder.AddCommand([](Popup& popup) {
            // Calling back() on an empty list would be undefined.
            if (!popup.buttons.empty())
                popup.buttons.back()->SetKind(Button::Kind::Danger);
        });
}

} // namespace

Popup* Show(const Dialog& dialog)
{
    PopupBuilder builder(dialog.popupTemplate);
    if (!dialog.title.isEmpty())
        builder.AddTitle(dialog.title);
    if (!dialog.description.isEmpty())
        builder.AddDescription(dialog.description);
    if (dialog.image)
        builder.AddImage(dialog.image);
    AddChoice(builder, dialog.positive,
              [&](const QString& label, Action action) { builder.AddPositiveButton(label, std::move(action)); });
    AddChoice(builder, dialog.neutral,
              [&](const QString& label, Action action) { builder.AddNeutralButton(label, std::move(action)); });
    AddChoice(builder, dialog.negative,
              [&](const QString& label, Action action) { builder.AddNegativeButton(label, std::move(action)); });
    if (dialog.hasCloseButton)
        builder.AddCloseButton({});
    if (dialog.hasSpinningWheel)
        builder.AddSpinningWheel();
    return builder.Show();
}

void ShowWhenFree(const Dialog& dialog)
{
    Popup* open = Popup::Current();
    if (!open)
        return void(Show(dialog));
    // Starts over instead of showing the dialog at once, since another waiting dialog may have
    // opened by then. The dialog is captured by copy because the caller's may be gone when the
    // popup closes, and the application serves as context, so the wait does not depend on any
    // page.
    QObject::connect(open, &Popup::Closed, QCoreApplication::instance(), [dialog] { ShowWhenFree(dialog); });
}

void Confirm(const QString& title, const QString& description, std::function<void()> onConfirm, Risk risk)
{
    // Only the positive button carries the action and the risk; "Cancel" has no action.
    Show({.title = title,
          .description = description,
          .positive = {Locale::Text<Tags::Button>("Confirm"), std::move(onConfirm), risk},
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

void Progress::Cancels(const RoutineHandle& request) const
{
    // Once the request has ended there is nothing left to stop, so no close button is added. The
    // lambda holds its own copy of the handle, which may outlive the caller's.
    if (popup && request.IsRunning())
        static_cast<Popup*>(popup.get())->AddCloseButton([request] { request.Stop(); });
}

void Progress::Close() const
{
    if (popup)
        static_cast<Popup*>(popup.get())->CloseAndDestroy();
}

void OpenLink(const QString& url)
{
    // A link that cannot be opened is reported with its address, so that the user can still read
    // it.
    if (!Utils::OpenUrl(url))
        Fail(Locale::Text<Tags::PopupTitle>("Error"),
             Locale::Text<Tags::PopupDescription>("Nothing on this device can open this link:\n{0}", url));
}

} // namespace ostrel::editor::Dialogs

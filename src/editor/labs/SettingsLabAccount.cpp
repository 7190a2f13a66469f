/*
 * Handles the account part of the settings page: its rows, the questions before signing out or
 * deleting, and the requests to the service. Both commands end in LogOutAndThen, which signs out,
 * reloads the page and then runs a follow-up step. Deletion goes through it with the result popup
 * as that step, so the user reads the outcome after the sign-out has been answered. The answers
 * arrive in callbacks that use the page, so it must still exist by then.
 */
#include "editor/labs/SettingsLab.h"

#include "editor/controller/DudiveroDovorid.h"
#include "editor/controller/Forms.h"
#include "foundation/localisation/Locale.h"
#include "platform/resources/Resources.h"
#include "scenarios/localisation/Tags.h"

#include <R.h>

namespace ostrel::editor {
namespace {

void ShowDeletionResult(const Error& error)
{
    if (error.HasError())
        return Dialogs::Acknowledge(Locale::Text<Tags::PopupTitle>("Error"), error.GetLocalisedError());
    // Success means that the mail is on its way, not that the account is gone, so the text sends
    // the user to the inbox.
    Dialogs::Show({.title = Locale::Text<Tags::PopupTitle>("Check Your Email"),
                   .description = Locale::Text<Tags::PopupDescription>(
                       "Check your emails for instructions on deleting your Ostrel Kyvex account"),
                   .image = Resources::LoadSprite(R::events::cave),
                   .negative = {Locale::Text<Tags::Button>("OK")}});
}

// "No" has no action and just closes the popup. The risk belongs to "Yes": signing out keeps the
// default, while deletion passes Destroys, so Escape can never confirm it.
void AskYesOrNo(const QString& title, const QString& question, std::function<void()> onYes,
                Dialogs::Risk risk = Dialogs::Risk::Safe)
{
    Dialogs::Show({.title = title,
                   .description = question,
                   .positive = {Locale::Text<Tags::Button>("Yes"), std::move(onYes), risk},
                   .negative = {Locale::Text<Tags::Button>("No")}});
}

} // namespace

void SettingsLab::ConfirmLogOut()
{
    AskYesOrNo(Locale::Text<Tags::PopupTitle>("Log out?"),
               Locale::Text<Tags::PopupDescription>("Are you sure you want to sign out of the Ostrel Kyvex?"),
               [this] { GoLogOut(); });
}

void SettingsLab::GoLogOut()
{
    // An empty lambda, not an empty std::function: LogOutAndThen calls the step without testing
    // it, and calling an empty std::function throws.
    LogOutAndThen([] {});
}

void SettingsLab::LogOutAndThen(std::function<void()> next)
{
    const auto progress = ShowLoadingPopup(Locale::T<Tags::PopupTitle>("Logging out..."));
    // The callback holds its own copy of the progress handle, which still closes the same popup
    // after this function has returned.
    dudiveroDovorid.user.Logout([this, progress, next = std::move(next)](const Error& error) {
        progress.Close();
        // The user may be on another page when the answer comes, so the rows are reloaded just
        // while this one is showing.
        if (dudiveroDovorid.Active() == this)
            dudiveroDovorid.ReloadAttributes(*this, Columns::Left, Scroll::Keep);
        if (error.HasError())
            Dialogs::Acknowledge(Locale::Text<Tags::PopupTitle>("Error"), error.GetLocalisedError());
        // Runs after a failed sign-out too, so the result of a deletion is reported in either
        // case.
        next();
    });
}

void SettingsLab::GoConfirmAccountDeletion()
{
    AskYesOrNo(
        Locale::Text<Tags::PopupTitle>("Delete Account?"),
        Locale::Text<Tags::PopupDescription>(
            "Are you sure you want to delete your Ostrel kyvex account? This is permanent and can not be undone."),
        [this] { GoDeleteAccount(); }, Dialogs::Risk::Destroys);
}

void SettingsLab::GoDeleteAccount()
{
    const auto progress = ShowLoadingPopup(Locale::T<Tags::PopupTitle>("Deleting account..."));
    // Signing out ends the session that the deletion needs, so it waits for the answer.
    dudiveroDovorid.user.DeleteAccount([this, progress](const Error& error) {
        progress.Close();
        // The error is copied into the next step, because the reference is not sure to outlive
        // this callback and the sign-out answers later.
        LogOutAndThen([error] { ShowDeletionResult(error); });
    });
}

Dialogs::Progress SettingsLab::ShowLoadingPopup(const QString& description)
{
    // Translates here, so callers pass English text marked with the same PopupTitle tag that this
    // lookup uses.
    return Dialogs::Progress::Titled(Locale::Text<Tags::PopupTitle>(description));
}

void SettingsLab2d::GoLogIn()
{
    // The cast is not checked at run time: this page may be used just with a controller whose labs
    // are a Labs2d.
    dudiveroDovorid.ShowLab(static_cast<Labs2d*>(dudiveroDovorid.labs)->kyvexLoginLab);
}

void SettingsLab2d::GoSignUp()
{
    dudiveroDovorid.ShowLab(static_cast<Labs2d*>(dudiveroDovorid.labs)->kyvexSignupLab);
}

Bundles SettingsLab2d::AccountRows()
{
    // Accepts member functions of this class and of its base, and binds them to this page.
    const auto button = [this](const QString& title, auto command) {
        return AttributeBundle::CreateButton(title, R::icons::ostrel_kyvex, std::bind_front(command, this));
    };
    const BundlePtr heading =
        AttributeBundle::CreateSubHeader(Locale::T("Ostrel Kyvex Profile"), WidgetType::SecondarySection);

    const server::OstrelUser& user = dudiveroDovorid.user;
    if (user.IsLoggedIn()) {
        const BundlePtr deletion =
            button(Locale::T<Tags::Button>("Delete Ostrel Kyvex account"), &SettingsLab::GoConfirmAccountDeletion);
        // Set before the row is returned, so the button is already marked as destructive when it
        // is first drawn.
        deletion->MetaAs<ButtonAttribute>()->emphasis = ButtonAttribute::Emphasis::Destroys;
        // The sentence is already translated and has the name filled in: for the user "mira" its
        // second line is "mira" in bold. The fixed sentence for signed-out users is passed on
        // untranslated instead.
        return {heading, VerbatimCopy(Locale::Text("You are signed in as\n<b>{0}</b>", user.Username())),
                button(Locale::T<Tags::Button>("Sign out"), &SettingsLab::ConfirmLogOut), deletion};
    }
    return {heading, AttributeBundle::CreateCopy(Locale::T("You are not signed in.")),
            button(Locale::T<Tags::Button>("Login"), &SettingsLab2d::GoLogIn),
            button(Locale::T<Tags::Button>("Sign Up"), &SettingsLab2d::GoSignUp)};
}

} // namespace ostrel::editor

/*
 * Runs the two forms that take an email address and have the service send a link to it. Both pages
 * share the one-field record and AcceptEmail, which stops a malformed address before a request
 * starts. The answer closes the progress popup, then either reports the error and stays on the
 * page, or shows a message that leads back.
 */
#include "editor/labs/account/KyvexLinkLabs.h"

#include "editor/controller/DudiveroDovorid.h"
#include "editor/dialogs/Dialogs.h"
#include "foundation/localisation/Locale.h"
#include "scenarios/localisation/Tags.h"

namespace ostrel::editor {

const FieldTable<KyvexLinkLab::UserEmail>& KyvexLinkLab::UserEmail::Fields()
{
    // The minimum is the same constant that AcceptEmail tests, so the field and the check agree.
    static const FieldTable<UserEmail> fields{
        FIELD(email).Text("Email").Length(minimumLength, 100).AllowBraces().Help(""),
    };
    return fields;
}

std::optional<QString> KyvexLinkLab::AcceptEmail() const
{
    if (userEmail.email.size() >= minimumLength && userEmail.email.contains(u'@'))
        return userEmail.email;
    ShowError(Locale::Text<Tags::PopupDescription>("Invalid Email"));
    return std::nullopt;
}

void KyvexLinkLab::ShowSuccess(const QString& description)
{
    // Going back waits for the message to be acknowledged, so the user reads it on this page.
    Dialogs::Acknowledge(Locale::Text<Tags::PopupTitle>("Success"), description, [this] { dudiveroDovorid.GoBack(); });
}

KyvexLab::Form KyvexResetLab::GetForm()
{
    return {.header = Locale::T("Reset your Password?"),
            .explanation = Locale::T("Enter your email to be sent a link to reset your password."),
            .fields = FieldRows(),
            .commands = {{Locale::T<Tags::Button>("Confirm"), [this] { GoReset(); }}}};
}

void KyvexResetLab::GoReset()
{
    const std::optional<QString> email = AcceptEmail();
    if (!email)
        return;

    const auto progress = Dialogs::Progress::Titled(Locale::Text<Tags::PopupTitle>("Sending Reset Email"));
    // The callback holds its own copies of the address and the popup, because it may run after
    // this method has returned.
    progress.Cancels(User().ResetPassword(*email, [=, this](const Error& error) {
        progress.Close();
        if (error.HasError())
            ShowError(Locale::Text<Tags::PopupDescription>(
                "Failed to send reset Email, does the account exist and is the email valid?"));
        else
            ShowSuccess(Locale::Text<Tags::PopupDescription>(
                "If there is a account associated to {0} then we've sent you instructions to your email.", *email));
    }));
}

KyvexLab::Form KyvexResendLab::GetForm()
{
    return {.header = Locale::T("Resend Email Confirmation"),
            .explanation = Locale::T("Enter your email to be sent your account activation link again"),
            .fields = FieldRows(),
            .commands = {{Locale::T<Tags::Button>("Confirm"), [this] { GoResend(); }}}};
}

void KyvexResendLab::GoResend()
{
    const std::optional<QString> email = AcceptEmail();
    if (!email)
        return;

    const auto progress = Dialogs::Progress::Titled(Locale::Text<Tags::PopupTitle>("Sending confirmation email..."));
    progress.Cancels(User().ResendConfirmation(*email, [=, this](const Error& error) {
        progress.Close();
        // Unlike the reset page, this one shows the error's own text.
        if (error.HasError())
            Dialogs::Acknowledge(Locale::Text<Tags::PopupTitle>("Confirmation Email"), error.GetLocalisedError());
        else
            ShowSuccess(
                Locale::Text<Tags::PopupDescription>("Confirmation email sent. Check your email for instructions."));
    }));
}

} // namespace ostrel::editor

/*
 * Signs the user in with the typed email and password, and leads to the pages for signing up,
 * resetting a password and resending a confirmation. A successful login goes back to the page
 * before, while a failed one shows its error and stays.
 */
#include "editor/labs/account/KyvexLoginLab.h"

#include "editor/controller/DudiveroDovorid.h"
#include "editor/dialogs/Dialogs.h"
#include "foundation/localisation/Locale.h"
#include "scenarios/localisation/Tags.h"

namespace ostrel::editor {

const FieldTable<KyvexLoginLab::LoginVariables>& KyvexLoginLab::LoginVariables::Fields()
{
    static const FieldTable<LoginVariables> fields{
        FIELD(email).Text("Email").Length(0, 100).AllowBraces().Help(""),
        FIELD(password).Password("Password").Length(0, 32).AllowBraces().Help(""),
    };
    return fields;
}

KyvexLab::Form KyvexLoginLab::GetForm()
{
    // Order matters: the first command becomes the primary button and is what Enter in the
    // password field runs.
    return {.header = Locale::T("Login"),
            .explanation = Locale::T("To publish your scenarios you must sign up for a Ostrel Kyvex account."),
            .fields = FieldRows(),
            .commands = {{Locale::T<Tags::Button>("Log in"), [this] { GoLogin(); }},
                         {Locale::T<Tags::Button>("Reset Password"), [this] { GoReset(); }},
                         {Locale::T<Tags::Button>("Sign Up"), [this] { GoSignUp(); }},
                         {Locale::T<Tags::Button>("Resend Email Confirmation"), [this] { GoResend(); }}}};
}

void KyvexLoginLab::GoLogin()
{
    const auto progress = Dialogs::Progress::Titled(Locale::Text<Tags::PopupTitle>("Logging in..."));
    const auto onResult = [this, progress](const NetworkError& error) {
        progress.Close();
        constexpr int refused = 400;
        // A reply with code 400 also logs the user out, before the message appears. Other
        // failures, such as code 500, only show their message.
        if (error.httpCode == refused)
            User().Logout({});

        if (error.HasError())
            ShowError(error.GetLocalisedError());
        else
            dudiveroDovorid.GoBack();
    };
    progress.Cancels(User().Login(loginVariables.email, loginVariables.password, onResult));
}

void KyvexLoginLab::GoReset()
{
    // What was typed here does not travel along, since each account page has its own record.
    dudiveroDovorid.ShowLab(Pages().kyvexResetLab);
}

void KyvexLoginLab::GoSignUp()
{
    dudiveroDovorid.ShowLab(Pages().kyvexSignupLab);
}

void KyvexLoginLab::GoResend()
{
    dudiveroDovorid.ShowLab(Pages().kyvexResendLab);
}

} // namespace ostrel::editor

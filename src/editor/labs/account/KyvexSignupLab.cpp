/*
 * Creates an account and then tries to sign in with the same details, to find out whether the
 * service wants a confirmation by mail first. GoConfirm validates the record, TryCreateAccount
 * registers, and TrySigningIn follows if that worked. One progress popup spans both requests, and
 * whichever step ends the chain takes it out of loadingPopup and closes it.
 */
#include "editor/labs/account/KyvexSignupLab.h"

#include "editor/controller/DudiveroDovorid.h"
#include "editor/settings/Links.h"
#include "foundation/localisation/Locale.h"
#include "online/OstrelUser.h"
#include "scenarios/localisation/Tags.h"

#include <R.h>

namespace ostrel::editor {

const FieldTable<KyvexSignupLab::SignupVariables>& KyvexSignupLab::SignupVariables::Fields()
{
    static const FieldTable<SignupVariables> fields{
        FIELD(username).Text("User Name").Length(0, 25).AllowBraces().Help(""),
        FIELD(email).Text("Email").Length(0, 100).AllowBraces().Help(""),
        FIELD(password).Password("Password").Length(0, 32).AllowBraces().Help(""),
        FIELD(passwordConfirm).Password("Confirm Password").Length(0, 32).AllowBraces().Help(""),
        FIELD(termsAndConditionsAccepted)
            .Toggle("Confirm Terms and Conditions")
            .Help("Check the box to confirm that you agree to the Terms and Conditions."),
    };
    return fields;
}

Error KyvexSignupLab::SignupVariables::Validate() const
{
    // The first failure is the one reported: with differing passwords and the terms not accepted,
    // the user hears about the passwords.
    if (password != passwordConfirm)
        return Error(Locale::Text<Tags::ErrorBox>("Passwords do not match."));
    if (!termsAndConditionsAccepted)
        return Error(Locale::Text<Tags::ErrorBox>("You must accept the terms and conditions to continue."));
    return Error::none;
}

KyvexLab::Form KyvexSignupLab::GetForm()
{
    Bundles fields;
    for (const BundlePtr& row : FieldRows()) {
        // The button that opens the terms goes right above the box that accepts them. Having no
        // text input, it leaves the password confirmation as the last text field, where Enter
        // confirms the form.
        if (row->meta->widgetType == WidgetType::Toggle)
            fields.push_back(AttributeBundle::CreateButton(Locale::T<Tags::Button>("Terms & Conditions"),
                                                           R::icons::info, GoQASTTerms));
        fields.push_back(row);
    }
    return {.header = Locale::T("Sign up for the Ostrel Kyvex"),
            .explanation = Locale::T("To publish your scenarios you must sign upto the Ostrel Kyvex."),
            .fields = fields,
            .commands = {{Locale::T<Tags::Button>("Confirm"), [this] { GoConfirm(); }}}};
}

void KyvexSignupLab::GoQASTTerms()
{
    Dialogs::OpenLink(Links::TermsAndConditions());
}

void KyvexSignupLab::GoConfirm()
{
    if (const Error refusal = signupVariables.Validate(); refusal.HasError())
        return ShowError(refusal.GetLocalisedError());
    TryCreateAccount();
}

void KyvexSignupLab::TryCreateAccount()
{
    loadingPopup = Dialogs::Progress::Titled(Locale::Text<Tags::PopupTitle>("Creating account..."));
    // Copies are needed because the record can change or be emptied while the request runs, and
    // the login must use what was registered.
    const QString email = signupVariables.email;
    const QString password = signupVariables.password;
    loadingPopup->Cancels(
        User().Register(email, signupVariables.username, password, [this, email, password](const Error& error) {
            // On success the popup stays open, as the login still has to run.
            if (error.HasError())
                return OnSignupResponse(error);
            TrySigningIn(email, password);
        }));
}

void KyvexSignupLab::TrySigningIn(const QString& email, const QString& password)
{
    // A service that lets a new account in at once sends no mail, so asking the user to confirm would mislead them.
    const RoutineHandle request = User().Login(email, password, [this](const NetworkError& refusal) {
        // The account exists by now, so a refused login is not reported as an error. Error::none
        // makes OnSignupResponse ask the user to check their mail.
        if (refusal.HasError())
            return OnSignupResponse(Error::none);
        // The exchange empties the member before the popup is closed, so a later step cannot close
        // it a second time.
        if (const auto progress = std::exchange(loadingPopup, std::nullopt))
            progress->Close();
        dudiveroDovorid.GoBack();
        Dialogs::Acknowledge(Locale::Text<Tags::PopupTitle>("Success"),
                             Locale::Text<Tags::PopupDescription>("Your account is ready, and you are signed in."));
    });
    // If the login was answered before Login returned, the popup is already gone and there is
    // nothing to attach the request to.
    if (loadingPopup)
        loadingPopup->Cancels(request);
}

// Ends the chain for a failed registration and for an account that awaits confirmation. Both leave
// the user on this page.
void KyvexSignupLab::OnSignupResponse(const Error& error)
{
    if (const auto progress = std::exchange(loadingPopup, std::nullopt))
        progress->Close();

    if (error.HasError())
        return Dialogs::Acknowledge(Locale::Text<Tags::PopupTitle>("Account Creation error"),
                                    error.GetLocalisedError());
    Dialogs::Acknowledge(Locale::Text<Tags::PopupTitle>("Confirm Account creation"),
                         Locale::Text<Tags::PopupDescription>(
                             "Please check your Email and click the link to confirm your account creation"));
}

} // namespace ostrel::editor

#pragma once

#include "editor/dialogs/Dialogs.h"
#include "editor/labs/account/KyvexLab.h"
#include "scenarios/attributes/FormField.h"

namespace ostrel::editor {

/// Creates an account, which its owner then confirms by mail, or which is signed in at once where the service needs
/// no confirmation.
class KyvexSignupLab : public KyvexLab
{
public:
    struct SignupVariables
    {
        using FieldBuilder = FormField;
        static const FieldTable<SignupVariables>& Fields();

        /// Checks only what the service cannot.
        Error Validate() const;

        QString username;
        QString email;
        QString password;
        QString passwordConfirm;
        bool termsAndConditionsAccepted = false;
    };

    explicit KyvexSignupLab(DudiveroDovorid& controller) : KyvexLab(controller) {}

    void GoConfirm();
    static void GoQASTTerms();

private:
    RecordRef Variables() override { return signupVariables; }
    Form GetForm() override;
    void TryCreateAccount();
    void TrySigningIn(const QString& email, const QString& password);
    void OnSignupResponse(const Error& error);

    SignupVariables signupVariables;
    std::optional<Dialogs::Progress> loadingPopup;
};

} // namespace ostrel::editor

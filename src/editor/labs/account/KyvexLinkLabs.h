#pragma once

#include "editor/labs/account/KyvexLab.h"
#include "scenarios/attributes/FormField.h"

// The two pages that ask the service to mail a link.
namespace ostrel::editor {

/// Takes an address, and goes back once the link is on its way.
class KyvexLinkLab : public KyvexLab
{
public:
    static constexpr int minimumLength = 5;

    struct UserEmail
    {
        using FieldBuilder = FormField;
        static const FieldTable<UserEmail>& Fields();

        QString email;
    };

protected:
    using KyvexLab::KyvexLab;

    /// None, after telling the user, if what was typed is no address.
    std::optional<QString> AcceptEmail() const;
    void ShowSuccess(const QString& description);

private:
    RecordRef Variables() final { return userEmail; }

    UserEmail userEmail;
};

/// For the link that sets a new password.
class KyvexResetLab : public KyvexLinkLab
{
public:
    explicit KyvexResetLab(DudiveroDovorid& controller) : KyvexLinkLab(controller) {}

    void GoReset();

private:
    Form GetForm() override;
};

/// For the link that confirms an account.
class KyvexResendLab : public KyvexLinkLab
{
public:
    explicit KyvexResendLab(DudiveroDovorid& controller) : KyvexLinkLab(controller) {}

    void GoResend();

private:
    Form GetForm() override;
};

} // namespace ostrel::editor

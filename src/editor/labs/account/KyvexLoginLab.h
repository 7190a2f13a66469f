#pragma once

#include "editor/labs/account/KyvexLab.h"
#include "scenarios/attributes/FormField.h"

namespace ostrel::editor {

/// Signs in and returns to the page that asked for it. The other account pages are reached from here.
class KyvexLoginLab : public KyvexLab
{
public:
    struct LoginVariables
    {
        using FieldBuilder = FormField;
        static const FieldTable<LoginVariables>& Fields();

        QString email;
        QString password;
    };

    explicit KyvexLoginLab(DudiveroDovorid& controller) : KyvexLab(controller) {}

    void GoLogin();
    void GoReset();
    void GoSignUp();
    void GoResend();

private:
    RecordRef Variables() override { return loginVariables; }
    Form GetForm() override;

    LoginVariables loginVariables;
};

} // namespace ostrel::editor

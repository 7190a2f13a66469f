#pragma once

#include "editor/controller/Lab.h"
#include "editor/dialogs/Dialogs.h"

namespace ostrel::editor {

/// The user's own choices. Each is saved and applied at once.
class SettingsLab : public Lab
{
public:
    explicit SettingsLab(DudiveroDovorid& controller);

    AttributesContexts GetLeftAttributes(const ScenarioPtr& scenario) override;
    void OnWidgetChangedValue(const WidgetEvent& edit) override;

    // The account's commands, which are in SettingsLabAccount.cpp with its rows.
    void ConfirmLogOut();
    void GoLogOut();
    void GoConfirmAccountDeletion();
    /// Has the service mail a link that deletes the account, and signs out.
    void GoDeleteAccount();
    /// The description is in English.
    static Dialogs::Progress ShowLoadingPopup(const QString& description);

protected:
    const AttributesContext audioSettings;
    const AttributesContext insetSettings;
    const AttributesContext languageSettings;

private:
    void OnLanguageChosen();
    void LogOutAndThen(std::function<void()> next);
};

/// The mobile page, which also has the safe areas and the account.
class SettingsLab2d : public SettingsLab
{
public:
    using SettingsLab::SettingsLab;

    AttributesContexts GetLeftAttributes(const ScenarioPtr& scenario) override;

    void GoLogIn();
    void GoSignUp();

private:
    Bundles AccountRows();
};

} // namespace ostrel::editor

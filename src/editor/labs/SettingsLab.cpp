/*
 * Shows the user's settings and puts changes into effect. The rows are built once in the
 * constructor and bound to the shared GameSettings, so reloading the page reuses them. Audio and
 * safe areas are applied in OnWidgetChangedValue, while the language has its own callback, because
 * changing it means refreshing the editor's content. SettingsLab2d adds the safe area row and the
 * account rows to the same list.
 */
#include "editor/labs/SettingsLab.h"

#include "editor/controller/DudiveroDovorid.h"
#include "editor/native/SafeArea.h"
#include "editor/settings/GameSettings.h"
#include "foundation/audio/SoundController.h"
#include "foundation/localisation/Locale.h"
#include "foundation/services/FoundationServices.h"
#include "scenarios/attributes/DropdownAttribute.h"
#include "scenarios/attributes/InputAttributes.h"
#include "scenarios/localisation/Tags.h"

namespace ostrel::editor {
namespace {

// Binds a control to a field of the record by name. The name is a plain string, so it must match
// the record's field exactly and the compiler does not check it.
AttributesContext Row(const RecordRef& record, const char* field, std::shared_ptr<PropertyAttribute> control,
                      const QString& help)
{
    return {record, std::make_shared<AttributeBundle>(std::move(control), help, VariableLevel::Recommended,
                                                      record.Fields().Find(field))};
}

std::shared_ptr<IDataSource> AllLanguages()
{
    auto allLanguages = std::make_shared<DynamicData>();
    // The ident is the option's value and the name its label. OnLanguageChosen later looks the
    // language up by that same ident.
    for (const Language* language : FoundationServices::sharedInstance().GetAvailableLanguages())
        // Each name is in its own language and script, which tells them apart better than any picture.
        allLanguages->AddOption(language->ident, language->localizedname, QString());
    return allLanguages;
}

} // namespace

// The inset row is built here for both pages, but the base page leaves it out and SettingsLab2d
// adds it. The language callback captures this page, so the page must outlive its dropdown.
SettingsLab::SettingsLab(DudiveroDovorid& controller)
    : Lab(controller, Locale::T<Tags::LabTitle>("Settings")),
      audioSettings(Row(GameSettings::sharedInstance().audio, "UIVol",
                        std::make_shared<BooleanAttribute>(Locale::T("Sound Effects"), true),
                        Locale::T("Enable Audio"))),
      insetSettings(Row(GameSettings::sharedInstance(), "useSafeArea",
                        std::make_shared<BooleanAttribute>(Locale::T("Safe Areas"), false),
                        Locale::T("Enable Safe Areas"))),
      languageSettings(Row(
          GameSettings::sharedInstance(), "languageIdent",
          std::make_shared<DropdownAttribute>(Locale::T("Language Select"), AllLanguages(),
                                              [this] { OnLanguageChosen(); }),
          Locale::T(
              "Change the language for the Scenario Creator. <i>Visit Scenario Overview to change which language your Scenario is published in.</i>")))
{}

AttributesContexts SettingsLab::GetLeftAttributes(const ScenarioPtr&)
{
    return {audioSettings, AttributesContext(AttributeBundle::CreateDivider()), languageSettings};
}

void SettingsLab::OnWidgetChangedValue(const WidgetEvent& edit)
{
    Lab::OnWidgetChangedValue(edit);
    GameSettings& settings = GameSettings::sharedInstance();
    Log::Quorth("uivol = {0}", settings.audio.UIVol);
    // Saving and applying do not ask which row changed: a switch of the sound also applies the
    // safe area again, with its unchanged value.
    settings.Save();
    SafeArea::SetAllApplied(settings.useSafeArea);
    SoundController::sharedInstance().ApplySettings(settings.audio);
}

void SettingsLab::OnLanguageChosen()
{
    const Language* language =
        Locale::FindLanguageByIdent(GameSettings::sharedInstance().languageIdent.value_or(QString()));
    // Stops if the ident matches no language or the current one is chosen again, which spares a
    // needless refresh. The test compares addresses, so it relies on the lookup returning the same
    // object as CurrentLanguage.
    if (!language || language == &Locale::CurrentLanguage())
        return;

    Log::Info("Changing language to {0}", language->englishname);
    // The switch must come before the refresh, or the content would be rebuilt in the old
    // language. The variable level display is updated separately, and needs an open scenario.
    Locale::SwitchLanguage(*language);
    dudiveroDovorid.RefreshContent();
    if (const ScenarioPtr& scenario = dudiveroDovorid.OpenScenario())
        dudiveroDovorid.UpdateVariableLevelUI(*scenario);
}

AttributesContexts SettingsLab2d::GetLeftAttributes(const ScenarioPtr& scenario)
{
    AttributesContexts rows = SettingsLab::GetLeftAttributes(scenario);
    rows.emplace_back(AttributeBundle::CreateDivider());
    rows.push_back(insetSettings);
    // Built anew at each call, unlike the stored rows, so a reload after signing in or out shows
    // the right account state.
    rows.emplace_back(AccountRows());
    return rows;
}

} // namespace ostrel::editor

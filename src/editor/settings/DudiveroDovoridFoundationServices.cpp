/*
 * Answers the foundation's questions about language, sound and session from the shared
 * `GameSettings`, and supplies the languages and localizers that are listed here. The audio and
 * user records are handed out as pointers into those settings, so a change made through one is at
 * once a change to the settings. It reaches the file only when `SaveUserSettings` runs.
 */
#include "editor/settings/DudiveroDovoridFoundationServices.h"

#include "editor/settings/GameSettings.h"
#include "foundation/localisation/Locale.h"
#include "foundation/localisation/localizers/Localizers.h"
#include "platform/sound/AudioMixer.h"

namespace ostrel::editor {
namespace {

/// The settings last as long as the program, so a pointer into them need not own anything.
template <class T>
std::shared_ptr<T> Unowned(T& record)
{
    // The aliasing constructor with an empty owner gives a pointer that is not null, yet counts no
    // owners and deletes nothing. A `weak_ptr` made from it is expired from the start.
    return {std::shared_ptr<void>(), &record};
}

} // namespace

void DudiveroDovoridFoundationServices::SaveUserPreferredlanguage(const QString& ident)
{
    GameSettings::sharedInstance().languageIdent = ident;
    SaveUserSettings();
}

std::optional<QString> DudiveroDovoridFoundationServices::GetUserPreferredLanguage()
{
    return GameSettings::sharedInstance().languageIdent;
}

Optional<const Language*> DudiveroDovoridFoundationServices::GetPreferedDeviceLanguage()
{
    const Languages offered = GetAvailableLanguages();
    // The projection compares each entry's `deviceLanguage`, and the first match wins.
    const auto match = std::ranges::find(offered, DeviceSystemLanguage(), &Language::deviceLanguage);
    // A device language that is not offered gives the default language, so the caller gets an
    // answer in either case.
    return match != offered.end() ? *match : &Locale::DefaultLanguage();
}

Localizers DudiveroDovoridFoundationServices::GetLocalizers(const Language& language)
{
    Localizers chain{
        std::make_shared<SpreadsheetLocalizer>("generated/Crowdin localization - Brask Inc. - default", language),
        std::make_shared<DefaultLocalizer>(language),
    };
    // Only the language with this ident gets a third localizer, placed last in the chain.
    if (language.ident == "annotation")
        chain.push_back(std::make_shared<XXXLocalizer>(language));
    return chain;
}

Languages DudiveroDovoridFoundationServices::GetAvailableLanguages()
{
    using namespace Locale;
    return {&EN, &DE, &FR, &ES, &PT, &JA, &KO, &IT, &ZH_HANT, &RU, &TR};
}

std::shared_ptr<AudioMixer> DudiveroDovoridFoundationServices::GetAudioMixer()
{
    return AudioMixer::Load("MasterMixer");
}

std::shared_ptr<AudioSettings> DudiveroDovoridFoundationServices::GetAudioSettings()
{
    return Unowned(GameSettings::sharedInstance().audio);
}

std::shared_ptr<server::UserSettings> DudiveroDovoridFoundationServices::GetUserSettings()
{
    return Unowned(GameSettings::sharedInstance().user);
}

void DudiveroDovoridFoundationServices::SaveUserSettings()
{
    GameSettings::sharedInstance().Save();
}

} // namespace ostrel::editor

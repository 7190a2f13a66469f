#include "foundation/services/FoundationServices.h"

#include "foundation/logging/ConsoleLog.h"
#include "platform/sound/AudioMixer.h"

namespace ostrel {
namespace {

std::unique_ptr<FoundationServices>& Installed()
{
    // Made on the first call with `isInitialised` false, which is what lets `SetupOnce` install
    // over it.
    static auto services = std::make_unique<FoundationServices>(false);
    return services;
}

} // namespace

FoundationServices& FoundationServices::sharedInstance()
{
    return *Installed();
}

void FoundationServices::Install(std::unique_ptr<FoundationServices> services)
{
    // The previous object is destroyed here, so a reference from an earlier `sharedInstance` call
    // must not be used afterwards.
    Installed() = std::move(services);
    // The lambda looks the services up whenever it runs, so it holds no pointer to an object that
    // is replaced later.
    Log::SetLoggerSource([] { return sharedInstance().GetLoggers(); });
}

void FoundationServices::Warning(const QString& method)
{
    Log::Error(
        "Fatal error: FoundationServices for '{0}' is not implemented yet; or the foundationservices are not yet assigned.",
        method);
}

void FoundationServices::SaveUserPreferredlanguage(const QString&)
{
    Warning("SavePreferredlanguage");
}

std::optional<QString> FoundationServices::GetUserPreferredLanguage()
{
    Warning("GetUserPreferredLanguage");
    return std::nullopt;
}

Optional<const Language*> FoundationServices::GetPreferedDeviceLanguage()
{
    Warning("GetPreferedDeviceLanguage");
    return &Locale::EN;
}

Localizers FoundationServices::GetLocalizers(const Language& language)
{
    Warning("GetLocalizers");
    return {std::make_shared<DefaultLocalizer>(language)};
}

Languages FoundationServices::GetAvailableLanguages()
{
    return {&Locale::EN};
}

Loggers FoundationServices::GetLoggers()
{
    return {std::make_shared<ConsoleLog>(ConsoleLog::VerboseLines::Hidden)};
}

QString FoundationServices::GetClickSound()
{
    Warning("GetClickSound");
    return {};
}

QString FoundationServices::GetClackSound()
{
    Warning("GetClackSound");
    return {};
}

std::shared_ptr<AudioMixer> FoundationServices::GetAudioMixer()
{
    Warning("GetAudioMixer");
    return AudioMixer::Load("MasterMixer");
}

std::shared_ptr<AudioSettings> FoundationServices::GetAudioSettings()
{
    Warning("GetAudioSettings");
    // Each call makes a new record, so a change to one does not show in the next.
    return std::make_shared<AudioSettings>();
}

std::shared_ptr<server::UserSettings> FoundationServices::GetUserSettings()
{
    Warning("GetUserSettings");
    return std::make_shared<server::UserSettings>();
}

void FoundationServices::SaveUserSettings()
{
    Warning("SaveUserSettings");
}

} // namespace ostrel

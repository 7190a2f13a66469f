#pragma once

#include "foundation/error/Optional.h"
#include "foundation/localisation/languages/ILocalizer.h"
#include "foundation/localisation/languages/Language.h"
#include "foundation/logging/Log.h"
#include "foundation/services/AudioSettings.h"
#include "foundation/services/UserSettings.h"

namespace ostrel {

class AudioMixer;

/// Through this the library asks the application for what only the application knows. The application installs a
/// subclass at start-up, before any worker runs; the bodies here are fallbacks, most of which complain in the log.
class FoundationServices
{
public:
    explicit FoundationServices(bool isInitialised) : isInitialised(isInitialised) {}
    virtual ~FoundationServices() = default;
    Q_DISABLE_COPY_MOVE(FoundationServices)

    static FoundationServices& sharedInstance();

    /// Installs a new T, unless an application's locator is installed already.
    template <std::derived_from<FoundationServices> T>
    static void SetupOnce()
    {
        if (!sharedInstance().isInitialised)
            Install(std::make_unique<T>());
    }

    virtual void SaveUserPreferredlanguage(const QString& ident);
    virtual std::optional<QString> GetUserPreferredLanguage();
    virtual Optional<const Language*> GetPreferedDeviceLanguage();
    virtual Localizers GetLocalizers(const Language& language);
    /// Never empty; the first is the default language.
    virtual Languages GetAvailableLanguages();
    /// Must not log, since the log asks for it while handling its first message.
    virtual Loggers GetLoggers();
    /// The sounds are resource paths.
    virtual QString GetClickSound();
    virtual QString GetClackSound();
    virtual std::shared_ptr<AudioMixer> GetAudioMixer();
    /// An application hands out the very records that it saves. Never null.
    virtual std::shared_ptr<AudioSettings> GetAudioSettings();
    virtual std::shared_ptr<server::UserSettings> GetUserSettings();
    virtual void SaveUserSettings();

    /// Reports a service that the application has not supplied.
    static void Warning(const QString& method);

    /// False for the fallback.
    const bool isInitialised;

private:
    static void Install(std::unique_ptr<FoundationServices> services);
};

} // namespace ostrel

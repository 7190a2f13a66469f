#pragma once

#include "foundation/services/FoundationServices.h"

namespace ostrel::editor {

/// The editor's answers to the foundation's questions. It keeps nothing: they come from `GameSettings`.
class DudiveroDovoridFoundationServices : public FoundationServices
{
public:
    DudiveroDovoridFoundationServices() : FoundationServices(true) {}

    void SaveUserPreferredlanguage(const QString& ident) override;
    std::optional<QString> GetUserPreferredLanguage() override;
    Optional<const Language*> GetPreferedDeviceLanguage() override;
    Localizers GetLocalizers(const Language& language) override;
    Languages GetAvailableLanguages() override;
    QString GetClickSound() override { return "audio/buttonclick"; }
    QString GetClackSound() override { return "audio/buttonclose"; }
    std::shared_ptr<AudioMixer> GetAudioMixer() override;
    std::shared_ptr<AudioSettings> GetAudioSettings() override;
    std::shared_ptr<server::UserSettings> GetUserSettings() override;
    void SaveUserSettings() override;
};

/// Installs the editor's services. One is made before anything localises a text or reads the session.
struct FoundationServicesLoader
{
    FoundationServicesLoader() { FoundationServices::SetupOnce<DudiveroDovoridFoundationServices>(); }
};

} // namespace ostrel::editor

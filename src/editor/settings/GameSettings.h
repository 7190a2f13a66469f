#pragma once

#include "foundation/services/AudioSettings.h"
#include "foundation/services/UserSettings.h"
#include "foundation/settings/BaseGameSettings.h"

namespace ostrel::editor {

/// The user's choices and session. Whoever changes a field calls `Save`.
class GameSettings : public BaseGameSettings
{
public:
    /// Loaded at its first use, from the data folder.
    static GameSettings& sharedInstance();
    static const FieldTable<GameSettings>& Fields();

    explicit GameSettings(std::unique_ptr<FileStrategy> fileStrategy, FileStrategy::OnWriteFailed onSaveFailed = {});

    /// Absent until a language has been chosen or taken from the device.
    std::optional<QString> languageIdent;
    AudioSettings audio;
    server::UserSettings user;
    /// Until the user first asks for a new scenario.
    bool isFirstTime = true;
    bool isFirstPublish = true;
    bool useSafeArea = false;

protected:
    RecordRef AsRecord() override { return *this; }
};

} // namespace ostrel::editor

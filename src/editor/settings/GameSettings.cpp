#include "editor/settings/GameSettings.h"

#include "foundation/io/FileStreamStrategy.h"
#include "platform/system/Application.h"

namespace ostrel::editor {

GameSettings& GameSettings::sharedInstance()
{
    static GameSettings shared(
        std::make_unique<FileStreamStrategy>("gamesettings.bin", Application::PersistentDataPath()));
    return shared;
}

const FieldTable<GameSettings>& GameSettings::Fields()
{
    static const FieldTable<GameSettings> fields{FIELD(languageIdent), FIELD(audio),          FIELD(user),
                                                 FIELD(isFirstTime),   FIELD(isFirstPublish), FIELD(useSafeArea)};
    return fields;
}

GameSettings::GameSettings(std::unique_ptr<FileStrategy> fileStrategy) : BaseGameSettings(std::move(fileStrategy))
{
    Load();
}

} // namespace ostrel::editor

/*
 * Keeps the editor's one settings record and ties it to "gamesettings.bin" in the data folder. The
 * first call of `sharedInstance` builds the record and loads it; a failed write is reported to the
 * user through the hook passed there.
 */
#include "editor/settings/GameSettings.h"

#include "editor/dialogs/Dialogs.h"
#include "foundation/io/FileStreamStrategy.h"
#include "foundation/localisation/Locale.h"
#include "platform/system/Application.h"
#include "scenarios/localisation/Tags.h"

namespace ostrel::editor {
namespace {

void TellSaveFailure(const Error& failure)
{
    Dialogs::Fail(Locale::Text<Tags::PopupTitle>("Settings Not Saved"),
                  Locale::Text<Tags::PopupDescription>(
                      "Your choice applies until the Scenario Creator closes, but it could not be stored: {0}",
                      failure.GetLocalisedError()));
}

} // namespace

GameSettings& GameSettings::sharedInstance()
{
    static GameSettings shared(
        std::make_unique<FileStreamStrategy>("gamesettings.bin", Application::PersistentDataPath()), &TellSaveFailure);
    return shared;
}

const FieldTable<GameSettings>& GameSettings::Fields()
{
    // A new member needs an entry here too, or code that walks the table will not meet it.
    static const FieldTable<GameSettings> fields{FIELD(languageIdent), FIELD(audio),          FIELD(user),
                                                 FIELD(isFirstTime),   FIELD(isFirstPublish), FIELD(useSafeArea)};
    return fields;
}

GameSettings::GameSettings(std::unique_ptr<FileStrategy> fileStrategy, FileStrategy::OnWriteFailed onSaveFailed)
    : BaseGameSettings(std::move(fileStrategy))
{
    this->onSaveFailed = std::move(onSaveFailed);
    // Loading waits for this body: while the base was being built, the fields did not exist and a
    // virtual call could not have reached `AsRecord` here.
    Load();
}

} // namespace ostrel::editor

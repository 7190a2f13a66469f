/*
 * Turns a settings record into encrypted JSON and back, with a `CryptFile` for the cipher and a
 * `FileStrategy` for the file. `Load` reads, decrypts and lays the JSON over the record; `Save`
 * goes the other way and hands the bytes to an asynchronous write. A failed load ends in the log,
 * while a failed save is also passed to `onSaveFailed`.
 */
#include "foundation/settings/BaseGameSettings.h"

#include "foundation/logging/Log.h"
#include "foundation/tasks/Coroutines.h"
#include "platform/json/Json.h"

namespace ostrel {

// The parameters are moved into members of the same names, so the body has to say
// `this->fileStrategy`: the parameter is null by then.
BaseGameSettings::BaseGameSettings(std::unique_ptr<FileStrategy> fileStrategy, CryptFile crypt)
    : crypt(std::move(crypt)), fileStrategy(std::move(fileStrategy))
{
    Coroutines::EnsureInstanceExists();
    // The file holds the account's session id.
    this->fileStrategy->SetAccess(FileAccess::OwnerOnly);
}

// Reaches the record through the pure virtual `AsRecord`, so a subclass's constructor can call it
// but this class's cannot.
void BaseGameSettings::Load()
{
    const QString path = fileStrategy->FullPath();
    if (!fileStrategy->Exists())
        return Log::Info("Cannot load gamesettings. File '{0}' does not exist (yet). Loaded defaults instead.", path);

    const QByteArray encrypted = fileStrategy->ReadAll().value_or(QByteArray());
    if (encrypted.isEmpty())
        return Log::Warning("Failed to read data from {0}", path);

    if (const Error result = Overwrite(encrypted); result.HasError()) {
        Log::Error("Unable to load settings from '{0}'. Exception: '{1}'", path, result.GetLocalisedError());
        Log::Exception(Failure(result.GetLocalisedError()), "line 66 settings");
    }
}

Error BaseGameSettings::Overwrite(const QByteArray& encrypted)
{
    const ErrorOr<QString> json = crypt.DecryptData(encrypted);
    if (json.HasError())
        return json.Demote();
    // The parser's own message quotes the text, and the session id must stay out of the log.
    return Json::Overwrite(json.GetValue().toUtf8(), AsRecord()) ? Error("The content is no JSON object.")
                                                                 : Error::none;
}

void BaseGameSettings::Save()
{
    Log::Info("Saving game settings");
    PreSave();

    const QString json = QString::fromUtf8(Json::Write(AsRecord()));
    const ErrorOr<QByteArray> encrypted = crypt.EncryptData(json);
    const QByteArray& bytes = encrypted.GetValue();
    // Padding makes the ciphertext longer than the UTF-8 text, which has at least one byte per
    // UTF-16 unit: 20 ASCII characters become 32 bytes.
    if (bytes.size() < json.size())
        Log::Warning("The encrypted game settings only has {0} bytes. That's less than the json with {1} characters.",
                     bytes.size(), json.size());
    const auto tell = [this](const Error& failure) {
        if (onSaveFailed)
            onSaveFailed(failure);
    };
    if (encrypted.HasError()) {
        Log::Error("Unable to encrypt the game settings: {0}", encrypted.GetLocalisedError());
        return tell(encrypted.Demote());
    }
    // The first callback runs the whole save again, so it writes the record as it is at that
    // moment and not these bytes.
    fileStrategy->WriteAsync(
        bytes, [this] { Save(); }, tell);
}

} // namespace ostrel

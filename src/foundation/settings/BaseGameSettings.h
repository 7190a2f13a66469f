#pragma once

#include "foundation/io/FileStrategy.h"
#include "foundation/settings/CryptFile.h"
#include "platform/fields/FieldTable.h"

namespace ostrel {

/// The base of an application's settings record, kept as encrypted JSON in a file that only its owner may read.
/// A subclass has a field table and calls `Load` in its constructor. It belongs to the main thread.
class BaseGameSettings
{
public:
    virtual ~BaseGameSettings() = default;

    /// Writes in the background and logs a failure, which then goes to `onSaveFailed`. A save that is pending at exit
    /// is completed.
    void Save();
    bool UsesEncryption() const { return true; }

    /// Told on the main thread that the choices made since the last good save are not kept.
    FileStrategy::OnWriteFailed onSaveFailed;

protected:
    explicit BaseGameSettings(std::unique_ptr<FileStrategy> fileStrategy, CryptFile crypt = CryptFile());

    /// Lays the stored values over the defaults, which stay if the file is missing or damaged.
    void Load();

    /// The subclass itself: `return *this;`.
    virtual RecordRef AsRecord() = 0;
    virtual void PreSave() {}

private:
    Error Overwrite(const QByteArray& encrypted);

    CryptFile crypt;
    std::unique_ptr<FileStrategy> fileStrategy;
};

} // namespace ostrel

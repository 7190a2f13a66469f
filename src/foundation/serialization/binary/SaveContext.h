// Library code: no program uses it yet.
#pragma once

#include "foundation/serialization/Context.h"

namespace ostrel {

class FileStrategy;

/// Collects the body of a save in memory. The header, with the table of chapters, is put in front when it is written.
class SaveContext final : public Context
{
public:
    explicit SaveContext(SerializationVersion version = SerializationVersion::V0, bool isQuitting = false);
    ~SaveContext() override { Dispose(); }

    bool Chapter(const QString& identifier) override;
    void Dispose() override;

    void SerializeToJSON(const RecordRef& record);

    /// The header for the chapters begun so far.
    QByteArray GetMetaData() const;
    QByteArray Body() const;

    /// Replaces the file whole or not at all; a pass that has failed is never written. More values may follow.
    Error WriteToFile(FileStrategy& file) const;
    /// The same for a file in the persistent data folder.
    Error WriteToFile(const QString& filename) const;

private:
    friend class LoadContext;

    void SerializeAsJSON(const RecordRef& record) override { SerializeToJSON(record); }
    Error WriteOut(const QString& filename, const std::function<Error(const QByteArray&)>& write) const;

    bool isDisposed = false;
};

} // namespace ostrel

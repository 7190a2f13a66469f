// Library code: no program uses it yet.
#pragma once

#include "foundation/serialization/Context.h"

namespace ostrel {

class FileStrategy;
class SaveContext;

/// Reads a save, whose header it takes in at once. A source that cannot be opened is logged and fails the pass.
class LoadContext final : public Context
{
public:
    /// Holds the whole file in memory.
    explicit LoadContext(const FileStrategy& file);
    /// Whether a file name is one in the persistent data folder or a whole path.
    enum class Path { InDataFolder, Whole };
    /// Streams a file. Where there is no such file, it takes the built-in resource of that path.
    explicit LoadContext(const QString& filename, Path path = Path::InDataFolder);
    /// Takes over the body of a save, to which nothing may be added from then on.
    explicit LoadContext(SaveContext& save);
    ~LoadContext() override { Dispose(); }

    bool Chapter(const QString& identifier) override;
    /// Logs an error if bytes are left unread.
    void Dispose() override;

    void SerializeFromJSON(const RecordRef& record);

    /// False, without moving, unless a byte of the stream lies there.
    bool Seek(qint64 offset);
    void SeekEOF();

private:
    LoadContext();

    void SerializeAsJSON(const RecordRef& record) override { SerializeFromJSON(record); }
    void Open(const QByteArray& bytes);
    void Open(std::shared_ptr<QIODevice> input);
    void FailToOpen(const QString& reason);
    void LoadChapters();
    void CheckChapterWasFinished(const QString& nextIdentifier);

    /// The position in the stream of the body's first byte.
    qint64 chapterOffset = 0;
    /// The entry of the chapter entered last.
    ChapterBundle* currentChapter = nullptr;
};

} // namespace ostrel

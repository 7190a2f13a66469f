/*
 * Gathers the values of a save in a memory buffer and notes where each chapter begins. The header
 * is built separately on request and joined to the body only for writing, so the offsets in the
 * table never depend on its length. Writing leaves the buffer as it is, so the pass can go on and
 * be written again.
 */
#include "foundation/serialization/binary/SaveContext.h"

#include "foundation/io/FileStrategy.h"
#include "foundation/timing/Benchmark.h"
#include "platform/json/Json.h"

#include <QBuffer>

namespace ostrel {

SaveContext::SaveContext(SerializationVersion version, bool isQuitting) : Context(Phase::Saving, version, isQuitting) {}

bool SaveContext::Chapter(const QString& identifier)
{
    Log::Info("Beginning chapter '{0}'", identifier);
    const auto offset = static_cast<int>(stream->size());
    // A chapter ends where the next begins. If the first takes 120 bytes, its name included, it
    // gets the end 120 and the second starts at 120.
    if (!chapters.empty())
        chapters.back().end = offset;

    // Has to be settled before the new entry is added, or the name would find itself.
    const bool isUnique = std::ranges::find(chapters, identifier, &ChapterBundle::name) == chapters.end();
    if (!isUnique)
        Log::Error(
            "Saving chapter '{0}' is not unique. Another chapter has the same name. Saving anyway, but loading will probably break.",
            identifier);
    chapters.push_back({.name = identifier, .start = offset});
    Write(identifier);
    return isUnique;
}

void SaveContext::Dispose()
{
    // The destructor calls this too, so the flag keeps the line from being logged twice.
    if (std::exchange(isDisposed, true))
        return;
    Log::Info("Wrote {0} byte(s) to save context. SaveContext is now closed.", stream->size());
    stream->close();
}

void SaveContext::SerializeToJSON(const RecordRef& record)
{
    // Goes out as an ordinary text with its length in front, the form `SerializeFromJSON` reads.
    Write(QString::fromUtf8(Json::Write(record)));
}

QByteArray SaveContext::GetMetaData() const
{
    // A second context does the encoding, so nothing is added to this body. The magic text must
    // precede the header, as loading reads them in that order.
    SaveContext header(version);
    header.chapters = chapters;
    header.Write(magicstring.toString());
    header.SerializeHeader(header.version, header.chapters);
    // It is no save of its own, and its end is not worth a line in the log.
    header.isDisposed = true;
    return header.Body();
}

QByteArray SaveContext::Body() const
{
    // The cast relies on the stream being the buffer made for saving. Its data is taken whole,
    // whatever the position.
    return static_cast<const QBuffer&>(*stream).data();
}

Error SaveContext::WriteToFile(FileStrategy& file) const
{
    return WriteOut(file.Filename(), [&](const QByteArray& bytes) { return file.Write(bytes); });
}

Error SaveContext::WriteToFile(const QString& filename) const
{
    return WriteOut(filename,
                    [&](const QByteArray& bytes) { return WriteAtomically(GetFullFilePath(filename), bytes); });
}

Error SaveContext::WriteOut(const QString& filename, const std::function<Error(const QByteArray&)>& write) const
{
    if (HasError())
        return Status();
    const Benchmark timing(Format("Writing {0} bytes to {1}", stream->size(), filename));
    return write(GetMetaData() + Body());
}

} // namespace ostrel

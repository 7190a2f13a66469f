/*
 * Moves values between objects and an in-memory stream, in the direction the phase sets. Raw bytes
 * pass through Transfer, while lengths are checked by Fits before they size anything. Failures are
 * kept in one status, which makes later transfers fail as well.
 */
#include "foundation/serialization/Context.h"

#include "platform/system/Application.h"

#include <QBuffer>
#include <QDir>

namespace ostrel {

Context::Context(Phase phase, SerializationVersion version, bool isQuitting)
    : phase(phase), isQuitting(isQuitting), stream(std::make_shared<QBuffer>()), version(version)
{
    stream->open(QIODevice::ReadWrite);
}

QString Context::GetFullFilePath(const QString& filename)
{
    return QDir(Application::PersistentDataPath()).filePath(filename);
}

// Iterating over a copy also keeps the loop valid when a call makes the list grow.
void Context::Complete()
{
    // The calls may register further objects, which are not visited.
    for (ISerializeCompleted* object : std::vector(callOnComplete))
        object->SerializeComplete(*this, version, phase);
}

void Context::Fail(const QString& reason)
{
    // The first reason is kept, as later failures often just follow from it.
    if (!HasError())
        status = Error(reason);
}

bool Context::Require(bool condition, const char* reason)
{
    if (!condition)
        Fail(reason);
    // An earlier error makes this false even when the condition holds.
    return !HasError();
}

int Context::SerializeCount(qsizetype count, int leastBytesEach)
{
    auto stored = static_cast<int>(count);
    // A count beyond the int range changes in the cast and no longer equals the original.
    Require(stored == count, "There are too many items to save.");
    Serialize(stored);
    return Fits(stored, leastBytesEach) ? stored : 0;
}

void Context::SerializeHeader(SerializationVersion& headerVersion, std::vector<ChapterBundle>& table)
{
    // A chapter takes at least one byte for its name and two integers, 9 bytes with 4-byte
    // integers. With 90 bytes left, a loaded count above 10 is refused before the table is
    // resized.
    constexpr int leastBytesPerChapter = 1 + 2 * sizeof(int);
    auto number = static_cast<int>(headerVersion);
    Serialize(number);
    headerVersion = static_cast<SerializationVersion>(number);

    table.resize(SerializeCount(std::ssize(table), leastBytesPerChapter));
    for (ChapterBundle& chapter : table)
        Serialize(chapter.name).Serialize(chapter.start).Serialize(chapter.end);
    // Callers thus never see a table that was read only in part.
    if (HasError())
        table.clear();
}

bool Context::Transfer(void* bytes, qsizetype size)
{
    // After any earlier failure this returns too, so no more bytes are read or written.
    if (!Require(stream->isOpen(), "The context is closed."))
        return false;
    if (phase == Phase::Loading)
        return Require(stream->read(static_cast<char*>(bytes), size) == size,
                       "The save ends in the middle of a value.");
    // The table of chapters could not point beyond this.
    const bool hasRoom = stream->pos() + size <= std::numeric_limits<int>::max();
    return Require(hasRoom && stream->write(static_cast<char*>(bytes), size) == size, "The save is too large.");
}

bool Context::Fits(qint64 count, int leastBytesEach)
{
    // When saving, the count comes from memory and there are no bytes left to compare it with.
    // When loading, a negative count is refused first.
    return Require(phase == Phase::Saving || (count >= 0 && count * leastBytesEach <= BytesLeft()),
                   "A length in the save does not fit the bytes that are left.");
}

bool Context::CanWrite() const
{
    // A wrong phase only warns and returns false; it does not set the error status.
    if (phase != Phase::Saving)
        Log::Warning("Can't write on a loading context");
    return phase == Phase::Saving;
}

bool Context::CanRead() const
{
    if (phase != Phase::Loading)
        Log::Warning("Can't read on on a saving context");
    return phase == Phase::Loading;
}

} // namespace ostrel

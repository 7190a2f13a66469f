/*
 * Opens a save from a file, a resource or a finished save context and lets the caller enter its
 * chapters by name. Opening reads the magic text and the header, then notes where the body begins,
 * because the offsets in the table count from there. `Chapter` looks a name up, seeks to it and
 * reads past the name stored in the body, so that the chapter's values come next. Failing to open
 * or to seek fails the pass, whereas wrong names and unread bytes are only logged.
 */
#include "foundation/serialization/binary/LoadContext.h"

#include "foundation/io/FileStrategy.h"
#include "foundation/serialization/binary/SaveContext.h"
#include "platform/json/Json.h"
#include "platform/resources/Resources.h"

#include <QBuffer>
#include <QFile>

namespace ostrel {
namespace {

constexpr const char* cannotOpenSave = "Could not open '{0}' for deserialization.";

QString JoinNames(const std::vector<Context::ChapterBundle>& chapters)
{
    QStringList names;
    for (const Context::ChapterBundle& chapter : chapters)
        names.append(chapter.name);
    return names.join(u',');
}

} // namespace

LoadContext::LoadContext() : Context(Phase::Loading, SerializationVersion::V0, false) {}

LoadContext::LoadContext(const FileStrategy& file) : LoadContext()
{
    if (!file.Exists())
        FailToOpen(Format("Created Load context from empty file: {0}", file.FullPath()));
    else if (const std::optional<QByteArray> bytes = file.ReadAll())
        Open(*bytes);
    else
        FailToOpen(Format(cannotOpenSave, file.FullPath()));
}

LoadContext::LoadContext(const QString& filename, Path path) : LoadContext()
{
    const QString whole = path == Path::Whole ? filename : GetFullFilePath(filename);
    // A file that exists but cannot be opened also falls through to the resource of the same path.
    if (auto file = std::make_shared<QFile>(whole); file->exists() && file->open(QIODevice::ReadOnly))
        Open(std::move(file));
    else if (const std::optional<QByteArray> bytes = Resources::LoadBytes(whole))
        Open(*bytes);
    else
        FailToOpen(Format(cannotOpenSave, whole));
}

LoadContext::LoadContext(SaveContext& save) : LoadContext()
{
    // The stream is shared, not copied, so closing either context closes it for both. It holds the
    // body without a header, which is why `chapterOffset` stays 0.
    stream = save.stream;
    version = save.Version();
    chapters = save.Chapters();
    // Comes before the check of the stream, so that the save's own error is the one reported.
    if (save.HasError())
        Fail(save.Status().GetLocalisedError());
    Require(stream->isOpen() && stream->reset(), "The save context is closed.");
}

bool LoadContext::Chapter(const QString& identifier)
{
    if (HasError())
        return false;
    // Must run while `currentChapter` and the position still belong to the chapter being left.
    CheckChapterWasFinished(identifier);

    // Finds the first entry of that name, so a later duplicate cannot be reached. An unknown name
    // gives false without failing the pass or moving the stream.
    const auto found = std::ranges::find(chapters, identifier, &ChapterBundle::name);
    if (found == chapters.end()) {
        Log::Error("Chapter '{0}' is not found, loading will now likely crash. These chapters are available: {1}",
                   identifier, JoinNames(chapters));
        return false;
    }

    // With chapters A, B and C, asking for C after A logs that B was due. After the last chapter,
    // `next` lies past the table and nothing is logged.
    const ChapterBundle* next = currentChapter ? currentChapter + 1 : chapters.data();
    if (next <= &chapters.back() && next != &*found)
        Log::Info(
            "Reading chapters out-of-order. This is unexpected, but supported. Requested to read '{0}' but chronologically encountered '{1}'.",
            identifier, next->name);

    // Points into `chapters`, so the table must not grow or shrink from here on.
    currentChapter = &*found;
    Require(found->start >= 0 && Seek(chapterOffset + found->start), "A chapter begins outside the save.");
    // Reading the name is needed even though the table has it, since it stands before the
    // chapter's values. A different name is logged, and the chapter still counts as entered.
    if (const QString name = ReadString(); !HasError() && name != identifier)
        Log::Error("Expected serialisation chapter '{0}', but encountered '{1}'.", identifier, name);
    return !HasError();
}

void LoadContext::Dispose()
{
    // Counts from the current position, so a chapter skipped earlier goes unnoticed. Closing
    // brings the count to 0, which keeps a second call quiet.
    if (const qint64 left = BytesLeft(); left > 0)
        Log::Error("Read {0} bytes from load context. There are {1} byte(s) left. LoadContext is now closed.",
                   stream->pos(), left);
    stream->close();
}

void LoadContext::SerializeFromJSON(const RecordRef& record)
{
    const QString json = ReadString();
    if (HasError())
        return;
    if (const std::optional<Failure> failure = Json::Overwrite(json.toUtf8(), record))
        Fail(failure->message);
}

bool LoadContext::Seek(qint64 offset)
{
    // The very end is refused as well, since no byte lies there; `SeekEOF` goes to it.
    return stream->isOpen() && offset >= 0 && offset < stream->size() && stream->seek(offset);
}

void LoadContext::SeekEOF()
{
    if (stream->isOpen())
        stream->seek(stream->size());
}

void LoadContext::Open(const QByteArray& bytes)
{
    auto buffer = std::make_shared<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    Open(std::move(buffer));
}

void LoadContext::Open(std::shared_ptr<QIODevice> input)
{
    stream = std::move(input);
    LoadChapters();
    // The header varies in length with the chapter names, so the start of the body is known only
    // once it has been read.
    chapterOffset = stream->pos();
}

void LoadContext::FailToOpen(const QString& reason)
{
    Log::Error(reason);
    Fail(reason);
}

void LoadContext::LoadChapters()
{
    // Another text is no failure: the header is read all the same.
    if (const QString magic = ReadString(); !HasError() && magic != magicstring)
        Log::Warning(
            "Read magic string '{0}', which does not match expected value '{1}'. File is probably not a save game.",
            magic, magicstring);
    SerializeHeader(version, chapters);
}

void LoadContext::CheckChapterWasFinished(const QString& nextIdentifier)
{
    if (!currentChapter)
        return;
    const qint64 expected = chapterOffset + currentChapter->end;
    if (stream->pos() == expected)
        return;
    // Kept as a position in the stream, not in the body. With the body at 100 and an end of 40,
    // the chapter should stop at 140. Stopping elsewhere does not shift the next chapter, which is
    // sought by its own offset.
    currentChapter->lastReadEarlyTerminatedOffset = stream->pos();
    Log::Error(
        "Error reading chapter: '{0}', finished reading at offset {1} when {2} is expected. Next chapter requested for reading: '{3}'",
        currentChapter->name, stream->pos(), expected, nextIdentifier);
}

} // namespace ostrel

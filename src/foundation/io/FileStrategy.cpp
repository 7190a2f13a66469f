/*
 * Carries text over to the byte-wise reads and writes that a derived class supplies. Reading
 * decodes into one buffer made large enough beforehand. Both text writes pass the same test for
 * emptiness and then call the byte overload of their own name.
 */
#include "foundation/io/FileStrategy.h"

#include "foundation/logging/Log.h"
#include "platform/system/Memory.h"

#include <QStringDecoder>

namespace ostrel {

FileStrategy::FileStrategy(QString filename, QString directory)
    : filename(std::move(filename)), directory(std::move(directory))
{
    // The accessor gives the member; the parameter `filename` has been moved from.
    if (Filename().startsWith(u'/'))
        Log::Warning("Loading game settings from absolute path: '{0}'. This is very probably wrong.", Filename());
}

ErrorOr<QString> FileStrategy::ReadAllAsString() const
{
    if (const std::optional<QByteArray> bytes = ReadAll()) {
        // A UTF-16 text has at most as many units as its UTF-8 bytes. It is decoded as `QString::fromUtf8` would.
        QString text(bytes->size(), Qt::Uninitialized);
        AdviseHugePages(text.data(), std::size_t(text.size()) * sizeof(QChar));
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The difference is the number of units decoded: the three bytes of "€" make one unit, and
        // two are cut off.
        text.truncate(decoder.appendToBuffer(text.data(), *bytes) - text.data());
        return text;
    }
    return Error(Format("Could not read '{0}'.", FullPath()));
}

void FileStrategy::WriteAsync(const QString& text, Job writeCallback)
{
    // For an empty text `writeCallback` is dropped uncalled.
    if (IsWorthWriting(text))
        WriteAsync(text.toUtf8(), std::move(writeCallback));
}

Error FileStrategy::Write(const QString& text)
{
    return IsWorthWriting(text) ? Write(text.toUtf8()) : Error::none;
}

bool FileStrategy::IsWorthWriting(const QString& text) const
{
    if (text.isEmpty())
        Log::Error("Attempted to write empty string to file {0}", filename);
    return !text.isEmpty();
}

} // namespace ostrel

#include "foundation/io/FileStrategy.h"

#include "foundation/logging/Log.h"

namespace ostrel {

FileStrategy::FileStrategy(QString filename, QString directory)
    : filename(std::move(filename)), directory(std::move(directory))
{
    if (Filename().startsWith(u'/'))
        Log::Warning("Loading game settings from absolute path: '{0}'. This is very probably wrong.", Filename());
}

ErrorOr<QString> FileStrategy::ReadAllAsString() const
{
    if (const std::optional<QByteArray> bytes = ReadAll())
        return QString::fromUtf8(*bytes);
    return Error(Format("Could not read '{0}'.", FullPath()));
}

void FileStrategy::WriteAsync(const QString& text, Job writeCallback)
{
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

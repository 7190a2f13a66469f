/*
 * Gets a scenario's preview icon by HTTP, either directly or through a cache of one png file per
 * id in the temporary cache folder. The cached form looks there first; on a miss it downloads the
 * picture, encodes it as png, stores it and then tells the callback. The modification time of a
 * file is the moment it goes stale, so reading and writing must agree on that stamp and no index
 * is needed.
 */
#include "online/OstrelUGC.h"

#include "foundation/images/ImageDecoder.h"
#include "foundation/io/FileStreamStrategy.h"
#include "online/Callbacks.h"
#include "platform/http/Http.h"
#include "platform/system/Application.h"

#include <QBuffer>
#include <QFileInfo>

namespace ostrel::server {
namespace {

constexpr qint64 freshSeconds = 30 * 60;
// 16 << 20 is 16,777,216 bytes, counted on the encoded reply and not on the decoded picture.
constexpr qsizetype maxIconBytes = 16 << 20;

/// The id is the service's word, and escaping leaves it no separator with which to name another folder.
FileStreamStrategy CacheFile(const QString& id)
{
    return {EscapeUrl(id) + "_preview.png", Application::TemporaryCachePath()};
}

/// The file's time of last writing stands for the end of its freshness.
Error WriteCache(const QString& id, const QByteArray& data, const QString& updatedTime)
{
    // Parsed before anything is written, so a bad date leaves an earlier file as it was.
    const std::optional<QDateTime> fetched = ParseDateText(updatedTime);
    if (!fetched)
        return Error(Format("'{0}' is not a date.", updatedTime));

    FileStreamStrategy cache = CacheFile(id);
    if (const Error written = cache.Write(data); written.HasError())
        return written;
    // Stamped after the write, which sets the time to the present itself. An icon fetched at 12:00
    // is stamped 12:30. `setFileTime` needs an open file, and `Append` opens it without emptying
    // it.
    QFile file(cache.FullPath());
    const bool isStamped =
        file.open(QFile::Append) && file.setFileTime(fetched->addSecs(freshSeconds), QFile::FileModificationTime);
    return isStamped ? Error::none : Error(file.errorString());
}

QString Now()
{
    return ToDateText(QDateTime::currentDateTimeUtc());
}

QByteArray EncodePng(const QImage& image)
{
    // An empty array stands for failure; `GetIcon` checks for it before caching.
    QBuffer png;
    return image.save(&png, "PNG") ? png.data() : QByteArray();
}

RoutineOf<ErrorOr<Sprite>> FetchIcon(QString url)
{
    HttpRequest request = OstrelServer::WithRequestHeaders(HttpRequest::Get(url));
    request.maxReplyBytes = maxIconBytes;
    const HttpReply reply = co_await Http::Send(request);
    // A failed request and a reply that is no picture both fall through to the one error below.
    if (!reply.FailureText())
        if (const ErrorOr<QImage> image = ImageDecoder::Decode(reply.body); image.HasValue())
            co_return Sprite(image.GetValue());
    co_return Error(Format("Was unable to get preview image at url {0}", OstrelServer::Redact(url, request)));
}

void RestoreIcon(const QByteArray& png, const OstrelUGC::OnPreviewRequestComplete& onComplete)
{
    const ErrorOr<QImage> image = ImageDecoder::Decode(png);
    if (image.HasError())
        return Log::Error("Failed to load preview from cache");
    const Sprite icon(image.GetValue());
    if (!icon)
        return Log::Error("Failed to restore scenario icon from cache");
    Tell(onComplete, icon);
}

} // namespace

Routine OstrelUGC::GetIcon(QString url, OnPreviewRequestComplete onComplete)
{
    const ErrorOr<Sprite> icon = co_await FetchIcon(url);
    Tell(onComplete, icon);
}

Routine OstrelUGC::GetIcon(QString url, QString ID, OnPreviewRequestComplete onComplete)
{
    if (const std::optional<QByteArray> cached = GetCachedIconFile(ID, Now()))
        co_return RestoreIcon(*cached, onComplete);

    const ErrorOr<Sprite> icon = co_await FetchIcon(url);
    if (icon.HasError())
        co_return Log::Error(icon.GetLocalisedError());
    // Encoded anew, so the cached file is a png whatever format the service sent.
    const QByteArray png = EncodePng(icon.GetValue().Texture());
    if (png.isEmpty())
        co_return Log::Error("Failed to encode the scenario icon to png");
    // The time is taken again, so freshness counts from the end of the download. The result is not
    // needed: a failed write is logged already, and the icon is told all the same.
    CacheIconFile(ID, png, Now());
    Tell(onComplete, icon);
}

bool OstrelUGC::CacheIconFile(const QString& ID, const QByteArray& data, const QString& updatedTime)
{
    const Error written = WriteCache(ID, data, updatedTime);
    if (written.HasError())
        Log::Error("Failed to cache scenario ID {0}'s icon with exception {1}", ID, written.GetLocalisedError());
    return !written.HasError();
}

std::optional<QByteArray> OstrelUGC::GetCachedIconFile(const QString& ID, const QString& updatedTime)
{
    const FileStreamStrategy cache = CacheFile(ID);
    const std::optional<QDateTime> now = ParseDateText(updatedTime);
    // The very second of the stamp is still fresh: with 12:30 on the file, 12:30 is served and
    // 12:31 is not. Points in time are compared, so the file's local time and the UTC argument go
    // together.
    if (!cache.Exists() || !now || *now > QFileInfo(cache.FullPath()).lastModified())
        return std::nullopt;
    return cache.ReadAll();
}

} // namespace ostrel::server

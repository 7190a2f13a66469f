/*
 * Builds requests as plain data and words the failure of a finished one. The form and file
 * variants encode their body first and then go through Post, which sets the content type that
 * HasForm later looks at.
 */
#include "platform/http/HttpRequest.h"

#include <QUrl>
#include <QUuid>

namespace ostrel {
namespace {

constexpr const char* formType = "application/x-www-form-urlencoded";

bool IsPng(QByteArrayView bytes)
{
    constexpr QByteArrayView signature = "\x89PNG\r\n\x1A\n";
    // The signature alone, with nothing after it, does not count as an image.
    return bytes.size() > signature.size() && bytes.startsWith(signature);
}

} // namespace

QString EscapeUrl(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

HttpRequest HttpRequest::Get(QString url)
{
    return {.method = "GET", .url = std::move(url)};
}

HttpRequest HttpRequest::Delete(QString url)
{
    return {.method = "DELETE", .url = std::move(url)};
}

HttpRequest HttpRequest::Post(QString url, QByteArray body, QByteArray contentType)
{
    return {.method = "POST",
            .url = std::move(url),
            .headers = {{"Content-Type", std::move(contentType)}},
            .body = std::move(body)};
}

HttpRequest HttpRequest::PostForm(QString url, Form fields)
{
    QStringList pairs;
    // Escaping each part before joining keeps the separators unambiguous: a = "x y" and b = "1&2"
    // become "a=x%20y&b=1%262".
    for (const auto& [name, value] : fields)
        pairs << EscapeUrl(name) + '=' + EscapeUrl(value);
    return Post(std::move(url), pairs.join('&').toLatin1(), formType);
}

HttpRequest HttpRequest::PostFile(QString url, const QByteArray& field, const QByteArray& bytes)
{
    // A random boundary of 32 hex digits is in practice never found inside the file's bytes, where
    // it would end the part early.
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    const QByteArray fileName = field + (IsPng(bytes) ? ".png" : ".dat");

    QByteArray body = "--" + boundary + "\r\n";
    body += "Content-Disposition: form-data; name=\"" + field + "\"; filename=\"" + fileName + "\"\r\n";
    body += IsPng(bytes) ? "Content-Type: image/png\r\n\r\n" : "Content-Type: application/octet-stream\r\n\r\n";
    body += bytes;
    // The line break before the boundary belongs to the delimiter and not to the file.
    body += "\r\n--" + boundary + "--\r\n";
    return Post(std::move(url), std::move(body), "multipart/form-data; boundary=" + boundary);
}

bool HttpRequest::HasForm() const
{
    // An exact match: a type with a charset appended is no form here.
    return headers.value("Content-Type") == formType;
}

std::optional<QString> HttpReply::FailureText() const
{
    // A transport failure wins over any status.
    if (transportFailure || status < 400)
        return transportFailure;
    // Trimming drops the space left by an empty reason, as in "HTTP/1.1 503".
    return QString("HTTP/1.1 %1 %2").arg(status).arg(reasonPhrase).trimmed();
}

} // namespace ostrel

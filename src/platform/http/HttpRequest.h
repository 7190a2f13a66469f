#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>

namespace ostrel {

/// The percent-encoding of a text's UTF-8 bytes, for a query or a form. A space becomes "%20".
QString EscapeUrl(const QString& text);

/// A request as plain data, until it is given to `Http::Send`.
struct HttpRequest
{
    using Form = std::initializer_list<std::pair<QString, QString>>;

    static HttpRequest Get(QString url);
    static HttpRequest Delete(QString url);
    static HttpRequest Post(QString url, QByteArray body, QByteArray contentType);
    /// URL-encoded, in the order given. Without fields the body is empty.
    static HttpRequest PostForm(QString url, Form fields = {});
    /// A multipart form with one file, named after its field: ".png" for the bytes of a PNG image, else ".dat".
    static HttpRequest PostFile(QString url, const QByteArray& field, const QByteArray& bytes);

    bool HasForm() const;

    QByteArray method;
    QString url;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    /// A longer reply is broken off and counts as a failure.
    qsizetype maxReplyBytes = 4 << 20;
};

/// Why no whole reply arrived, as far as a user can tell the cases apart.
enum class HttpBreakdown { None, TooLarge, NoAnswerInTime, ConnectionClosed, Other };

/// A request that has ended, one way or another.
struct HttpReply
{
    /// Why the request failed, an error status included. It never quotes the address.
    std::optional<QString> FailureText() const;
    /// Whether the reply was too large, too slow or cut off.
    bool IsBrokenOff() const { return breakdown != HttpBreakdown::None && breakdown != HttpBreakdown::Other; }

    HttpRequest request;
    /// 0 if no reply began.
    qint64 status = 0;
    QString reasonPhrase;
    /// Empty unless it arrived whole.
    QByteArray body;
    /// Why no whole reply arrived.
    std::optional<QString> transportFailure;
    HttpBreakdown breakdown = HttpBreakdown::None;
};

} // namespace ostrel

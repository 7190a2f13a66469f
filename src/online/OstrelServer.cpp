/*
 * Stamps outgoing requests with their common headers and turns a reply into a verdict whose error
 * text can be shown. `detail::ReadResponse` tells apart an empty reply, an unreadable one and a
 * refusal without a reason. Text bound for a log or a popup first loses the values that
 * `SecretsOf` collects from the request behind it.
 */
#include "online/OstrelServer.h"

#include "foundation/localisation/Locale.h"
#include "platform/text/PlainText.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace ostrel::server::OstrelServer {
namespace {

constexpr qsizetype maxLoggedLength = 2'000;

// The values come out fully decoded, so `WithoutSecrets` looks for their escaped form as well. A
// value too short for this list is still hidden where it is labelled: `sid=abc` becomes `sid=***`.
QStringList SecretsOf(const HttpRequest& request)
{
    const QUrlQuery query(QUrl(request.url));
    const QUrlQuery form(request.HasForm() ? QString::fromLatin1(request.body) : QString());

    QStringList secrets;
    for (const char* name : {"sid", "token", "password"})
        secrets << query.allQueryItemValues(name, QUrl::FullyDecoded)
                << form.allQueryItemValues(name, QUrl::FullyDecoded);
    // Blotting out a few letters, or a word that messages use anyway, would give the secret away by the gaps.
    secrets.removeIf([](const QString& secret) { return secret.size() < 6 || secret == "password"; });
    return secrets;
}

} // namespace

const FieldTable<Response>& Response::Fields()
{
    static const FieldTable<Response> fields{RESPONSE_FIELDS};
    return fields;
}

void AddRequestHeaders(HttpRequest& request)
{
    request.headers["Accept-Language"] = Locale::CurrentLanguage().apple.toUtf8();
    request.headers["User-Agent"] = "brask scenario creator android";
}

HttpRequest WithRequestHeaders(HttpRequest request)
{
    AddRequestHeaders(request);
    return request;
}

// The secrets go first: escaping would change one that holds `&` or `<`, and it would no longer
// match.
QString Redact(QString text, const HttpRequest& request)
{
    return EscapeMarkup(WithoutSecrets(std::move(text), request));
}

QString WithoutSecrets(QString text, const HttpRequest& request)
{
    static const QRegularExpression inQuery(R"re(\b((?:sid|token|password|signature)=)[^&\s"'<]+)re");
    // Escaped characters are stepped over, so that `"token":"a\"b"` becomes `"token":"***"` and
    // leaves no tail after the inner quote.
    static const QRegularExpression inJson(R"re(("(?:sid|token|password)"\s*:\s*")(?:[^"\\]++|\\.)++)re");

    for (const QString& secret : SecretsOf(request))
        text.replace(secret, "***").replace(EscapeUrl(secret), "***");
    return text.replace(inQuery, "\\1***").replace(inJson, "\\1***");
}

QString LoggedBody(const HttpReply& reply)
{
    // The cut comes last, since a secret halved at the limit would no longer match.
    return WithoutSecrets(QString::fromUtf8(reply.body), reply.request).left(maxLoggedLength);
}

QString NoReplyText(const HttpReply& reply)
{
    switch (reply.breakdown) {
    case HttpBreakdown::TooLarge: return Locale::Text("Failed to make server request: the reply was too large.");
    case HttpBreakdown::NoAnswerInTime:
        return Locale::Text("Failed to make server request: the service did not answer in time.");
    case HttpBreakdown::ConnectionClosed:
        return Locale::Text("Failed to make server request: the connection closed before the reply was complete.");
    default: return Locale::Text("Failed to make server request. Error code received: {0}", reply.status);
    }
}

void detail::ReadResponse(const HttpReply& reply, const RecordRef& record, Response& response)
{
    const auto fail = [&](const char* type, const QString& text) {
        response.type = type;
        response.error = text;
    };

    // A transport failure leaves the body empty too, and `breakdown` then picks the text.
    if (reply.body.isEmpty())
        return fail("network", NoReplyText(reply));

    Log::Debug("Server response: {0}", LoggedBody(reply));
    if (const std::optional<Failure> failure = Json::Overwrite(reply.body, record)) {
        // Such as a proxy's page: the status says more than the page's first byte.
        if (reply.status >= 400)
            return fail("network", NoReplyText(reply));
        return fail("exception", Locale::Text("Exception occurred while handling server response: {0}", *failure));
    }
    // Keeps the rule that a verdict which is not `ok` has an error text. `UploadData` tests the
    // text alone and relies on it.
    if (!response.ok && !response.HasError())
        return fail("unknown", Locale::Text("Failed to make request, server response not ok but no error was given."));

    // The service's text may repeat what it was sent. `response` is part of the record, so the
    // caller gets the redacted text.
    response.error = Redact(response.error, reply.request);
    response.type = Redact(response.type, reply.request);
}

} // namespace ostrel::server::OstrelServer

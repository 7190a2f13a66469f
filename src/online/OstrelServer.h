#pragma once

#include "foundation/logging/Log.h"
#include "platform/http/HttpRequest.h"
#include "platform/json/Json.h"

#include <functional>

/// What the account client and the scenario client share: how a request is stamped and how its reply is read.
namespace ostrel::server::OstrelServer {

/// The part that all of the service's verdicts have in common.
struct Response
{
    static const FieldTable<Response>& Fields();

    bool HasError() const { return !error.isEmpty(); }

    QString error;
    /// The service's own category of the error, or the client's: "network", "unknown" or "exception".
    QString type;
    bool transient = false;
    bool ok = false;
    std::vector<qint64> createdIds;
};

/// Begins the table of every record that derives from `Response`.
#define RESPONSE_FIELDS FIELD(error), FIELD(type), FIELD(transient), FIELD(ok), FIELD(createdIds)

void AddRequestHeaders(HttpRequest& request);
[[nodiscard]] HttpRequest WithRequestHeaders(HttpRequest request);

template <Record T>
HttpRequest CreatePostRequest(const QString& url, const T& record)
{
    return WithRequestHeaders(HttpRequest::Post(url, Json::Write(record), "application/json"));
}

/// A text from or about a request, fit for a log or a popup: without what the request carried as its session or its
/// password, without any value that is labelled as one, and with any markup in it shown as text.
QString Redact(QString text, const HttpRequest& request);
/// The same, for a log alone: its markup stays as it is.
QString WithoutSecrets(QString text, const HttpRequest& request);
/// The reply's body as the log may show it.
QString LoggedBody(const HttpReply& reply);
/// The failure of a request that brought nothing to read, or nothing but an error status.
QString NoReplyText(const HttpReply& reply);

/// Calls back with a failed record, or logs it if nobody asks.
template <std::derived_from<Response> T>
void PropagateError(const T& response, const std::function<void(const std::type_identity_t<T>&)>& onResult)
{
    if (onResult)
        onResult(response);
    else
        Log::Warning("Error of type \"{0}\" occurred: {1}", response.type, response.error);
}

namespace detail {
/// `response` is the common part of `record`.
void ReadResponse(const HttpReply& reply, const RecordRef& record, Response& response);
} // namespace detail

/// The verdict in a reply, whatever its status. Unless it is `ok` it has an error text. A callback is called once.
template <std::derived_from<Response> T>
T HandleResponse(const HttpReply& reply, const std::function<void(const T&)>& onResult = {})
{
    T response;
    detail::ReadResponse(reply, response, response);
    if (!response.ok)
        PropagateError(response, onResult);
    else if (onResult)
        onResult(response);
    return response;
}

/// The same for a caller that reports a failure itself.
template <std::derived_from<Response> T = Response>
T ReadResponse(const HttpReply& reply)
{
    return HandleResponse<T>(reply, [](const T&) {});
}

} // namespace ostrel::server::OstrelServer

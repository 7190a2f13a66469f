#pragma once

#include "foundation/error/Error.h"
#include "foundation/localisation/Locale.h"
#include "online/OstrelServer.h"

namespace ostrel::server {

/// The record in a reply of the scenario service, or why there is none: in the user's words where the HTTP client's
/// would mislead, and in the client's own otherwise.
template <Record T>
ErrorOr<T> RecordIn(const HttpReply& reply)
{
    if (reply.IsBrokenOff())
        return Error(OstrelServer::NoReplyText(reply));
    if (const std::optional<QString> failure = reply.FailureText())
        return Error(OstrelServer::Redact(*failure, reply.request));

    T record;
    if (const std::optional<Failure> failure = Json::Overwrite(reply.body, record))
        return Error(Locale::Text("Exception when retrieving server response: {0}", *failure));
    return record;
}

} // namespace ostrel::server

#pragma once

#include "service/Head.h"
#include "service/Outcome.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace ostrel::service {

using Json = nlohmann::ordered_json;
using httplib::Request;
using httplib::Response;

/// The address of the client, as the gateway saw it.
inline std::string PeerOf(const Request& request)
{
    return request.get_header_value(std::string(peerHeader).c_str());
}

inline void Answer(Response& response, const Json& body, int status = 200)
{
    response.status = status;
    response.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

/// The editor shows the text of some refusals only if they come with status 200, so that is the usual one.
inline void Refuse(Response& response, const Refusal& refusal, int status = 200)
{
    status = refusal.status != 0 ? refusal.status : status;
    Answer(response, {{"ok", false}, {"error", refusal.text}, {"type", status < 500 ? "refused" : "internal"}}, status);
}

inline void Report(Response& response, const Verdict& refusal, int statusOfRefusal = 200)
{
    if (refusal)
        Refuse(response, *refusal, statusOfRefusal);
    else
        Answer(response, {{"ok", true}});
}

} // namespace ostrel::service

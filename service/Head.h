#pragma once

#include "service/Peers.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace ostrel::service {

/// The header that tells the workers who sent a request. Whatever a client sends under this name is dropped.
inline constexpr std::string_view peerHeader = "X-Real-IP";

/// The request line and the headers together, which is all that a client may send before a worker sees it.
inline constexpr std::size_t maxHeadBytes = 64 << 10;
inline constexpr std::size_t maxBodyBytes = 64 << 20;

/// What the bytes received so far make of a request's head.
struct HeadReading
{
    enum class State { Incomplete, Complete, Refused };

    State state = State::Incomplete;
    /// Complete: the head as a worker reads it, with the peer's address. Refused: why, in words for the user.
    std::string text;
    /// Complete: the bytes of the head as they were received, and of the body that follows it.
    std::size_t headBytes = 0;
    std::size_t bodyBytes = 0;
    /// Refused: the status of the answer.
    int status = 0;
    /// Complete: whether the client may send another request on the same connection.
    bool keepsAlive = false;
};

/// A request without a length has no body, and one in chunks or with two lengths is refused, so that a request ends
/// exactly where its worker stops reading.
/// The peer is where the request came from; if that is a trusted proxy, the workers are told the client it names.
HeadReading ReadHead(std::string_view received, std::string_view peer, const TrustedProxies& proxies);

/// A whole answer by which the gateway refuses a request that no worker saw.
std::string RefusalAnswer(int status, std::string_view text);

} // namespace ostrel::service

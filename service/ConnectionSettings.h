#pragma once

#include "service/Peers.h"

#include <chrono>

namespace ostrel::service {

/// What the operator may set about the clients' connections.
struct ConnectionSettings
{
    TrustedProxies proxies;
    /// A client has this long from its first byte, or from the end of its last answer, to the end of its request's
    /// head, however it spreads them out.
    std::chrono::seconds headDeadline{10};
    /// Later, while the body or the answer moves, each step may take this long.
    std::chrono::seconds stepDeadline{20};
};

} // namespace ostrel::service

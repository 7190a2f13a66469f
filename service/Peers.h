#pragma once

#include <sys/socket.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace ostrel::service {

/// The address of a peer as text, one form for each address: IPv4 also when it came over IPv6.
std::string AddressOf(const sockaddr_storage& peer);
/// The same form of an address given as text; none if it is no address.
std::optional<std::string> NormalAddress(std::string_view text);

/// The reverse proxies in front of the service, by their addresses, whose word alone tells who sent a request.
using TrustedProxies = std::set<std::string, std::less<>>;

/// Who sent a request that came from `peer` with the value `forwarded` of X-Forwarded-For: the last address that the
/// header names if the peer is a trusted proxy and that address is sound, and otherwise the peer.
std::string ClientAddress(std::string_view peer, std::string_view forwarded, const TrustedProxies& proxies);

} // namespace ostrel::service

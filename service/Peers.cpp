#include "service/Peers.h"

#include "service/Text.h"

#include <arpa/inet.h>
#include <netinet/in.h>

namespace ostrel::service {

std::string AddressOf(const sockaddr_storage& peer)
{
    char text[INET6_ADDRSTRLEN] = "";
    if (peer.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, text, sizeof text);
    } else if (peer.ss_family == AF_INET6) {
        const in6_addr& address = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
        // A client of IPv4 on a socket of IPv6 is the same client as on one of IPv4.
        if (IN6_IS_ADDR_V4MAPPED(&address))
            inet_ntop(AF_INET, address.s6_addr + 12, text, sizeof text);
        else
            inet_ntop(AF_INET6, &address, text, sizeof text);
    }
    return text;
}

std::optional<std::string> NormalAddress(std::string_view text)
{
    const std::string terminated(text);
    sockaddr_storage peer{};
    if (inet_pton(AF_INET, terminated.c_str(), &reinterpret_cast<sockaddr_in&>(peer).sin_addr) == 1)
        peer.ss_family = AF_INET;
    else if (inet_pton(AF_INET6, terminated.c_str(), &reinterpret_cast<sockaddr_in6&>(peer).sin6_addr) == 1)
        peer.ss_family = AF_INET6;
    else
        return std::nullopt;
    return AddressOf(peer);
}

std::string ClientAddress(std::string_view peer, std::string_view forwarded, const TrustedProxies& proxies)
{
    if (!proxies.contains(peer))
        return std::string(peer);
    // Each proxy appends the address it was reached from, so only the last one is the word of the trusted proxy.
    const std::string_view last = Trimmed(forwarded.substr(forwarded.find_last_of(',') + 1));
    return NormalAddress(last).value_or(std::string(peer));
}

} // namespace ostrel::service

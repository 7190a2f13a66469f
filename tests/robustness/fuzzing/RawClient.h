#pragma once

#include <QByteArrayList>

#include <memory>
#include <optional>

struct ssl_ctx_st;
struct ssl_session_st;

namespace ostrel {

/// Speaks TLS to a port on loopback and knows nothing of HTTP, so it sends what no proper client would.
class RawClient
{
public:
    explicit RawClient(int port);

    /// Sends all requests at once, each on a connection of its own and followed by the word that nothing more will
    /// come. Gives what came back on each, or none if a connection was refused.
    std::optional<QByteArrayList> Exchange(const QByteArrayList& requests);

private:
    QByteArray address;
    std::shared_ptr<ssl_ctx_st> context;
    /// Resuming spares both sides most of the handshake.
    std::shared_ptr<ssl_session_st> session;
};

} // namespace ostrel

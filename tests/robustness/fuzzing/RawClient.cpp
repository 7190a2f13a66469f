#include "robustness/fuzzing/RawClient.h"

#include <openssl/ssl.h>

#include <csignal>

namespace ostrel {
namespace {

using TlsConnection = std::unique_ptr<SSL, decltype(&SSL_free)>;

QByteArray ReadToEnd(SSL* connection)
{
    QByteArray bytes;
    char piece[4096];
    for (int size = 0; (size = SSL_read(connection, piece, sizeof piece)) > 0;)
        bytes.append(piece, size);
    return bytes;
}

} // namespace

RawClient::RawClient(int port)
    : address("127.0.0.1:" + QByteArray::number(port)), context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free)
{
    // The other side may hang up before it has read everything.
    std::signal(SIGPIPE, SIG_IGN);
    // The later version works out new keys even when it resumes.
    SSL_CTX_set_max_proto_version(context.get(), TLS1_2_VERSION);
    SSL_CTX_set_options(context.get(), SSL_OP_IGNORE_UNEXPECTED_EOF);
}

std::optional<QByteArrayList> RawClient::Exchange(const QByteArrayList& requests)
{
    std::vector<TlsConnection> connections;
    while (std::ssize(connections) < requests.size()) {
        SSL* connection = connections.emplace_back(SSL_new(context.get()), SSL_free).get();
        BIO* socket = BIO_new_connect(address);
        BIO_set_conn_mode(socket, BIO_SOCK_NODELAY);
        SSL_set_bio(connection, socket, socket);
        SSL_set_session(connection, session.get());
        if (SSL_connect(connection) != 1)
            return std::nullopt;
        session.reset(SSL_get1_session(connection), SSL_SESSION_free);
    }

    for (qsizetype index = 0; index < requests.size(); ++index) {
        SSL_write(connections[index].get(), requests[index].data(), int(requests[index].size()));
        SSL_shutdown(connections[index].get());
    }

    QByteArrayList replies;
    for (const TlsConnection& connection : connections)
        replies << ReadToEnd(connection.get());
    return replies;
}

} // namespace ostrel

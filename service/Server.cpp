#include "service/Server.h"

#include "service/Replies.h"

#include <iostream>

namespace ostrel::service {
namespace {

constexpr std::size_t maxRequestBytes = 64 << 20;
constexpr std::size_t threadCount = 16;
constexpr std::chrono::seconds patience(20);

using Handling = httplib::Server::HandlerResponse;

// The library bounds only a body of a stated length, and only before it is inflated.
Handling RefuseUnboundedBody(const Request& request, Response& response)
{
    // A request without a length has no body, but the library would read on until the client hangs up.
    if (!request.has_header("Content-Length"))
        const_cast<Request&>(request).set_header("Content-Length", "0");
    if (!request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding"))
        return Handling::Unhandled;
    Refuse(response, {"A request must state its length and must not be encoded."}, 411);
    return Handling::Handled;
}

Handling ExplainStatus(const Request&, Response& response)
{
    if (!response.body.empty())
        return Handling::Unhandled;
    const char* text = response.status == 404   ? "There is nothing at this address."
                       : response.status == 413 ? "The upload is too large."
                                                : "The request is malformed.";
    Refuse(response, {text}, response.status);
    return Handling::Handled;
}

void ReportFault(const Request& request, Response& response, const std::exception_ptr& fault)
{
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& exception) {
        // The path without its query, which may hold a session.
        std::cerr << request.method + ' ' + request.path + " failed: " + exception.what() + '\n';
    }
    Refuse(response, {"The server could not carry out the request. Please try again later."}, 500);
}

// The library's own choice would let a second service share the port unnoticed.
void AllowQuickRestart(socket_t socket)
{
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

Server::Server(const Certificate& certificate, const std::string& host, int port)
    : SSLServer(certificate.chain.c_str(), certificate.key.c_str())
{
    if (!SSLServer::is_valid())
        throw std::runtime_error("cannot use " + certificate.chain.string() + " with " + certificate.key.string());
    SSL_CTX_set_min_proto_version(ssl_context(), TLS1_2_VERSION);

    // An open connection occupies a thread, so an idle one would make other clients wait.
    set_keep_alive_max_count(1);
    new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
    set_tcp_nodelay(true);
    set_read_timeout(patience);
    set_write_timeout(patience);
    set_payload_max_length(maxRequestBytes);
    set_socket_options(AllowQuickRestart);

    set_default_headers(
        {{"Cache-Control", "no-store"}, {"Referrer-Policy", "no-referrer"}, {"X-Content-Type-Options", "nosniff"}});
    set_pre_routing_handler(RefuseUnboundedBody);
    set_error_handler(HandlerWithResponse(ExplainStatus));
    set_exception_handler(ReportFault);
    Bind(host, port);
}

void Server::Bind(const std::string& host, int port)
{
    const std::string from = host.empty() ? "127.0.0.1" : "0.0.0.0";
    const int bound = port == 0 ? bind_to_any_port(from) : bind_to_port(from, port) ? port : -1;
    // Listening again lengthens the library's queue of five, beyond which a client is dropped and retries a second
    // later.
    if (bound < 0 || ::listen(svr_sock_, SOMAXCONN) != 0)
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    address = "https://" + (host.empty() ? "localhost" : host) + ':' + std::to_string(bound);
}

} // namespace ostrel::service

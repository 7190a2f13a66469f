#include "service/Server.h"

#include "service/Head.h"
#include "service/Replies.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cstring>
#include <iostream>

namespace ostrel::service {
namespace {

constexpr std::size_t threadCount = 16;
constexpr std::chrono::seconds workerPatience(20);

using Handling = httplib::Server::HandlerResponse;

// The gateway has bounded the body already; what is left is a body that would be inflated.
Handling RefuseUnboundedBody(const Request& request, Response& response)
{
    // A request without a length has no body, but the library would read on until the client hangs up.
    if (!request.has_header("Content-Length"))
        const_cast<Request&>(request).set_header("Content-Length", "0");
    if (!request.has_header("Content-Encoding"))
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

void RequireOfSystem(bool hasWorked, const std::string& what)
{
    if (!hasWorked)
        throw std::runtime_error("cannot " + what);
}

/// The socket of the clients. Its port is 0 if the one asked for is taken.
int ListenForClients(const std::string& host, int port)
{
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    RequireOfSystem(listener >= 0, "open a socket");
    // Without it a restart would wait for the connections of the last run to time out.
    const int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {htonl(host.empty() ? INADDR_LOOPBACK : INADDR_ANY)},
                        .sin_zero = {}};
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, SOMAXCONN) != 0) {
        close(listener);
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    }
    return listener;
}

int PortOf(int listener)
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    RequireOfSystem(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) == 0, "read the port");
    return ntohs(address.sin_port);
}

/// In a folder of its own, which only this user can enter, so that nobody else reaches the workers directly.
int ListenForGateway(const std::filesystem::path& socketPath)
{
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    RequireOfSystem(listener >= 0 && socketPath.native().size() < sizeof address.sun_path, "open a local socket");
    std::strcpy(address.sun_path, socketPath.c_str());
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, SOMAXCONN) != 0) {
        close(listener);
        throw std::runtime_error("cannot listen on " + socketPath.string());
    }
    return listener;
}

} // namespace

Server::PrivateFolder::PrivateFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "scenario-service-XXXXXX").string();
    RequireOfSystem(mkdtemp(pattern.data()) != nullptr, "make a folder in " + pattern);
    path = pattern;
}

Server::PrivateFolder::~PrivateFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

Server::Server(const Certificate& certificate, const std::string& host, int port, ConnectionSettings settings)
{
    // Each worker has a whole request before it starts, so these wait only for the gateway.
    set_keep_alive_max_count(1);
    new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
    set_read_timeout(workerPatience);
    set_write_timeout(workerPatience);
    set_payload_max_length(maxBodyBytes);

    set_default_headers(
        {{"Cache-Control", "no-store"}, {"Referrer-Policy", "no-referrer"}, {"X-Content-Type-Options", "nosniff"}});
    set_pre_routing_handler(RefuseUnboundedBody);
    set_error_handler(HandlerWithResponse(ExplainStatus));
    set_exception_handler(ReportFault);

    const std::filesystem::path workers = workerFolder.path / "workers";
    const int clients = ListenForClients(host, port);
    gateway = std::make_unique<Gateway>(certificate, std::move(settings), clients, workers);
    svr_sock_ = ListenForGateway(workers);
    address = "https://" + (host.empty() ? "localhost" : host) + ':' + std::to_string(PortOf(clients));
}

Server::~Server()
{
    if (gatewayThread.joinable())
        Stop();
}

bool Server::Serve()
{
    gatewayThread = std::thread([this] { gateway->Run(); });
    return listen_after_bind();
}

void Server::Stop()
{
    gateway->Stop();
    if (gatewayThread.joinable())
        gatewayThread.join();
    stop();
}

} // namespace ostrel::service

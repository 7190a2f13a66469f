#pragma once

#include "service/Gateway.h"

#include <httplib.h>

#include <thread>

namespace ostrel::service {

/// HTTPS with bounded requests and a JSON reply to whatever goes wrong. A `Gateway` takes the clients, and the
/// library's workers answer the whole requests that it passes on over a local socket.
class Server : public httplib::Server
{
public:
    /// Takes the port, or a free one for 0. Clients queue up until `Serve` is called.
    /// With a host name it listens on every interface, and otherwise on loopback.
    Server(const Certificate& certificate, const std::string& host, int port, ConnectionSettings settings);
    ~Server() override;

    const std::string& Address() const { return address; }

    /// Until `Stop` is called from another thread. False if a socket failed.
    bool Serve();
    /// Finishes the answers under way.
    void Stop();

private:
    struct PrivateFolder
    {
        PrivateFolder();
        ~PrivateFolder();
        std::filesystem::path path;
    };

    PrivateFolder workerFolder;
    std::string address;
    std::unique_ptr<Gateway> gateway;
    std::thread gatewayThread;
};

} // namespace ostrel::service

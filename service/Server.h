#pragma once

#include "service/Certificate.h"

#include <httplib.h>

namespace ostrel::service {

/// HTTPS with bounded requests and a JSON reply to whatever goes wrong.
class Server : public httplib::SSLServer
{
public:
    /// Takes the port, or a free one for 0. Requests queue up until `listen_after_bind` is called.
    /// With a host name it listens on every interface, and otherwise on loopback.
    Server(const Certificate& certificate, const std::string& host, int port);

    const std::string& Address() const { return address; }

private:
    void Bind(const std::string& host, int port);

    std::string address;
};

} // namespace ostrel::service

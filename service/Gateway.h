#pragma once

#include "service/Certificate.h"
#include "service/Exchange.h"

#include <atomic>
#include <list>
#include <map>
#include <vector>

namespace ostrel::service {

/// Takes the TLS connections of the clients and reads each request whole before it hands it to a worker, so that a
/// slow or silent client holds a few kilobytes and no thread. One thread runs it.
class Gateway
{
public:
    /// `listener` is the listening socket of the clients, `workers` the local socket on which the workers take whole
    /// requests.
    Gateway(const Certificate& certificate, ConnectionSettings settings, int listener, std::filesystem::path workers);
    ~Gateway();
    Gateway(const Gateway&) = delete;
    Gateway& operator=(const Gateway&) = delete;

    /// Until `Stop` is called, from any thread. The answers under way are finished first.
    void Run();
    void Stop();

private:
    void Accept(Clock::time_point now);
    /// Makes room for a client of this address, if need be by dropping the oldest client, of that address or of all,
    /// that has not yet sent a whole head. False if there is no room.
    bool Admit(const std::string& address);
    void Advance(Exchange& exchange, Clock::time_point now);
    void Watch(Exchange& exchange);
    void Drop(Exchange& exchange);
    void DropLateAndClosed(Clock::time_point now);
    void BeginToStop();

    Handle<SSL_CTX, SSL_CTX_free> context;
    ConnectionSettings settings;
    int listener;
    std::filesystem::path workers;
    int poller;
    int wakeUp;
    std::size_t maxClients;
    std::atomic<bool> isStopping = false;
    bool isDraining = false;
    std::list<Exchange> exchanges;
    std::map<std::string, int> clientsByAddress;
    std::vector<Exchange*> unfinished;
    Clock::time_point lastSweep;
    int dropped = 0;
};

} // namespace ostrel::service

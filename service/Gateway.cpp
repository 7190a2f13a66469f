/*
 * Runs one epoll loop that accepts clients, lets each exchange go as far as it can without
 * waiting, and then tells the poller what its sockets wait for. An event carries a pointer: null
 * for the listener, the address of wakeUp for a call to stop, and otherwise an End inside an
 * exchange. The exchanges live in a list, whose nodes do not move, so these pointers hold until a
 * node is freed. Dropping an exchange only marks it; the sweep that ends each round frees it.
 */
#include "service/Gateway.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <span>
#include <stdexcept>
#include <utility>

namespace ostrel::service {
namespace {

using namespace std::chrono_literals;

/// Enough for the players behind one router, and a bound on what one address can take of the sockets.
constexpr int maxClientsPerAddress = 100;
constexpr rlim_t wantedFiles = 16'384;
constexpr auto sweepInterval = 100ms;

void RequireOfGateway(bool hasWorked, const char* what)
{
    if (!hasWorked)
        throw std::runtime_error(std::string("cannot ") + what);
}

/// Each client takes a socket, and one more while a worker answers it.
std::size_t MaxClients()
{
    // With a soft limit of 1,024 and a hard one of 4,096, the soft one is raised to 4,096, and
    // (4,096 - 64) / 2 gives 2,016 clients. From 16,384 files on, the result stays at 8,160.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < wantedFiles && files.rlim_cur != RLIM_INFINITY) {
        files.rlim_cur = std::min(wantedFiles, files.rlim_max);
        setrlimit(RLIMIT_NOFILE, &files);
        // The limit is read again because the system may have denied the raise.
        getrlimit(RLIMIT_NOFILE, &files);
    }
    return std::max<std::size_t>((std::min(files.rlim_cur, wantedFiles) - 64) / 2, 16);
}

} // namespace

Gateway::Gateway(const Certificate& certificate, ConnectionSettings settings, int listener,
                 std::filesystem::path workers)
    : context(SSL_CTX_new(TLS_server_method())), settings(std::move(settings)), listener(listener),
      workers(std::move(workers)), poller(epoll_create1(EPOLL_CLOEXEC)), wakeUp(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      maxClients(MaxClients())
{
    const std::string files = certificate.chain.string() + " with " + certificate.key.string();
    RequireOfGateway(poller >= 0 && wakeUp >= 0, "watch sockets");
    // The chain stops at the first failure, so a null context reaches no further call. The last
    // check fails if the key does not belong to the certificate.
    RequireOfGateway(context && SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) == 1 &&
                         SSL_CTX_use_certificate_chain_file(context.get(), certificate.chain.c_str()) == 1 &&
                         SSL_CTX_use_PrivateKey_file(context.get(), certificate.key.c_str(), SSL_FILETYPE_PEM) == 1 &&
                         SSL_CTX_check_private_key(context.get()) == 1,
                     ("use " + files).c_str());
    SSL_CTX_set_options(context.get(), SSL_OP_NO_RENEGOTIATION);
    // A write may return when only a part of the data has gone out, and a write that is tried
    // again may pass the same bytes from another address.
    SSL_CTX_set_mode(context.get(), SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    // A client that hangs up is noticed by the failed write, not by a signal that would end the program.
    std::signal(SIGPIPE, SIG_IGN);

    epoll_event listening{.events = EPOLLIN, .data = {.ptr = nullptr}};
    epoll_event waking{.events = EPOLLIN, .data = {.ptr = &wakeUp}};
    RequireOfGateway(epoll_ctl(poller, EPOLL_CTL_ADD, listener, &listening) == 0 &&
                         epoll_ctl(poller, EPOLL_CTL_ADD, wakeUp, &waking) == 0,
                     "watch sockets");
}

Gateway::~Gateway()
{
    // The exchanges go first, since they refer to the settings and their sockets are registered
    // with the poller.
    exchanges.clear();
    close(wakeUp);
    close(poller);
    close(listener);
}

void Gateway::Run()
{
    while (!isDraining || !exchanges.empty()) {
        if (isStopping && !isDraining)
            BeginToStop();

        epoll_event events[64];
        // An exchange that only gave others their turn can go on at once, so the poller is asked
        // without waiting. Otherwise the wait ends after 100 ms at the latest, so that deadlines
        // are checked even when no socket stirs.
        const int timeout = unfinished.empty() ? static_cast<int>(sweepInterval.count()) : 0;
        const int count = epoll_wait(poller, events, std::size(events), timeout);
        const Clock::time_point now = Clock::now();

        // The list is emptied before anything advances, because Advance fills it again for the
        // next round.
        std::vector<Exchange*> resumed = std::exchange(unfinished, {});
        // A wait that fails, for instance because a signal interrupts it, returns -1 and counts as
        // no events.
        for (const epoll_event& event : std::span(events, std::max(count, 0))) {
            if (event.data.ptr == nullptr) {
                Accept(now);
            } else if (event.data.ptr == &wakeUp) {
                // Reading sets the counter back to zero; until then every wait would report it
                // again.
                eventfd_t ignored = 0;
                eventfd_read(wakeUp, &ignored);
            } else {
                const Exchange::End& end = *static_cast<Exchange::End*>(event.data.ptr);
                // A socket that failed or hung up is reported again and again until it is closed.
                if (!end.isWorker && (event.events & (EPOLLERR | EPOLLHUP)))
                    end.exchange->stage = Exchange::Stage::Done;
                Advance(*end.exchange, now);
            }
        }
        for (Exchange* exchange : resumed)
            Advance(*exchange, now);
        DropLateAndClosed(now);
    }
}

void Gateway::Stop()
{
    // The flag comes before the wake-up, so that the loop finds it set when it wakes.
    isStopping = true;
    eventfd_write(wakeUp, 1);
}

void Gateway::BeginToStop()
{
    // What has not yet reached a worker has changed nothing, and its client will try again.
    isDraining = true;
    epoll_ctl(poller, EPOLL_CTL_DEL, listener, nullptr);
    for (Exchange& exchange : exchanges)
        if (exchange.stage != Exchange::Stage::Relay)
            Drop(exchange);
}

void Gateway::Accept(Clock::time_point now)
{
    sockaddr_storage peer{};
    socklen_t peerSize = sizeof peer;
    // One connection is taken for each event. The poller is level-triggered, so it reports the
    // listener again while more are queued.
    const int client = accept4(listener, reinterpret_cast<sockaddr*>(&peer), &peerSize, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (client < 0)
        return;
    const std::string address = AddressOf(peer);
    if (!Admit(address)) {
        close(client);
        return;
    }
    const int yes = 1;
    setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);

    Exchange& exchange = exchanges.emplace_back(context.get(), settings, workers.parent_path(), client, address, now);
    ++clientsByAddress[address];
    epoll_event watched{.events = EPOLLIN, .data = {.ptr = &exchange.clientEnd}};
    if (epoll_ctl(poller, EPOLL_CTL_ADD, client, &watched) != 0)
        exchange.stage = Exchange::Stage::Done;
    Advance(exchange, now);
}

bool Gateway::Admit(const std::string& address)
{
    // A dropped exchange stays in the list until the sweep, and isCounted keeps it from being
    // chosen a second time.
    const auto isIdleOf = [&](const std::string* of) {
        return [=](const Exchange& exchange) {
            return exchange.isCounted && exchange.IsIdle() && (!of || exchange.address == *of);
        };
    };
    // When an address that is no proxy has 100 connections and opens another, its oldest idle one
    // is dropped, which lowers the count to 99 at once, and Accept brings it back to 100. If none
    // of them is idle, the newcomer is refused.
    const auto DropOldest = [&](const std::string* of) {
        // New exchanges are added at the back, so the first match is the one that was accepted
        // longest ago.
        const auto oldest = std::ranges::find_if(exchanges, isIdleOf(of));
        if (oldest == exchanges.end())
            return false;
        Drop(*oldest);
        return true;
    };

    // A proxy speaks for many players, and bounds the connections of each itself.
    if (!settings.proxies.contains(address) && clientsByAddress[address] >= maxClientsPerAddress &&
        !DropOldest(&address))
        return false;
    return exchanges.size() < maxClients || DropOldest(nullptr);
}

void Gateway::Advance(Exchange& exchange, Clock::time_point now)
{
    if (exchange.Advance(workers, now))
        unfinished.push_back(&exchange);
    // An answer that ends while the service stops is the connection's last.
    if (exchange.stage == Exchange::Stage::Done || (isDraining && exchange.IsIdle()))
        Drop(exchange);
    else
        Watch(exchange);
}

void Gateway::Watch(Exchange& exchange)
{
    epoll_event client{.events = exchange.ClientEvents(), .data = {.ptr = &exchange.clientEnd}};
    epoll_ctl(poller, EPOLL_CTL_MOD, exchange.client, &client);
    if (exchange.worker < 0)
        return;
    epoll_event worker{.events = exchange.WorkerEvents(), .data = {.ptr = &exchange.workerEnd}};
    // Adding a socket that is already registered fails, and so does modifying one that is not, so
    // the flag has to tell the first time from the later ones.
    epoll_ctl(poller, exchange.isWorkerWatched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, exchange.worker, &worker);
    exchange.isWorkerWatched = true;
}

void Gateway::Drop(Exchange& exchange)
{
    // It is freed in the sweep, since an event of this very round may still name it.
    exchange.stage = Exchange::Stage::Done;
    // An exchange can be dropped more than once before the sweep, but must lower the count of its
    // address only once.
    if (std::exchange(exchange.isCounted, false) && --clientsByAddress[exchange.address] == 0)
        clientsByAddress.erase(exchange.address);
    ++dropped;
}

void Gateway::DropLateAndClosed(Clock::time_point now)
{
    // This walks through all exchanges, so it is done at most once in 100 ms, however often the
    // loop turns.
    if (now - lastSweep >= sweepInterval) {
        lastSweep = now;
        for (Exchange& exchange : exchanges)
            if (exchange.deadline < now)
                Drop(exchange);
    }
    if (std::exchange(dropped, 0) == 0)
        return;
    // The pointers must go before the exchanges they name, since their stage is read here.
    std::erase_if(unfinished, [](const Exchange* exchange) { return exchange->stage == Exchange::Stage::Done; });
    exchanges.remove_if([](const Exchange& exchange) { return exchange.stage == Exchange::Stage::Done; });
}

} // namespace ostrel::service

#include "service/Database.h"
#include "service/Options.h"
#include "service/Outbox.h"
#include "service/Routes.h"
#include "service/Scenarios.h"
#include "service/Secrets.h"
#include "service/Server.h"

#include <malloc.h>

#include <csignal>
#include <cstdlib>
#include <future>
#include <iostream>

namespace ostrel::service {
namespace {

/// Serves until the program is told to end, and finishes the requests under way. False if the socket failed.
bool ServeUntilSignalled(Server& server)
{
    // Blocked before the first thread starts, the signals reach nobody but `sigwait`.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&endings, ending);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    std::future<bool> serving = std::async(std::launch::async, [&] {
        const bool wasStopped = server.Serve();
        kill(getpid(), SIGTERM);
        return wasStopped;
    });
    std::cout << "listening on " << server.Address() << std::endl;

    int received = 0;
    sigwait(&endings, &received);
    // A server that has not begun to run misses the request to stop.
    while (!server.is_running() && serving.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
    }
    server.Stop();
    return serving.get();
}

int Run(const Options& options)
{
    // Each worker thread would keep the memory of the largest archives it has read for later, in an arena of its own;
    // blocks of this size and more are mapped alone, and go back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // The key, the database and the links in the outbox are for this user alone.
    umask(S_IRWXG | S_IRWXO);
    std::filesystem::create_directories(options.dataDir);
    secrets::Initialise();

    Database database(options.dataDir / "service.sqlite");
    const Outbox outbox(options.dataDir / "outbox");
    Server server(Certificate::In(options.dataDir), options.host, options.port, options.connections);
    Accounts accounts(database, outbox, server.Address() + "/account", options.needsConfirmation);
    Scenarios scenarios(database);
    AddAccountRoutes(server, accounts);
    AddScenarioRoutes(server, accounts, scenarios, server.Address());
    return ServeUntilSignalled(server) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace ostrel::service

int main(int argc, char** argv)
{
    using namespace ostrel::service;

    const Outcome<Options> options = Options::Read(std::span(argv, argc).subspan(1));
    if (!options) {
        std::cerr << "scenario-service: " << options.Why().text << "\nTry scenario-service --help.\n";
        return 2;
    }
    if (options->wantsHelp) {
        std::cout << Options::usage;
        return EXIT_SUCCESS;
    }

    // Without TZ, the C library reads the zone's file again and replaces its saved copy of the setting at every
    // mktime(), which libzip calls for each entry of an archive on every worker, behind a lock the thread sanitizer
    // cannot see. Naming the file it would read is the same zone, read once.
    setenv("TZ", ":/etc/localtime", 0);
    try {
        return Run(*options);
    } catch (const std::exception& fault) {
        std::cerr << "scenario-service: " << fault.what() << '\n';
        return EXIT_FAILURE;
    }
}

#include "platform/http/Http.h"

#include "platform/http/HttpLibrary.h"
#include "platform/system/Application.h"
#include "platform/system/HandOver.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QUrl>

#include <map>

namespace ostrel::Http {
namespace {

using namespace std::chrono_literals;

constexpr int maxRedirects = 5;

std::chrono::milliseconds stallTimeout = 30s;
// A server that sends a byte now and then never stalls, and a user waits for it.
std::chrono::milliseconds deadline = 60s;
std::optional<QString> chosenCaFile;

/// By their file of certificates.
std::map<QString, std::shared_ptr<HttpNetwork>> networks;

/// A network, or why there is none.
struct Opened
{
    std::shared_ptr<HttpNetwork> network;
    QString failure;
};

/// Loading the library and reading the system's certificates take long enough to be seen, so a worker does both.
void OpenOnWorker(const QString& caFile, const std::function<void(Opened)>& done)
{
    HandOver::Start(*QThreadPool::globalInstance(), [caFile, done, application = QCoreApplication::instance()] {
        Opened opened;
        if (const HttpLibrary* library = HttpLibrary::Load(&opened.failure)) {
            opened.network = library->Trust(caFile);
            if (!opened.network)
                opened.failure = "Cannot read the file of trusted certificates";
        }
        HandOver::Post(*application, [done, opened = std::move(opened)] { done(opened); });
    });
}

/// The network to send on, which lives as long as the application; or null, with the reason.
RoutineOf<std::pair<HttpNetwork*, QString>> OpenNetwork()
{
    const QString caFile = chosenCaFile.value_or(Application::Setting("CA_FILE"));
    if (!networks.contains(caFile)) {
        const Opened opened = co_await Reply<Opened>([&](const auto& done) { OpenOnWorker(caFile, done); });
        if (!opened.network)
            co_return {nullptr, opened.failure};
        // Connections must be closed before Qt unloads TLS, which it does before the application deletes its children.
        if (networks.empty())
            qAddPostRoutine([] { networks.clear(); });
        networks.emplace(caFile, opened.network);
    }
    co_return {networks.at(caFile).get(), QString()};
}

HttpReply NotSent(const HttpRequest& request, const QString& reason)
{
    return {.request = request, .transportFailure = reason, .breakdown = HttpBreakdown::Other};
}

} // namespace

RoutineOf<HttpReply> Send(HttpRequest request)
{
    if (QUrl(request.url).scheme() != "https")
        co_return NotSent(request, "Refused an address that is not HTTPS");

    const auto [network, failure] = co_await OpenNetwork();
    if (!network)
        co_return NotSent(request, failure);

    const std::unique_ptr<HttpTransfer> transfer =
        network->Start(request, {.stallTimeout = stallTimeout, .deadline = deadline, .maxRedirects = maxRedirects});
    co_return co_await Reply<HttpReply>([&](const auto& done) { transfer->WhenEnded(done); });
}

void SetCaFile(const QString& pemPath)
{
    chosenCaFile = pemPath;
}

void SetStallTimeout(std::chrono::milliseconds timeout)
{
    stallTimeout = timeout;
}

void SetDeadline(std::chrono::milliseconds longest)
{
    deadline = longest;
}

} // namespace ostrel::Http

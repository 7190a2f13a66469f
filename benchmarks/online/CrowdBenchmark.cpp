/*
 * Lets 50 client processes publish, update and download scenarios at the same time and checks that
 * nothing is lost, changed or doubled. The parent starts the service and this same executable 50
 * times, with a variable in the environment that turns a child into a client. Children report when
 * they have tried to sign in, start together when their input is closed, and finally write how
 * many round trips were sound.
 */
#include "foundation/io/FileStreamStrategy.h"
#include "online/OstrelUGC.h"
#include "online/PublishItem.h"
#include "online/ServiceAddresses.h"
#include "support/Figures.h"
#include "support/online/Await.h"
#include "support/online/RunningService.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <iostream>

namespace ostrel::server {
namespace {

constexpr int clientCount = 50;
constexpr int rounds = 3;
constexpr qsizetype imageBytes = 1 << 20;
constexpr const char* clientVariable = "CROWD_CLIENT";

// Random bytes cannot be compressed, and they differ in each round, so an older version coming
// back would be noticed.
QByteArray Noise()
{
    QByteArray bytes(imageBytes, Qt::Uninitialized);
    std::ranges::generate(bytes, QRandomGenerator::securelySeeded());
    return bytes;
}

/// Publishes a new version of the folder and fetches it back. True if it returns unchanged.
bool RoundTrip(OstrelUGC& ugc, const QString& folder)
{
    const QByteArray image = Noise();
    if (FileStreamStrategy("image.png", folder).Write(image).HasError())
        return false;

    const auto published =
        Await<ErrorOr<ScenarioServerMeta>>([&](auto done) { ugc.PublishOrUpdateScenario(folder, {}, {}, done); });
    const qint64 id = published.GetValue().uniqId;
    // Saving the id with the folder makes the next round update the same scenario instead of
    // publishing another, so three rounds should still leave one scenario for each client.
    const PublishItem record({}, QString::number(id), true, PublishItem::Visibility::Public, 0);
    if (published.HasError() || PublishItem::SaveLocalItem(folder, record).HasError())
        return false;

    const auto downloaded =
        AwaitRoutine<ErrorOr<ScenarioDownloadRequestMeta>>([&](auto done) { return ugc.DownloadScenario(id, done); });
    return downloaded.HasValue() && FileStreamStrategy("image.png", OstrelUGC::GetScenarioRoot(id)).ReadAll() == image;
}

/// One client of the crowd. It signs in, waits for the others, and tells how many of its round trips were sound.
void PlayClient(const QString& name)
{
    OstrelUser user(ServiceAddresses::Account());
    OstrelUGC ugc(ServiceAddresses::Scenarios(), &user);
    const QString email = name + "@example.org";
    // The results of both calls are dropped; trouble with signing in can only show later, in the
    // count of sound round trips.
    std::ignore = Await<Error>([&](auto done) { user.Register(email, name, "crowded house", done); });
    std::ignore = Await<NetworkError>([&](auto done) { user.Login(email, "crowded house", done); });
    // The flush of std::endl matters, as the parent waits for this line before it releases anyone.
    std::cout << "ready" << std::endl;
    std::cin.get();

    int sound = 0;
    for (int round = 0; round < rounds; ++round)
        sound += RoundTrip(ugc, OstrelUGC::GetScenarioRoot() + "/draft");
    std::cout << sound << std::endl;
}

QByteArray NextLine(QProcess& client)
{
    // No time limit; if the child ends without a line, the loop stops and the result may be empty,
    // which toInt turns into 0 sound round trips.
    while (!client.canReadLine() && client.waitForReadyRead(-1)) {
    }
    return client.readLine().trimmed();
}

// Asks for up to 100 results, twice the 50 expected, so that doubled scenarios are seen and not
// cut off.
qsizetype CountPublished()
{
    const OstrelUGC ugc(ServiceAddresses::Scenarios(), nullptr);
    const auto listed = AwaitRoutine<ErrorOr<std::vector<ScenarioServerMeta>>>(
        [&](auto done) { return ugc.QueryFilteredScenarios({.resultsPerPage = 2 * clientCount}, done); });
    return std::ssize(listed.GetValue());
}

// Each client is a process, as in life: within one, Qt would queue them behind six connections.
FIGURES(Crowd)
{
    // Comes first so that a child never starts a service or clients of its own.
    if (qEnvironmentVariableIsSet(clientVariable))
        return PlayClient(qEnvironmentVariable(clientVariable));

    const RunningService service(RunningService::Confirmation::None);
    std::array<QProcess, clientCount> clients;
    for (int index = 0; QProcess & client : clients) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(clientVariable, Format("client{0}", index++));
        client.setProcessEnvironment(environment);
        client.start(QCoreApplication::applicationFilePath(), {"--benchmark_filter=^Crowd/"});
    }
    for (QProcess& client : clients)
        NextLine(client);

    // Started once all clients are ready, so launching them and signing in are not timed.
    QElapsedTimer timer;
    timer.start();
    for (QProcess& client : clients)
        client.closeWriteChannel();
    int sound = 0;
    for (QProcess& client : clients)
        sound += NextLine(client).toInt();
    // Taken when the last count has arrived, before waiting for the processes to exit.
    const double seconds = timer.elapsed() / 1000.0;
    for (QProcess& client : clients)
        client.waitForFinished();

    figures::AtMost("50 clients at once: round trips failed or changed", clientCount * rounds - sound, 0, "");
    // The absolute value catches both directions: 48 and 52 scenarios each give 2.
    figures::AtMost("50 clients at once: scenarios lost or doubled", std::abs(clientCount - CountPublished()), 0, "");
    figures::AtMost("50 clients at once: 150 round trips of 1 MB", seconds, 30, "s");
}

} // namespace
} // namespace ostrel::server

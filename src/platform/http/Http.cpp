#include "platform/http/Http.h"

#include "platform/system/Application.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSslConfiguration>
#include <QThreadPool>
#include <QTimer>

#include <map>

namespace ostrel::Http {
namespace {

using namespace std::chrono_literals;

// A server that sends a byte now and then never stalls.
constexpr auto longestTransfer = 15min;
constexpr int maxRedirects = 5;

std::chrono::milliseconds stallTimeout = 30s;
std::optional<QString> chosenCaFile;

/// None if the file holds no certificate.
using Trust = std::optional<QSslConfiguration>;

Trust LoadTrust(const QString& caFile)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    if (caFile.isEmpty())
        return configuration;

    QFile file(caFile);
    const auto added = file.open(QFile::ReadOnly) ? QSslCertificate::fromDevice(&file) : QList<QSslCertificate>();
    if (added.isEmpty())
        return std::nullopt;
    // Naming any certificate ends the looking up of the system's on demand, so they are all named.
    configuration.setCaCertificates(QSslConfiguration::systemCaCertificates() + added);
    return configuration;
}

/// The connections that were made under one trust.
struct Network
{
    QSslConfiguration trust;
    QNetworkAccessManager manager;
};

/// By their file of certificates.
std::map<QString, Network> networks;

/// Reading the system's certificates takes long enough to be seen, so a worker does it.
void LoadTrustOnWorker(const QString& caFile, const std::function<void(Trust)>& done)
{
    QThreadPool::globalInstance()->start([caFile, done, application = QCoreApplication::instance()] {
        QMetaObject::invokeMethod(application, [done, trust = LoadTrust(caFile)] { done(trust); });
    });
}

/// Null if the file of certificates cannot be read.
RoutineOf<Network*> OpenNetwork()
{
    const QString caFile = chosenCaFile.value_or(Application::Setting("CA_FILE"));
    if (!networks.contains(caFile)) {
        const Trust trust = co_await Reply<Trust>([&](const auto& done) { LoadTrustOnWorker(caFile, done); });
        if (!trust)
            co_return nullptr;
        // Connections must be closed before Qt unloads TLS, which it does before the application deletes its children.
        if (networks.empty())
            qAddPostRoutine([] { networks.clear(); });
        networks[caFile].trust = *trust;
    }
    co_return &networks.at(caFile);
}

QNetworkReply* Start(Network& network, const HttpRequest& request)
{
    QNetworkRequest wire{QUrl(request.url)};
    wire.setSslConfiguration(network.trust);
    wire.setTransferTimeout(static_cast<int>(stallTimeout.count()));
    wire.setMaximumRedirectsAllowed(maxRedirects);
    wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    wire.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    wire.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (const auto& [name, value] : request.headers.asKeyValueRange())
        wire.setRawHeader(name, value);

    if (request.method == "POST")
        return network.manager.post(wire, request.body);
    return request.method == "DELETE" ? network.manager.deleteResource(wire) : network.manager.get(wire);
}

/// A request under way. Destroying it aborts the request.
class Transfer
{
public:
    Transfer(Network& network, const HttpRequest& request) : request(request), reply(Start(network, request))
    {
        QObject::connect(reply, &QNetworkReply::readyRead, &context, [this] { Receive(); });
        QTimer::singleShot(longestTransfer, reply, &QNetworkReply::abort);
    }

    ~Transfer()
    {
        if (!reply)
            return;
        reply->disconnect(&context);
        reply->abort();
        reply->deleteLater();
    }

    /// The call is queued, so that whoever waits does not go on from inside Qt's own signal.
    void WhenEnded(const std::function<void(HttpReply)>& done)
    {
        QObject::connect(
            reply, &QNetworkReply::finished, &context, [this, done] { done(Result()); }, Qt::QueuedConnection);
    }

private:
    bool IsTooLarge() const { return body.size() > request.maxReplyBytes; }

    void Receive()
    {
        // In pieces, since a compressed reply can unfold to any size.
        constexpr qint64 pieceBytes = 256 << 10;
        while (reply->isOpen() && !IsTooLarge()) {
            const QByteArray piece = reply->read(pieceBytes);
            if (piece.isEmpty())
                return;
            body += piece;
        }
        reply->abort();
    }

    std::optional<QString> TransportFailure(qint64 status) const
    {
        if (IsTooLarge())
            return "The reply is too large";
        switch (reply->error()) {
        case QNetworkReply::NoError: return std::nullopt;
        case QNetworkReply::OperationCanceledError: return "Request timeout";
        case QNetworkReply::InsecureRedirectError: return "Refused a redirect to an address that is not HTTPS";
        default: break;
        }
        // Qt counts an error status as an error too, and quotes the address in its text.
        const bool isOfConnection = reply->error() < QNetworkReply::ProxyConnectionRefusedError;
        if (status >= 400 && !isOfConnection)
            return std::nullopt;
        return reply->errorString().remove(reply->url().toString());
    }

    HttpReply Result()
    {
        Receive();
        HttpReply result{.request = request};
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toLongLong();
        result.reasonPhrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        result.transportFailure = TransportFailure(result.status);
        if (!result.transportFailure)
            result.body = body;
        return result;
    }

    HttpRequest request;
    QPointer<QNetworkReply> reply;
    QByteArray body;
    QObject context;
};

HttpReply NotSent(const HttpRequest& request, const QString& reason)
{
    return {.request = request, .transportFailure = reason};
}

} // namespace

RoutineOf<HttpReply> Send(HttpRequest request)
{
    if (QUrl(request.url).scheme() != "https")
        co_return NotSent(request, "Refused an address that is not HTTPS");

    Network* network = co_await OpenNetwork();
    if (!network)
        co_return NotSent(request, "Cannot read the file of trusted certificates");

    Transfer transfer(*network, request);
    co_return co_await Reply<HttpReply>([&](const auto& done) { transfer.WhenEnded(done); });
}

void SetCaFile(const QString& pemPath)
{
    chosenCaFile = pemPath;
}

void SetStallTimeout(std::chrono::milliseconds timeout)
{
    stallTimeout = timeout;
}

} // namespace ostrel::Http

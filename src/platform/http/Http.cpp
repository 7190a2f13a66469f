#include "platform/http/Http.h"

#include "platform/system/Application.h"
#include "platform/system/HandOver.h"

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

constexpr int maxRedirects = 5;

std::chrono::milliseconds stallTimeout = 30s;
// A server that sends a byte now and then never stalls, and a user waits for it.
std::chrono::milliseconds deadline = 60s;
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
    HandOver::Start(*QThreadPool::globalInstance(), [caFile, done, application = QCoreApplication::instance()] {
        HandOver::Post(*application, [done, trust = LoadTrust(caFile)] { done(trust); });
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

/// A body that is sent once. When a connection closes before the reply begins, Qt sends the request again on a new one,
/// unless it cannot rewind the body: a request that creates or uploads something must not happen twice. A reply of 307
/// or 308 lets it rewind once, since it asks for the same request to be made again.
class OnceOnly : public QIODevice
{
public:
    explicit OnceOnly(QByteArray bytes) : bytes(std::move(bytes)) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }

    void AllowRewind() { mayRewind = true; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return bytes.size() - position + QIODevice::bytesAvailable(); }
    bool reset() override
    {
        if (!std::exchange(mayRewind, false))
            return false;
        position = 0;
        return true;
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, bytes.size() - position);
        std::memcpy(data, bytes.constData() + position, count);
        position += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes;
    qint64 position = 0;
    bool mayRewind = false;
};

/// `body` is the request's body, if it has one.
QNetworkReply* Start(Network& network, const HttpRequest& request, OnceOnly* body)
{
    QNetworkRequest wire{QUrl(request.url)};
    wire.setSslConfiguration(network.trust);
    wire.setTransferTimeout(static_cast<int>(stallTimeout.count()));
    wire.setMaximumRedirectsAllowed(maxRedirects);
    wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    wire.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    wire.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (const auto& [name, value] : request.headers.asKeyValueRange())
        wire.setRawHeader(name, value);

    if (!body)
        return request.method == "DELETE" ? network.manager.deleteResource(wire) : network.manager.get(wire);
    wire.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
    wire.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    QNetworkReply* reply = network.manager.post(wire, body);
    body->setParent(reply);
    return reply;
}

/// A request under way. Destroying it aborts the request.
class Transfer
{
public:
    Transfer(Network& network, const HttpRequest& request)
        : request(request), body(request.method == "POST" ? new OnceOnly(request.body) : nullptr),
          reply(Start(network, request, body))
    {
        QObject::connect(reply, &QNetworkReply::readyRead, &context, [this] { Receive(); });
        QObject::connect(reply, &QNetworkReply::redirected, &context, [this](const QUrl& target) { Judge(target); });
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &context, [this] { NoteStatus(); });
        QTimer::singleShot(deadline, &context, [this] { BreakOff(HttpBreakdown::NoAnswerInTime, "Request timeout"); });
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
    bool IsTooLarge() const { return received.size() > request.maxReplyBytes; }

    /// The request may carry a password or a session, which is meant for the host that was asked and no other.
    void Judge(const QUrl& target)
    {
        const QUrl asked(request.url);
        if (target.scheme() != "https")
            return BreakOff(HttpBreakdown::Other, "Refused a redirect to an address that is not HTTPS");
        if (target.host() != asked.host() || target.port(443) != asked.port(443))
            return BreakOff(HttpBreakdown::Other, "Refused a redirect to another host");
        emit reply->redirectAllowed();
    }

    void NoteStatus()
    {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (body && (status == 307 || status == 308))
            body->AllowRewind();
    }

    void BreakOff(HttpBreakdown why, const QString& text)
    {
        if (!breakOff)
            breakOff = {why, text};
        reply->abort();
    }

    void Receive()
    {
        // In pieces, since a compressed reply can unfold to any size.
        constexpr qint64 pieceBytes = 256 << 10;
        while (reply->isOpen() && !IsTooLarge()) {
            const QByteArray piece = reply->read(pieceBytes);
            if (piece.isEmpty())
                return;
            received += piece;
        }
        if (IsTooLarge())
            BreakOff(HttpBreakdown::TooLarge, "The reply is too large");
        else
            reply->abort();
    }

    std::optional<std::pair<HttpBreakdown, QString>> TransportFailure(qint64 status) const
    {
        if (breakOff)
            return breakOff;
        switch (reply->error()) {
        case QNetworkReply::NoError: return std::nullopt;
        case QNetworkReply::OperationCanceledError:
        case QNetworkReply::TimeoutError: return {{HttpBreakdown::NoAnswerInTime, "Request timeout"}};
        default: break;
        }
        // Qt counts an error status as an error too, and quotes the address in its text.
        const bool isOfConnection = reply->error() < QNetworkReply::ProxyConnectionRefusedError;
        if (status >= 400 && !isOfConnection)
            return std::nullopt;
        // Qt fails to send the body again when the connection closed before any reply.
        if (reply->error() == QNetworkReply::RemoteHostClosedError ||
            reply->error() == QNetworkReply::ContentReSendError)
            return {{HttpBreakdown::ConnectionClosed, "Connection closed"}};
        return {{HttpBreakdown::Other, reply->errorString().remove(reply->url().toString())}};
    }

    HttpReply Result()
    {
        Receive();
        HttpReply result{.request = request};
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toLongLong();
        result.reasonPhrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        if (const auto failure = TransportFailure(result.status)) {
            result.breakdown = failure->first;
            result.transportFailure = failure->second;
        } else {
            result.body = received;
        }
        return result;
    }

    HttpRequest request;
    /// Owned by the reply.
    QPointer<OnceOnly> body;
    QPointer<QNetworkReply> reply;
    QByteArray received;
    /// Why this side ended the request, if it did.
    std::optional<std::pair<HttpBreakdown, QString>> breakOff;
    QObject context;
};

HttpReply NotSent(const HttpRequest& request, const QString& reason)
{
    return {.request = request, .transportFailure = reason, .breakdown = HttpBreakdown::Other};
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

void SetDeadline(std::chrono::milliseconds longest)
{
    deadline = longest;
}

} // namespace ostrel::Http

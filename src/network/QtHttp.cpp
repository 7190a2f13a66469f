#include "platform/http/HttpLibrary.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <optional>

namespace ostrel {
namespace {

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
QNetworkReply* Begin(QNetworkAccessManager& manager, const QSslConfiguration& trust, const HttpRequest& request,
                     const HttpLimits& limits, OnceOnly* body)
{
    QNetworkRequest wire{QUrl(request.url)};
    wire.setSslConfiguration(trust);
    wire.setTransferTimeout(static_cast<int>(limits.stallTimeout.count()));
    wire.setMaximumRedirectsAllowed(limits.maxRedirects);
    wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    wire.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    wire.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (const auto& [name, value] : request.headers.asKeyValueRange())
        wire.setRawHeader(name, value);

    if (!body)
        return request.method == "DELETE" ? manager.deleteResource(wire) : manager.get(wire);
    wire.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
    wire.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    QNetworkReply* reply = manager.post(wire, body);
    body->setParent(reply);
    return reply;
}

class Transfer : public HttpTransfer
{
public:
    Transfer(QNetworkAccessManager& manager, const QSslConfiguration& trust, const HttpRequest& request,
             const HttpLimits& limits)
        : request(request), body(request.method == "POST" ? new OnceOnly(request.body) : nullptr),
          reply(Begin(manager, trust, request, limits, body))
    {
        QObject::connect(reply, &QNetworkReply::readyRead, &context, [this] { Receive(); });
        QObject::connect(reply, &QNetworkReply::redirected, &context, [this](const QUrl& target) { Judge(target); });
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &context, [this] { NoteStatus(); });
        QTimer::singleShot(limits.deadline, &context,
                           [this] { BreakOff(HttpBreakdown::NoAnswerInTime, "Request timeout"); });
    }

    ~Transfer() override
    {
        if (!reply)
            return;
        reply->disconnect(&context);
        reply->abort();
        reply->deleteLater();
    }
    Q_DISABLE_COPY_MOVE(Transfer)

    void WhenEnded(const std::function<void(HttpReply)>& done) override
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

class Network : public HttpNetwork
{
public:
    explicit Network(const QSslConfiguration& trust) : trust(trust) {}

    std::unique_ptr<HttpTransfer> Start(const HttpRequest& request, const HttpLimits& limits) override
    {
        // Made on the main thread, which its connections belong to.
        if (!manager)
            manager = std::make_unique<QNetworkAccessManager>();
        return std::make_unique<Transfer>(*manager, trust, request, limits);
    }

private:
    QSslConfiguration trust;
    std::unique_ptr<QNetworkAccessManager> manager;
};

class QtHttp : public HttpLibrary
{
public:
    std::unique_ptr<HttpNetwork> Trust(const QString& caFile) const override
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        if (caFile.isEmpty())
            return std::make_unique<Network>(configuration);

        QFile file(caFile);
        const auto added = file.open(QFile::ReadOnly) ? QSslCertificate::fromDevice(&file) : QList<QSslCertificate>();
        if (added.isEmpty())
            return nullptr;
        // Naming any certificate ends the looking up of the system's on demand, so they are all named.
        configuration.setCaCertificates(QSslConfiguration::systemCaCertificates() + added);
        return std::make_unique<Network>(configuration);
    }
};

} // namespace
} // namespace ostrel

const ostrel::HttpLibrary* OstrelHttpLibrary()
{
    static const ostrel::QtHttp library;
    return &library;
}

/*
 * Plays a scripted HTTP server over TLS, with a certificate made afresh for each instance. Answer,
 * Redirect, Stall and the like only append to the script; Receive takes one reply from its front
 * whenever a request is complete. Accept and Receive run as signal handlers, so a test must let
 * the event loop turn for anything to be answered. Each connection serves one request, which is
 * recorded before its reply is chosen.
 */
#include "support/online/ScriptedServer.h"

#include "support/Files.h"

#include <QProcess>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>

namespace ostrel {
namespace {

QSslConfiguration MakeIdentity(const QString& certificate, const QString& key)
{
    QProcess openssl;
    openssl.start("openssl",
                  QProcess::splitCommand(u"req -x509 -nodes -newkey ec -pkeyopt ec_paramgen_curve:P-256 "
                                         "-subj /CN=scripted -addext subjectAltName=IP:127.0.0.1,DNS:localhost")
                      << "-out" << certificate << "-keyout" << key);
    if (!openssl.waitForFinished() || openssl.exitCode() != 0)
        qFatal("Could not make a certificate.");

    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setLocalCertificate(QSslCertificate(ReadFile(certificate)));
    identity.setPrivateKey(QSslKey(ReadFile(key), QSsl::Ec));
    // This is the server's side: it asks clients for no certificate.
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);
    return identity;
}

// The length is given apart from the body, so a reply can promise more than it sends. Extra
// headers must bring their own line ends.
QByteArray Head(int status, qsizetype length, const QByteArray& moreHeaders = {})
{
    return "HTTP/1.1 " + QByteArray::number(status) + " Scripted\r\nConnection: close\r\n" + moreHeaders +
           "Content-Length: " + QByteArray::number(length) + "\r\n\r\n";
}

/// None until the whole request is there.
std::optional<ScriptedServer::Request> Parse(const QByteArray& bytes)
{
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;

    QByteArrayList lines = bytes.first(headEnd).split('\n');
    // Sections 0 and 1 are the method and the target; the HTTP version is dropped. Taking the
    // first line out leaves only headers for the loop.
    ScriptedServer::Request request{.line = QString(lines.takeFirst()).section(' ', 0, 1),
                                    .body = bytes.mid(headEnd + 4)};
    for (const QByteArray& line : lines)
        request.headers[line.first(line.indexOf(':')).toLower()] = line.mid(line.indexOf(':') + 1).trimmed();
    // A missing header counts as 0, so a GET is complete with its head. With a length of 10 and
    // only 4 bytes there, the request has to wait.
    if (request.body.size() < request.headers.value("content-length").toLongLong())
        return std::nullopt;
    return request;
}

} // namespace

ScriptedServer::ScriptedServer()
{
    server.setSslConfiguration(MakeIdentity(folder.filePath("certificate.pem"), folder.filePath("key.pem")));
    // No port is given, so the system picks one, and the url can be built only afterwards.
    if (!server.listen(QHostAddress::LocalHost))
        qFatal("Could not listen on loopback.");
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [this] { Accept(); });

    url = "https://127.0.0.1:" + QString::number(server.serverPort());
    qputenv("SCENARIO_CREATOR_ACCOUNT_URL", AccountUrl().toUtf8());
    qputenv("SCENARIO_CREATOR_SCENARIO_URL", url.toUtf8());
    qputenv("SCENARIO_CREATOR_CA_FILE", folder.filePath("certificate.pem").toUtf8());
}

QStringList ScriptedServer::RequestLines() const
{
    QStringList lines;
    for (const Request& request : requests)
        lines << request.line;
    return lines;
}

void ScriptedServer::Answer(const QByteArray& body, int status)
{
    script.push_back({.bytes = Head(status, body.size()) + body});
}

void ScriptedServer::AnswerHalfOf(const QByteArray& body)
{
    // A body of 9 bytes is announced as 9 and cut to 4.
    script.push_back({.bytes = Head(200, body.size()) + body.first(body.size() / 2)});
}

void ScriptedServer::Redirect(const QString& location, int status)
{
    script.push_back({.bytes = Head(status, 0, "Location: " + location.toUtf8() + "\r\n")});
}

void ScriptedServer::Stall()
{
    script.push_back({.kind = Reply::Kind::Stall});
}

void ScriptedServer::HangUp()
{
    script.push_back({.kind = Reply::Kind::HangUp});
}

void ScriptedServer::Trickle(const QByteArray& body)
{
    script.push_back({.kind = Reply::Kind::Trickle, .bytes = Head(200, body.size()) + body});
}

void ScriptedServer::BecomeUntrusted()
{
    qunsetenv("SCENARIO_CREATOR_CA_FILE");
}

void ScriptedServer::Accept()
{
    while (QTcpSocket* socket = server.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, &server, [this, socket] { Receive(*socket); });
        // Bytes that came before the connection to readyRead was made may raise no further signal,
        // so they are looked at once by hand.
        Receive(*socket);
    }
}

void ScriptedServer::Receive(QTcpSocket& socket)
{
    // Peeking leaves the bytes in the socket, so an incomplete request is parsed again from its
    // start when more arrives.
    const std::optional<Request> request = Parse(socket.peek(socket.bytesAvailable()));
    if (!request)
        return;
    socket.readAll();
    requests << *request;

    // The fallback goes through the script too, so there is a front to take below.
    if (script.empty())
        Answer({}, 404);
    const Reply reply = std::move(script.front());
    script.pop_front();
    switch (reply.kind) {
    // The socket stays open, and the client is left waiting.
    case Reply::Kind::Stall: return;
    case Reply::Kind::HangUp: return socket.disconnectFromHost();
    // disconnectFromHost closes only after the written bytes have gone out.
    case Reply::Kind::Whole: socket.write(reply.bytes); return socket.disconnectFromHost();
    case Reply::Kind::Trickle: break;
    }

    constexpr auto interval = std::chrono::milliseconds(20);
    // As a child of the socket, the timer cannot outlive it.
    auto* drip = new QTimer(&socket);
    // The lambda keeps its own copy of the bytes, since the reply ends with this call. At 20 ms a
    // byte, 100 bytes take about two seconds. The head is never empty, so there is a first byte to
    // send.
    QObject::connect(drip, &QTimer::timeout, &socket, [&socket, drip, rest = reply.bytes]() mutable {
        socket.write(rest.first(1));
        rest.remove(0, 1);
        if (rest.isEmpty()) {
            drip->stop();
            socket.disconnectFromHost();
        }
    });
    drip->start(interval);
}

} // namespace ostrel

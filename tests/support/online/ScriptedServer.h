#pragma once

#include <QMap>
#include <QSslServer>
#include <QTemporaryDir>

#include <deque>

namespace ostrel {

/// A TLS server on loopback that answers each request with the next reply of its script, and with 404 after the last.
/// It runs in the test's own event loop. Like `RunningService` it puts its addresses and certificate into the settings.
class ScriptedServer
{
public:
    struct Request
    {
        /// Such as "GET /scenarios?count=25".
        QString line;
        /// By names in lower case.
        QMap<QByteArray, QByteArray> headers;
        QByteArray body;
    };

    ScriptedServer();

    const QString& Url() const { return url; }
    QString AccountUrl() const { return url + "/account"; }
    const QList<Request>& Requests() const { return requests; }
    QStringList RequestLines() const;

    void Answer(const QByteArray& body, int status = 200);
    /// Promises the whole body, sends half of it and hangs up.
    void AnswerHalfOf(const QByteArray& body);
    void Redirect(const QString& location, int status = 302);
    /// Takes the request and says nothing. `Http::SetStallTimeout` shortens the wait.
    void Stall();
    /// Takes the request and closes the connection without a word.
    void HangUp();
    /// Sends the reply one byte at a time, a byte every few milliseconds, so that it never stalls.
    void Trickle(const QByteArray& body);

    /// From now on a connection is refused.
    void RefuseConnections() { server.close(); }
    /// From now on the client does not know this server's certificate.
    static void BecomeUntrusted();

private:
    void Accept();
    void Receive(QTcpSocket& socket);

    QTemporaryDir folder;
    QSslServer server;
    QString url;
    struct Reply
    {
        enum class Kind { Whole, Stall, HangUp, Trickle };

        Kind kind = Kind::Whole;
        QByteArray bytes;
    };

    std::deque<Reply> script;
    QList<Request> requests;
};

} // namespace ostrel

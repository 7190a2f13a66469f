/*
 * Holds a service for the length of a test and exchanges requests with it, waiting for each reply.
 * Get and Post put the service's address before a path and pass through Send; LogIn and SignIn
 * build on Post, and JsonOf opens the replies for the other helpers. Encrypted bypasses all this
 * with a bare TLS socket.
 */
#pragma once

#include "platform/http/Http.h"
#include "support/online/Archives.h"
#include "support/online/Await.h"
#include "support/online/RunningService.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslSocket>
#include <QUrl>

#include <memory>

namespace ostrel {

/// Talks to the real service in bare HTTP, without the editor's clients.
struct ServiceTest : testing::Test
{
    static constexpr const char* email = "first@example.org";
    static constexpr const char* password = "correct horse";

    /// `options` are further options of the service's command line.
    explicit ServiceTest(const QStringList& options = {}) : service(RunningService::Confirmation::Required, options) {}

    static HttpReply Send(const HttpRequest& request) { return Await(Http::Send(request)); }
    // A body that is not a JSON object gives an empty one, so ErrorOf then returns an empty text
    // and IsOk false.
    static QJsonObject JsonOf(const HttpReply& reply) { return QJsonDocument::fromJson(reply.body).object(); }
    static QString ErrorOf(const HttpReply& reply) { return JsonOf(reply).value("error").toString(); }
    static bool IsOk(const HttpReply& reply) { return JsonOf(reply).value("ok").toBool(); }

    HttpReply Get(const QString& path) const { return Send(HttpRequest::Get(service.Url() + path)); }
    HttpReply Post(const QString& path, HttpRequest::Form form = {}) const
    {
        return Send(HttpRequest::PostForm(service.Url() + path, form));
    }
    HttpReply LogIn(const QString& address, const QString& secret) const
    {
        return Post("/account/login", {{"email", address}, {"password", secret}});
    }
    /// The session of a new account.
    QString SignIn(const QString& address = email) const
    {
        service.AddAccount(address, address.section('@', 0, 0), password);
        return JsonOf(LogIn(address, password)).value("sid").toString();
    }

    /// Through the handshake. Every address of 127.0.0.0/8 is this machine's.
    std::unique_ptr<QSslSocket> Encrypted(const char* from = "127.0.0.1") const
    {
        auto socket = std::make_unique<QSslSocket>();
        // The certificate is not checked, so the handshake does not depend on who signed it.
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        EXPECT_TRUE(socket->bind(QHostAddress(from)));
        socket->connectToHostEncrypted("127.0.0.1", QUrl(service.Url()).port());
        EXPECT_TRUE(socket->waitForEncrypted());
        return socket;
    }

    RunningService service;
};

} // namespace ostrel

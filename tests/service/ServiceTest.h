#pragma once

#include "platform/http/Http.h"
#include "support/online/Archives.h"
#include "support/online/Await.h"
#include "support/online/RunningService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ostrel {

/// Talks to the real service in bare HTTP, without the editor's clients.
struct ServiceTest : testing::Test
{
    static constexpr const char* email = "first@example.org";
    static constexpr const char* password = "correct horse";

    /// `options` are further options of the service's command line.
    explicit ServiceTest(const QStringList& options = {}) : service(RunningService::Confirmation::Required, options) {}

    static HttpReply Send(const HttpRequest& request) { return Await(Http::Send(request)); }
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

    RunningService service;
};

} // namespace ostrel

/*
 * Gives the online tests a way to call the account and scenario clients directly, without the
 * editor. Operations that report through a callback are wrapped so that they block and return
 * their result: a test queues a reply on the ScriptedServer, calls the wrapper and checks what
 * comes back. User settings live in memory in a shared service object, not in the client, so a
 * session is restored by writing there first.
 */
#pragma once

#include "foundation/services/FoundationServices.h"
#include "online/OstrelUGC.h"
#include "online/PublishItem.h"
#include "online/ServiceAddresses.h"
#include "platform/system/Application.h"
#include "support/ConsoleCapture.h"
#include "support/online/Archives.h"
#include "support/online/Await.h"
#include "support/online/ScriptedServer.h"

#include <QBuffer>

namespace ostrel::server {

/// An application whose settings file is a member.
struct RememberingServices : FoundationServices
{
    RememberingServices() : FoundationServices(true) {}

    std::shared_ptr<UserSettings> GetUserSettings() override { return current; }
    // Copies the settings instead of sharing them, so a test can tell what was merely changed in
    // `current` from what was really saved.
    void SaveUserSettings() override { saved = *current; }

    std::shared_ptr<UserSettings> current = std::make_shared<UserSettings>();
    UserSettings saved;
};

inline RememberingServices& Services()
{
    FoundationServices::SetupOnce<RememberingServices>();
    // The cast holds only while the shared instance is a RememberingServices, so no other kind of
    // services may be set up before the first call.
    return static_cast<RememberingServices&>(FoundationServices::sharedInstance());
}

/// The two clients at the addresses of the settings, with operations that wait for their answer.
struct Client
{
    Client() { Services(); }

    void RestoreSession(const QString& sessionId)
    {
        *Services().current = {sessionId, "kept@example.org", "kept"};
        user.LoadFromUserSettings();
    }
    NetworkError Login(const QString& email, const QString& password)
    {
        return Await<NetworkError>([&](auto done) { user.Login(email, password, done); });
    }
    NetworkError Extend()
    {
        return Await<NetworkError>([&](auto done) { user.ExtendSession(done); });
    }
    Error Logout()
    {
        return Await<Error>([&](auto done) { user.Logout(done); });
    }
    ErrorOr<ScenarioServerMeta> Publish(const QString& folder, const QString& title = "Dam", bool onlyMeta = false)
    {
        ScenarioServerMeta meta;
        meta.title = title;
        meta.tags = {"English"};
        return Await<ErrorOr<ScenarioServerMeta>>([&](auto done) {
            ugc.PublishOrUpdateScenario(folder, folder + "/images/preview.png", meta, done, onlyMeta);
        });
    }
    ErrorOr<std::vector<ScenarioServerMeta>> List()
    {
        return Await<ErrorOr<std::vector<ScenarioServerMeta>>>(
            [&](auto done) { ugc.GetUserScenarios(QString::number(user.UserId()), done); });
    }
    // DownloadScenario returns a routine that has to be awaited, unlike the calls that only take a
    // callback. Demote drops the request's data and keeps the error.
    Error Download(quint64 id)
    {
        return AwaitRoutine<ErrorOr<ScenarioDownloadRequestMeta>>(
                   [&](auto done) { return ugc.DownloadScenario(id, done); })
            .Demote();
    }
    Error Delete(const QString& id, OstrelUGC::IdKind kind = OstrelUGC::IdKind::Service)
    {
        return Await<Error>([&](auto done) {
            ugc.DeleteScenario(
                id, [done](const QString&, const Error& error) { done(error); }, kind);
        });
    }

    // Declared before `ugc`, which receives its address, so that it is constructed first and
    // destroyed last.
    OstrelUser user{ServiceAddresses::Account()};
    OstrelUGC ugc{ServiceAddresses::Scenarios(), &user};
};

inline QByteArray Png(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

/// A scenario folder of the test's own.
inline QString MakeFolder(const QString& name = "draft")
{
    const QString folder = OstrelUGC::GetScenarioRoot() + '/' + name;
    // The second picture has a space and a letter beyond ASCII in its name, and at 90,000 bytes it
    // is far larger than the other files.
    WriteTree(folder,
              {{"meta.json", "{}"}, {"images/preview.png", Png(8)}, {"images/Über all.jpg", QByteArray(90'000, 'x')}});
    return folder;
}

inline void MarkPublished(const QString& folder, const QString& serviceId, const QString& storeId = {})
{
    // The record takes the store's id first and the service's second, the reverse of this
    // function's parameters.
    ASSERT_EQ(PublishItem::SaveLocalItem(folder, {storeId, serviceId, true, PublishItem::Visibility::Private, 5}),
              Error::none);
}

/// A user who is signed in, with a scenario folder, against a server that answers as the test says.
struct SignedInClient : testing::Test
{
    SignedInClient() { client.RestoreSession("s3ssion"); }

    static constexpr const char* ok = R"({"ok":true})";

    // Comes before the client so that it exists when the client reads the service addresses, and
    // outlives it.
    ScriptedServer server;
    Client client;
    QString folder = MakeFolder();
    ConsoleCapture console;
};

} // namespace ostrel::server

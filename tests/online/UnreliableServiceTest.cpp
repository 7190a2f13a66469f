/*
 * Checks how the client behaves when redirects, dropped connections, endless replies or incomplete
 * answers come back. Each test scripts the misbehaviour first, makes one or more calls, and then
 * judges by the requests the server recorded as well as by the returned error. Counting requests
 * matters most here, since a repeated creation or upload could not be seen in the error alone. The
 * tests start with the session s3ssion and a scenario folder already in place.
 */
#include "online/ClientTest.h"
#include "platform/http/Http.h"
#include "support/online/ScriptedServer.h"

#include <QUrl>

namespace ostrel::server {
namespace {

using testing::ElementsAre;

/// The server misbehaves as each test says.
using UnreliableService = SignedInClient;

TEST_F(UnreliableService, FollowsARedirectOnlyToTheHostThatWasAsked)
{
    // Both locations use the port of this same server, so only the host name differs and a wrongly
    // followed redirect would be recorded.
    const QString port = QString::number(QUrl(server.Url()).port());
    const struct
    {
        QString location;
        bool isFollowed;
    } cases[] = {
        {"https://127.0.0.1:" + port + "/account/moved", true},
        {"https://localhost:" + port + "/account/stolen", false},
    };
    for (const auto& c : cases) {
        server.Redirect(c.location, 307);
        // A reply is queued only if it will be fetched; a leftover one would answer the next
        // case's request.
        if (c.isFollowed)
            server.Answer(R"({"ok":true,"sid":"new"})");
        const qsizetype before = server.Requests().size();

        const bool isSignedIn = !client.Login("a@example.org", "hunter 22").HasError();
        EXPECT_EQ(isSignedIn, c.isFollowed) << c.location.toStdString();
        EXPECT_EQ(server.Requests().size() - before, c.isFollowed ? 2 : 1) << c.location.toStdString();
        if (c.isFollowed) {
            // Status 307 keeps method and body, so the form must arrive unchanged at the new
            // location.
            EXPECT_EQ(server.Requests().last().body, "email=a%40example.org&password=hunter%2022");
        }
        // The followed login has stored the session "new", so the next case needs the old one
        // back.
        client.RestoreSession("s3ssion");
    }
    EXPECT_TRUE(server.RequestLines().filter("stolen").isEmpty());
}

TEST_F(UnreliableService, SendsWhatCreatesOrUploadsOnlyOnce)
{
    // The hang-ups fall on the creation, on the data upload and on a redirected creation. The
    // counts 1, 2 and 2 leave no room for a retry.
    const struct
    {
        std::function<void()> arrange;
        qsizetype requests;
    } cases[] = {
        {[&] { server.HangUp(); }, 1},
        {[&] { server.Answer(R"({"ok":true,"createdIds":[9]})"), server.HangUp(); }, 2},
        {[&] { server.Redirect(server.Url() + "/scenarios?sid=s3ssion", 307), server.HangUp(); }, 2},
    };
    for (const auto& c : cases) {
        const qsizetype before = server.Requests().size();
        c.arrange();
        EXPECT_TRUE(client.Publish(folder).HasError());
        EXPECT_EQ(server.Requests().size() - before, c.requests);
    }

    server.HangUp();
    EXPECT_TRUE(client.Login("a@example.org", "hunter 22").HasError());
    EXPECT_EQ(server.RequestLines().filter("/login").size(), 1);
}

TEST_F(UnreliableService, GivesUpOnAReplyThatNeverEnds)
{
    // Limits the whole exchange, since a server that keeps trickling bytes is never silent for
    // long.
    Http::SetDeadline(std::chrono::milliseconds(400));
    // The JSON is complete early and only spaces follow, yet its session must not be taken before
    // the reply has ended.
    server.Trickle(R"({"ok":true,"sid":"new"})" + QByteArray(100, ' '));
    const NetworkError result = client.Login("a@example.org", "hunter 22");
    EXPECT_EQ(result.GetLocalisedError(), "Failed to make server request: the service did not answer in time.");
    EXPECT_EQ(client.user.SessionId(), "s3ssion");
}

TEST_F(UnreliableService, APublicationWithoutAnIdFailsAndUploadsNothing)
{
    // No list of ids, an empty list and an id of 0 all mean that nothing was created.
    for (const char* reply : {ok, R"({"ok":true,"createdIds":[]})", R"({"ok":true,"createdIds":[0]})"}) {
        server.Answer(reply);
        EXPECT_EQ(client.Publish(folder).GetLocalisedError(),
                  "The service created no scenario, so nothing was uploaded.")
            << reply;
    }
    EXPECT_THAT(server.RequestLines(), testing::Each(testing::Eq("POST /scenarios?sid=s3ssion")));
    EXPECT_FALSE(PublishItem::LoadLocalItem(folder));
}

TEST_F(UnreliableService, APublicationThatTheServiceForgotIsMadeAnew)
{
    MarkPublished(folder, "42");
    // Answers the update of 42. Publish then starts over as a creation, and both uploads use the
    // new id 43.
    server.Answer(R"({"ok":false,"error":"The scenario was not found on the server.","type":"refused"})");
    server.Answer(R"({"ok":true,"createdIds":[43]})");
    server.Answer(ok);
    server.Answer(ok);

    EXPECT_EQ(client.Publish(folder).GetValue().uniqId, 43);
    EXPECT_THAT(server.RequestLines(), ElementsAre("POST /scenarios?sid=s3ssion", "POST /scenarios?sid=s3ssion",
                                                   "POST /scenarios?type=data&sid=s3ssion&id=43",
                                                   "POST /scenarios?type=icon&sid=s3ssion&id=43"));
    EXPECT_TRUE(server.Requests()[0].body.contains(R"("uniqId":42)"));
    // The second body carries no uniqId, or the service would look for the forgotten scenario
    // again.
    EXPECT_EQ(server.Requests()[1].body, R"({"scenarioMetaDataArray":[{"author":"","title":"Dam","description":""}]})");
    EXPECT_EQ(PublishItem::LoadLocalItem(folder)->ostrelPublishId, "43");

    // Any other refusal of an update stays a refusal.
    server.Answer(R"({"ok":false,"error":"This scenario was published by another account."})");
    EXPECT_EQ(client.Publish(folder).GetLocalisedError(), "This scenario was published by another account.");
    // Four requests from the first publication and one refused update: no second creation was
    // tried.
    EXPECT_EQ(server.Requests().size(), 5);
}

} // namespace
} // namespace ostrel::server

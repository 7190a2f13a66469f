/*
 * Drives a client's account requests against a scripted server and checks both directions: the
 * exact lines, headers and bodies that go out, and the errors, session and console text that
 * follow from each reply. A test queues its replies with Answer before making the calls, and they
 * are used up in that order, one per request. RestoreSession puts a session in place where a test
 * needs a known one, and Await waits for a callback and returns what it was given. Server, client
 * and console belong to a single test, so request and message counts start afresh.
 */
#include "online/Callbacks.h"
#include "online/ClientTest.h"
#include "platform/http/Http.h"
#include "support/online/ScriptedServer.h"

#include <QTest>

namespace ostrel::server {
namespace {

using testing::ElementsAre;

struct AccountClient : testing::Test
{
    // Builds the error expected when only the status can be reported, as for an empty body or an
    // HTML page sent with 500. Status 0 means that no HTTP reply arrived at all.
    static Error NoReply(int status)
    {
        return Error(Format("Failed to make server request. Error code received: {0}", status));
    }

    // Members are built in this order and destroyed in reverse, so the server exists before the
    // client and outlives it.
    ScriptedServer server;
    Client client;
    OstrelUser& user = client.user;
    ConsoleCapture console;
};

TEST_F(AccountClient, SendsExactlyTheAgreedRequests)
{
    client.RestoreSession("s3ssion");
    // One reply for each of the seven calls below. They repeat the restored sid, so the later
    // request lines still carry a known session.
    for (int request = 0; request < 7; ++request)
        server.Answer(R"({"ok":true,"sid":"s3ssion"})");

    // Unescaped, the & would split the form field in two and the + would be read as a space.
    const QString email = "a+b&c@example.org";
    EXPECT_EQ(Await<Error>([&](auto done) { user.Register(email, "Zoë Z", "p=w", done); }), Error::none);
    EXPECT_EQ(client.Login(email, "p=w"), Error::none);
    EXPECT_EQ(client.Extend(), Error::none);
    EXPECT_EQ(Await<Error>([&](auto done) { user.ResetPassword(email, done); }), Error::none);
    EXPECT_EQ(Await<Error>([&](auto done) { user.ResendConfirmation(email, done); }), Error::none);
    EXPECT_EQ(Await<Error>([&](auto done) { user.DeleteAccount(done); }), Error::none);
    EXPECT_EQ(client.Logout(), Error::none);

    QStringList sent;
    for (const ScriptedServer::Request& request : server.Requests()) {
        // Trimming removes the joining space that a request without a body would leave at the end.
        sent << (request.line + ' ' + request.body).trimmed();
        EXPECT_EQ(request.headers["user-agent"], "brask scenario creator android");
        EXPECT_EQ(request.headers["accept-language"], "en-US");
    }
    // Extending a session posts to the same path as a login, but with the token in place of email
    // and password.
    EXPECT_THAT(sent,
                ElementsAre("POST /account/register email=a%2Bb%26c%40example.org&username=Zo%C3%AB%20Z&password=p%3Dw",
                            "POST /account/login email=a%2Bb%26c%40example.org&password=p%3Dw",
                            "POST /account/login token=s3ssion", "GET /account/forgot?email=a%2Bb%26c%40example.org",
                            "POST /account/reconfirm?email=a%2Bb%26c%40example.org",
                            "POST /account/erasure/erase?sid=s3ssion", "POST /account/logout?sid=s3ssion"));
}

TEST_F(AccountClient, StoresTheSessionAndKeepsWhatAReplyLeavesOut)
{
    // Without a session Extend fails before sending anything, so the first queued reply is still
    // there for Login.
    client.RestoreSession("");
    EXPECT_EQ(client.Extend(), Error("User session invalid, please login again."));

    server.Answer(R"({"ok":true,"username":"first","uid":17,"sid":"one"})");
    // This reply has no username, so "first" must survive from the login while the session moves
    // from "one" to "two".
    server.Answer(R"({"ok":true,"uid":17,"sid":"two"})");
    ASSERT_EQ(client.Login("new@example.org", "secret"), Error::none);
    ASSERT_EQ(client.Extend(), Error::none);

    EXPECT_EQ(user.UserId(), 17);
    // Neither reply names an email, so the one held before stays, not the address given to Login.
    EXPECT_EQ(Json::Write(Services().saved), R"({"sessionId":"two","email":"kept@example.org","username":"first"})");
}

TEST_F(AccountClient, SignsOutWhateverTheServiceSays)
{
    client.RestoreSession("s3ssion");
    // Saves a filled record first, so that the empty one found below must have been written by
    // Logout.
    user.SaveUserSettings();
    server.Answer(R"({"error":"No."})", 500);

    EXPECT_EQ(client.Logout(), Error("No."));
    EXPECT_FALSE(user.IsLoggedIn());
    EXPECT_EQ(Json::Write(Services().saved), R"({"sessionId":"","email":"","username":""})");
    // With the session gone there is nothing to end: the second Logout succeeds without a request,
    // and the count stays at 1.
    EXPECT_EQ(client.Logout(), Error::none);
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(AccountClient, NamesEachFailureAndKeepsTheSession)
{
    client.RestoreSession("s3ssion");
    const Error closed("Failed to make server request: the connection closed before the reply was complete.");
    // Each row holds its arrangement as a function, so a reply is queued only when its turn comes.
    // Nothing undoes BecomeUntrusted or RefuseConnections, so those rows must stay last.
    const struct
    {
        std::function<void()> arrange;
        Error expected;
        int status;
    } cases[] = {
        {[&] { server.Answer(R"({"error":"Down for repairs"})", 500); }, Error("Down for repairs"), 500},
        {[&] { server.Answer(R"({"ok":true,"error":"Locked","sid":"x"})"); }, Error("Locked"), 200},
        {[&] { server.Answer(R"({"ok":true})"); }, Error("User session invalid, please login again."), 200},
        {[&] { server.Answer("", 500); }, NoReply(500), 500},
        {[&] { server.Answer(""); }, NoReply(200), 200},
        {[&] { server.Answer("{}"); }, Error("Failed to make request, server response not ok but no error was given."),
         200},
        {[&] { server.Answer("<html>"); },
         Error("Exception occurred while handling server response: JSON parse error at byte 1."), 200},
        {[&] { server.Answer("<html><h1>Internal Server Error</h1></html>", 500); }, NoReply(500), 500},
        {[&] { server.AnswerHalfOf(R"({"ok":true,"sid":"x"}                       )"); }, closed, 200},
        {[&] { server.HangUp(); }, closed, 0},
        {[&] { server.Answer(R"({"ok":true,"sid":"x"})" + QByteArray(5 << 20, ' ')); },
         Error("Failed to make server request: the reply was too large."), 200},
        {[&] { server.BecomeUntrusted(); }, NoReply(0), 0},
        {[&] { server.RefuseConnections(); }, NoReply(0), 0},
    };
    for (const auto& c : cases) {
        c.arrange();
        const NetworkError result = client.Login("new@example.org", "secret");
        EXPECT_EQ(result.GetLocalisedError(), c.expected.GetLocalisedError());
        // The status is kept even if the body fails: half a reply still reports 200, while a
        // connection closed before any reply reports 0.
        EXPECT_EQ(result.httpCode, c.status);
        // Several of the failing replies carry a sid of "x", which must not replace the session
        // already held.
        EXPECT_EQ(user.SessionId(), "s3ssion");
    }
    // The untrusted and the refusing server never receive a request, hence two fewer than there
    // are cases.
    EXPECT_EQ(server.Requests().size(), std::ssize(cases) - 2);
    EXPECT_EQ(console.Count("Failed to login user!"), std::ssize(cases));
    EXPECT_EQ(console.Count("Error of type"), 0);
}

TEST_F(AccountClient, GivesUpOnAServerThatSaysNothing)
{
    // Shortens the wait before the request starts, since the stalled server leaves a timeout as
    // the only way out.
    Http::SetStallTimeout(std::chrono::milliseconds(200));
    server.Stall();
    EXPECT_EQ(client.Login("new@example.org", "secret").GetLocalisedError(),
              "Failed to make server request: the service did not answer in time.");
}

TEST_F(AccountClient, JudgesAResetByItsStatusAlone)
{
    // An empty body with the default status 200 counts as success, while "ok":true under 404
    // counts as failure.
    server.Answer("");
    server.Answer(R"({"ok":true})", 404);
    EXPECT_EQ(Await<Error>([&](auto done) { user.ResetPassword("a@example.org", done); }), Error::none);
    EXPECT_EQ(Await<Error>([&](auto done) { user.ResetPassword("a@example.org", done); }), NoReply(404));
}

TEST_F(AccountClient, RepeatsNoSecretThatTheServerEchoes)
{
    client.RestoreSession("s3ssion");
    // Echoes the password both as typed and percent-encoded; each form has to be masked.
    server.Answer(R"({"error":"hunter 22 (hunter%2022) is wrong"})");
    server.Answer(R"({"error":"Cannot renew s3ssion"})");
    // This text is not valid JSON, and its sid is one the client has not seen before. Masking that
    // stopped at the escaped quote would leave esh" on the console, which the last count looks
    // for.
    server.Answer(R"({"ok":true, "sid" : "fr\"esh"} and no JSON)");

    EXPECT_EQ(client.Login("a@example.org", "hunter 22"), Error("*** (***) is wrong"));
    EXPECT_EQ(client.Extend(), Error("Cannot renew ***"));
    EXPECT_TRUE(client.Extend().HasError());
    EXPECT_EQ(console.Count("hunter") + console.Count("s3ssion") + console.Count("esh\""), 0);
}

TEST_F(AccountClient, OutlivesMissingCallbacksReceiversAndItself)
{
    user.ExtendSession({});
    user.Logout({});

    auto receiver = std::make_unique<QObject>();
    // The receiver ends before the event loop can deliver a result, so this callback must be
    // dropped, not run.
    user.Login("a@example.org", "secret", WhileAlive(*receiver, [](const Error&) { FAIL(); }));
    receiver.reset();
    user.Register("a@example.org", "first", "secret", {});
    // The console line shows that the login ran to its end although its callback was dropped. The
    // two requests are the login and the registration; the calls without a session sent none.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return console.Count("Failed to login") && server.Requests().size() == 2; }, 60'000));

    server.Stall();
    auto doomed = std::make_unique<Client>();
    doomed->user.Login("a@example.org", "secret", [](const Error&) { FAIL(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Requests().size() == 3; }, 60'000));
    // Assigning a new client destroys the old one while its request is still held open by the
    // stalled server.
    doomed = std::make_unique<Client>();

    EXPECT_TRUE(Await<bool>([&](auto done) {
        // The callback destroys the client that is calling it and then still uses done, so the
        // callback must stay alive until it returns. done is captured by value because the
        // enclosing lambda has returned by then.
        doomed->user.Login("a@example.org", "secret", [&, done](const Error&) {
            doomed.reset();
            done(true);
        });
    }));
}

} // namespace
} // namespace ostrel::server

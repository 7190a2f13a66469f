/*
 * Drives the account pages of a running scenario service over HTTP, from signing up to erasure.
 * SignIn leaves a confirmed account behind and returns its session id, which later requests pass
 * as "sid" or "token". Mails are caught by the fixture, so a test takes the newest link with
 * LastLinkTo and uses it with FollowLink. Many refusals are told apart by their error text, others
 * by their status. The last test starts the program itself and looks at its exit code.
 */
#include "service/ServiceTest.h"

namespace ostrel {
namespace {

using testing::HasSubstr;
using ServiceAccounts = ServiceTest;

TEST_F(ServiceAccounts, RefuseFaultyAndRepeatedSignUps)
{
    SignIn();
    // Each case has one fault, so the complaint shows which check refused it. The line break in
    // the third address would add a header line to a mail; the last two cases repeat the account
    // made by SignIn.
    const struct
    {
        QString email, username, password, complaint;
    } cases[] = {
        {"nobody", "second", password, "valid email"},
        {"", "second", password, "valid email"},
        {"a@example.org\r\nBcc: b", "second", password, "valid email"},
        {"second@example.org", "", password, "user name"},
        {"second@example.org", "second", "short", "8 to 32"},
        {"FIRST@example.org", "second", password, "already an account"},
        {"second@example.org", "First", password, "already taken"},
    };
    for (const auto& c : cases) {
        const HttpReply reply =
            Post("/account/register", {{"email", c.email}, {"username", c.username}, {"password", c.password}});
        EXPECT_THAT(ErrorOf(reply).toStdString(), HasSubstr(c.complaint.toStdString()));
    }
}

TEST_F(ServiceAccounts, RefuseNamesAndAddressesThatPassForOthersOrHideCharacters)
{
    SignIn();
    ASSERT_TRUE(IsOk(
        Post("/account/register", {{"email", "third@example.org"}, {"username", "Straße"}, {"password", password}})));
    // The first four names hold characters that show nothing or change the writing direction. The
    // next three look different but fold to a name in use: full-width letters and the "fi"
    // ligature give "first", and "ß" folds to "ss", so STRASSE meets Straße. Addresses are folded
    // likewise, which is why a full-width "f" finds the existing account.
    const struct
    {
        QString email, username, complaint;
    } cases[] = {
        {"second@example.org", "first\u200B", "can be seen"},
        {"second@example.org", "fir\u202Est", "can be seen"},
        {"second@example.org", "\u3164", "can be seen"},
        {"second@example.org", "e\uFE0F", "can be seen"},
        {"second@example.org", "\uFF26\uFF29\uFF32\uFF33\uFF34", "already taken"},
        {"second@example.org", "\uFB01rst", "already taken"},
        {"second@example.org", "STRASSE", "already taken"},
        {"second@example.org", "two  spaces", "two in a row"},
        {"\uFF46irst@example.org", "second", "already an account"},
        {"sec\u200Bond@example.org", "second", "valid email"},
    };
    for (const auto& c : cases) {
        const HttpReply reply =
            Post("/account/register", {{"email", c.email}, {"username", c.username}, {"password", password}});
        EXPECT_THAT(ErrorOf(reply).toStdString(), HasSubstr(c.complaint.toStdString())) << c.username.toStdString();
    }

    // Encoded by hand, because the bytes FF and FE occur in no valid UTF-8 and a QString could not
    // carry them into the form.
    const QByteArray broken = "email=second%40example.org&username=%FF%FEfirst&password=correct%20horse";
    const HttpReply reply =
        Send(HttpRequest::Post(service.Url() + "/account/register", broken, "application/x-www-form-urlencoded"));
    EXPECT_THAT(ErrorOf(reply).toStdString(), HasSubstr("can be seen"));
    EXPECT_TRUE(IsOk(LogIn("\uFF46irst@example.org", password)));
}

TEST_F(ServiceAccounts, RefuseASignInWithStatus400)
{
    SignIn();
    for (const HttpReply& reply : {LogIn(email, "wrong horse"), LogIn("other@example.org", password),
                                   LogIn("' OR 1=1 --", password), Post("/account/login", {{"token", ""}})}) {
        EXPECT_EQ(reply.status, 400);
        EXPECT_FALSE(JsonOf(reply).contains("sid"));
    }
}

TEST_F(ServiceAccounts, OpenOnlyAfterALinkThatWorksOnce)
{
    Post("/account/register", {{"email", email}, {"username", "first"}, {"password", password}});
    EXPECT_EQ(LogIn(email, password).status, 400);

    EXPECT_TRUE(IsOk(Post("/account/reconfirm?email=" + EscapeUrl(email))));
    EXPECT_EQ(service.MailsTo(email).size(), 2);
    const QString link = service.LastLinkTo(email);
    // The token in a mailed link is no session id, so it cannot log in without the link being
    // followed.
    EXPECT_EQ(ErrorOf(Post("/account/login", {{"token", link.section('=', 1)}})), "Bad session token");

    EXPECT_TRUE(service.FollowLink(link));
    EXPECT_FALSE(service.FollowLink(link));
    EXPECT_TRUE(IsOk(LogIn(email, password)));
}

TEST_F(ServiceAccounts, ResetThePasswordAndEndTheSessions)
{
    const QString session = SignIn();
    EXPECT_EQ(Get("/account/forgot?email=unknown%40example.org").status, 200);
    EXPECT_EQ(Get("/account/forgot?email=" + EscapeUrl(email)).status, 200);
    const QString link = service.LastLinkTo(email);

    // A password that is refused does not use up the link, so the next call can still succeed.
    // After that the link is spent, even for a password of valid length.
    EXPECT_FALSE(service.FollowLink(link, "short"));
    EXPECT_TRUE(service.FollowLink(link, "battery staple"));
    EXPECT_FALSE(service.FollowLink(link, "a third one!"));

    EXPECT_FALSE(IsOk(LogIn(email, password)));
    EXPECT_TRUE(IsOk(LogIn(email, "battery staple")));
    EXPECT_EQ(ErrorOf(Post("/account/login", {{"token", session}})), "Bad session token");
}

TEST_F(ServiceAccounts, LimitMailsPerAccountAndPerAddressWithoutTellingWhichAccountsExist)
{
    SignIn();
    // Every third request names the real account, 10 of the 30. All are answered alike, so neither
    // the missing account nor the withheld mail can be told from the reply.
    for (int request = 0; request < 30; ++request) {
        const QString address = request % 3 == 0 ? QString(email) : QString("nobody%1@example.org").arg(request);
        EXPECT_EQ(Get("/account/forgot?email=" + EscapeUrl(address)).status, 200) << request;
    }
    const HttpReply refused = Get("/account/forgot?email=" + EscapeUrl(email));
    EXPECT_EQ(refused.status, 429);
    EXPECT_THAT(ErrorOf(refused).toStdString(), HasSubstr("Too many"));
    // The mail that confirmed the account, and three of the ten that were asked for.
    EXPECT_EQ(service.MailsTo(email).size(), 4);
}

TEST_F(ServiceAccounts, MakeGuessesWaitAfterAFewWrongPasswords)
{
    SignIn();
    SignIn("second@example.org");
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_EQ(LogIn(email, "wrong horse").status, 400) << guess;
    // The wait holds even for the right password, and the address in capitals counts as the same
    // account. The second account can still log in, so the guesses are counted per account.
    for (const HttpReply& reply : {LogIn(email, "wrong horse"), LogIn("FIRST@example.org", password)}) {
        EXPECT_EQ(reply.status, 429);
        EXPECT_THAT(ErrorOf(reply).toStdString(), HasSubstr("wait 30 seconds"));
    }
    EXPECT_TRUE(IsOk(LogIn("second@example.org", password)));
}

TEST_F(ServiceAccounts, RefuseSignUpsFromAnAddressThatMakesTooMany)
{
    // Refused sign-ups count too: these 60 create nothing, yet they use up what the address may
    // ask for.
    for (int request = 0; request < 60; ++request)
        EXPECT_THAT(ErrorOf(Post("/account/register", {{"email", "nobody"}, {"username", "x"}, {"password", password}}))
                        .toStdString(),
                    HasSubstr("valid email"));
    const HttpReply refused =
        Post("/account/register", {{"email", "late@example.org"}, {"username", "late"}, {"password", password}});
    EXPECT_EQ(refused.status, 429);
    EXPECT_THAT(ErrorOf(refused).toStdString(), HasSubstr("Too many sign-ups"));
}

TEST_F(ServiceAccounts, AreErasedByThePagesButtonAndNotByItsOpening)
{
    ASSERT_TRUE(IsOk(Post("/account/erasure/erase?sid=" + SignIn())));
    const QString link = service.LastLinkTo(email);

    // Programs may open a link in a mail unasked, so a plain GET must leave the account as it is.
    Send(HttpRequest::Get(link));
    EXPECT_TRUE(IsOk(LogIn(email, password)));
    EXPECT_TRUE(service.FollowLink(link));
    EXPECT_FALSE(IsOk(LogIn(email, password)));
    EXPECT_FALSE(service.FollowLink(link));
}

TEST_F(ServiceAccounts, OutliveARestartWithoutASecretOnDisk)
{
    const QString session = SignIn();
    service.Stop();
    // The files are read after the stop and before the restart, while the service is not writing
    // to them. The session must work again afterwards although its id stands in none of them.
    for (const QByteArray& content : ReadTree(service.DataPath())) {
        EXPECT_FALSE(content.contains(password));
        EXPECT_FALSE(content.contains(session.toUtf8()));
    }
    EXPECT_FALSE(QFile::permissions(service.DataPath() + "/key.pem") & (QFile::ReadGroup | QFile::ReadOther));

    service.Start();
    EXPECT_TRUE(IsOk(Post("/account/login", {{"token", session}})));
}

TEST_F(ServiceAccounts, AnswerADeadSessionAlikeEverywhere)
{
    const QString session = SignIn();
    ASSERT_TRUE(IsOk(Post("/account/logout?sid=" + session)));

    // The session id travels in the query or in the form. Here the status stays 200 and only the
    // text tells of the error, unlike a failed login with its 400.
    for (const HttpReply& reply :
         {Post("/account/logout?sid=" + session), Post("/account/erasure/erase?sid=" + session),
          Post("/scenarios?sid=" + session), Post("/scenarios_download?id=1", {{"sid", session}}),
          Send(HttpRequest::Delete(service.Url() + "/scenarios?id=1&sid=" + session))}) {
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(ErrorOf(reply), "Bad session token");
    }
}

TEST_F(ServiceTest, RefusesFaultyOptionsAndAPortThatIsTaken)
{
    // Gives 0 for help, 2 for options that cannot be used and 1 when the service cannot start with
    // valid ones. The fixture's own service holds the port in the last case.
    const auto exitCodeOf = [&](const QStringList& options) {
        return QProcess::execute(OSTREL_BIN_DIR "/scenario-service",
                                 QStringList{"--data-dir", service.DataPath()} + options);
    };
    EXPECT_EQ(exitCodeOf({"--help"}), 0);
    EXPECT_EQ(exitCodeOf({"--port"}), 2);
    EXPECT_EQ(exitCodeOf({"--port=70000"}), 2);
    EXPECT_EQ(exitCodeOf({"--unknown"}), 2);
    EXPECT_EQ(exitCodeOf({"--trusted-proxies", "proxy.example.org"}), 2);
    EXPECT_EQ(exitCodeOf({"--head-deadline=0"}), 2);
    EXPECT_EQ(exitCodeOf({"--port", service.Url().section(':', -1)}), 1);
}

} // namespace
} // namespace ostrel

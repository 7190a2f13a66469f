/*
 * Walks through the account pages: sign-up, log-in, password reset, sign-out and deletion. Some
 * tests talk to a running service and follow the links it mails, others to a scripted server whose
 * queued answers produce refusals, failures and delays. Answers are queued before the action that
 * asks for them. Most checks read the popup that reports a result, and some also the session or
 * the requests received.
 */
#include "editor/labs/account/KyvexLoginLab.h"
#include "editor/settings/GameSettings.h"
#include "support/editor/EditorTest.h"
#include "support/online/RunningService.h"
#include "support/online/ScriptedServer.h"
#include "ui/textfield/FixedInputField.h"

#include <QTest>

namespace ostrel::editor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

const QString email = "player@example.org";
// The braces have to survive typing: LeavingAPageDropsItsPassword compares the stored text with
// this one.
const QString password = "open {sesame}";

class AccountJourney : public EditorTest
{
protected:
    void OpenSettings()
    {
        Start();
        Click("Settings");
    }

    /// The header of the log-in page reads like the button that leads there, so only buttons count.
    void Press(const QString& button)
    {
        Control(button);
        user::Click(*screen::Find<Button>(*editor, button));
        AwaitWork();
    }

    // Needs the log-in page to be open already. Returns once the answer has been handled, with its
    // popup, if there is one, still open.
    void LogIn(const QString& withPassword)
    {
        Enter("Email", email);
        Enter("Password", withPassword);
        Press("Log in");
    }

    // Leaves the terms unconfirmed, so that tests can check for that too. Focus ends in the last
    // field, which the test of the Enter key relies on.
    void FillInSignUp(const QString& confirmation)
    {
        Enter("User Name", "Player");
        Enter("Email", email);
        Enter("Password", password);
        Enter("Confirm Password", confirmation);
    }

    /// Starts with a stored session, which the server renews.
    void OpenSettingsSignedIn(ScriptedServer& server)
    {
        // Both the session and the answer have to be in place before the editor starts, since the
        // renewal begins without a click.
        GameSettings::sharedInstance().user = {.sessionId = "stored", .username = "Player"};
        server.Answer(R"({"ok": true, "sid": "renewed"})");
        OpenSettings();
        ASSERT_TRUE(QTest::qWaitFor([this] { return editor->user.SessionId() == "renewed"; }, 60'000));
    }

    /// Closes the popup and gives its title and text.
    QString Acknowledge()
    {
        // Read before the answer closes the popup.
        const screen::PopupContent popup = screen::OpenPopup();
        Answer("OK");
        return popup.title + ": " + popup.description;
    }
};

TEST_F(AccountJourney, AnAccountLivesFromSignUpToDeletion)
{
    const RunningService service;
    OpenSettings();
    Press("Sign Up");
    FillInSignUp(password);
    Click("Confirm Terms and Conditions");
    Press("Confirm");
    EXPECT_TRUE(Acknowledge().startsWith("Confirm Account creation"));

    Click("Back");
    Press("Login");
    Press("Resend Email Confirmation");
    Enter("Email", email);
    Press("Confirm");
    EXPECT_EQ(Acknowledge(), "Success: Confirmation email sent. Check your email for instructions.");
    // Uses the newest mail, so this is the link that was sent again and not the one from the
    // sign-up.
    ASSERT_TRUE(RunningService::FollowLink(service.LastLinkTo(email)));

    Press("Reset Password");
    Enter("Email", email);
    Press("Confirm");
    EXPECT_TRUE(Acknowledge().startsWith("Success: If there is a account associated to " + email));
    // The second argument is the new password, which the log-ins below use.
    ASSERT_TRUE(RunningService::FollowLink(service.LastLinkTo(email), "a new password"));

    LogIn("a new password");
    EXPECT_THAT(screen::Texts(*editor), Contains("You are signed in as\nPlayer"));

    Press("Delete Ostrel Kyvex account");
    Answer("Yes");
    EXPECT_TRUE(Acknowledge().startsWith("Check Your Email"));
    EXPECT_FALSE(screen::OpenPopup());
    // Asking for the deletion already signs out here, before the mailed link is followed.
    EXPECT_TRUE(Shows("You are not signed in."));
    ASSERT_TRUE(RunningService::FollowLink(service.LastLinkTo(email)));

    Press("Login");
    LogIn("a new password");
    // With the deletion confirmed, the password that worked before is refused.
    EXPECT_EQ(screen::OpenPopup().title, "Error");
}

struct SignUpCase
{
    RunningService::Confirmation confirmation;
    const char* popup;
    bool isSignedIn;
    qsizetype mails;
};

// Lets GoogleTest name a case by its popup text in failure messages instead of dumping its bytes.
void PrintTo(const SignUpCase& signUp, std::ostream* out)
{
    *out << signUp.popup;
}

class SignUpJourney : public AccountJourney, public testing::WithParamInterface<SignUpCase>
{};

TEST_P(SignUpJourney, SaysWhatTheServiceDoesWithTheNewAccount)
{
    const RunningService service(GetParam().confirmation);
    OpenSettings();
    Press("Sign Up");
    FillInSignUp(password);
    Click("Confirm Terms and Conditions");
    Press("Confirm");
    // Press has waited once already; this covers work that began after that.
    AwaitWork();
    EXPECT_EQ(Acknowledge(), GetParam().popup);
    EXPECT_EQ(editor->user.IsLoggedIn(), GetParam().isSignedIn);
    EXPECT_EQ(Shows("You are signed in as\nPlayer"), GetParam().isSignedIn);
    // An account that is ready at once must not cause a mail, while the other kind causes exactly
    // one.
    EXPECT_EQ(service.MailsTo(email).size(), GetParam().mails);
}

INSTANTIATE_TEST_SUITE_P(
    Services, SignUpJourney,
    testing::Values(SignUpCase{RunningService::Confirmation::Required,
                               "Confirm Account creation: Please check your Email and click the link to confirm your "
                               "account creation",
                               false, 1},
                    SignUpCase{RunningService::Confirmation::None,
                               "Success: Your account is ready, and you are signed in.", true, 0}),
    [](const testing::TestParamInfo<SignUpCase>& info) {
        // Test names allow no spaces or punctuation, so the popup text cannot serve as one.
        return info.param.confirmation == RunningService::Confirmation::None ? "AtOnce" : "ByMail";
    });

TEST_F(AccountJourney, SignUpChecksThePasswordsAndThenTheTermsBeforeAskingTheService)
{
    ScriptedServer server;
    OpenSettings();
    Press("Sign Up");
    FillInSignUp("something else");
    Press("Confirm");
    // The terms are not confirmed either at this point, so this message also shows which check
    // comes first.
    EXPECT_EQ(Acknowledge(), "Error: Passwords do not match.");
    Enter("Confirm Password", password);
    Press("Confirm");
    EXPECT_EQ(Acknowledge(), "Error: You must accept the terms and conditions to continue.");
    // Both mistakes are caught in the editor, without a single request.
    EXPECT_THAT(server.Requests(), IsEmpty());

    server.Answer(R"({"error": "That name is taken."})");
    Click("Confirm Terms and Conditions");
    Press("Confirm");
    EXPECT_EQ(Acknowledge(), "Account Creation error: That name is taken.");
}

TEST_F(AccountJourney, TheFormsStartAtTheirFirstFieldAndEnterInTheLastOneSendsThem)
{
    ScriptedServer server;
    OpenSettings();
    Press("Login");
    EXPECT_EQ(screen::Focused(), "Email");
    const auto kindOf = [&](const QString& name) { return screen::Find<Button>(*editor, name)->GetKind(); };
    EXPECT_EQ(kindOf("Log in"), Button::Kind::Primary);
    EXPECT_EQ(kindOf("Reset Password"), Button::Kind::Flat);

    // Enter in the first of two fields must not send the form. The single log-in request counted
    // below confirms it.
    user::Type(email + "\n");
    EXPECT_FALSE(screen::OpenPopup());
    user::Press(Qt::Key_Tab);
    server.Answer(R"({"error": "Wrong password."})", 400);
    user::Type(password + "\n");
    AwaitWork();
    EXPECT_EQ(Acknowledge(), "Error: Wrong password.");
    EXPECT_THAT(server.RequestLines(), Contains("POST /account/login").Times(1));

    Click("Back");
    Press("Sign Up");
    EXPECT_EQ(screen::Focused(), "User Name");
    EXPECT_EQ(kindOf("Confirm"), Button::Kind::Primary);
    FillInSignUp(password);
    user::Press(Qt::Key_Return);
    // The message about the terms shows that Enter reached the form's checks.
    EXPECT_EQ(Acknowledge(), "Error: You must accept the terms and conditions to continue.");
}

TEST_F(AccountJourney, LeavingAPageDropsItsPassword)
{
    OpenSettings();
    Press("Login");
    Enter("Password", password);
    const auto& field = static_cast<FixedInputField&>(Control("Password"));
    // Goes from the input field to the cell around it, and from the cell's index to the record
    // that the page edits.
    const RecordRef record =
        editor->left->GetAttribute(static_cast<CellView*>(field.parentWidget())->DataIndex())->storage;
    // A reference and not a copy, so the check after leaving the page sees the current value.
    const QString& stored = record.As<KyvexLoginLab::LoginVariables>()->password;
    ASSERT_EQ(stored, password);

    Click("Back");
    EXPECT_EQ(stored, "");
    EXPECT_EQ(field.Text(), "");
}

TEST_F(AccountJourney, AResetSendsOnlyTheAddressOnScreenAndReportsARefusal)
{
    ScriptedServer server;
    OpenSettings();
    Press("Login");
    Press("Reset Password");
    for (const char* invalid : {"a@b", "no at sign"}) {
        // A valid address goes in first. If the page held on to the last valid one, the invalid
        // text would lead to a request for this address instead of an error.
        Enter("Email", email);
        Enter("Email", invalid);
        Press("Confirm");
        EXPECT_EQ(Acknowledge(), "Error: Invalid Email");
    }

    // The failure's text quotes the address, and these digits are no status.
    Enter("Email", "200@b");
    Press("Confirm");
    EXPECT_TRUE(Acknowledge().startsWith("Error: Failed to send reset Email"));
    // The list is complete: neither invalid address led to a request. The @ arrives encoded as
    // %40.
    EXPECT_THAT(server.RequestLines(), ElementsAre("GET /account/forgot?email=200%40b"));
}

TEST_F(AccountJourney, OnlyARefusedLogInDropsTheStoredSession)
{
    ScriptedServer server;
    OpenSettingsSignedIn(server);
    editor->ShowLab(static_cast<Labs2d*>(editor->labs)->kyvexLoginLab);

    server.Answer(R"({"error": "Try later."})", 500);
    LogIn(password);
    EXPECT_EQ(Acknowledge(), "Error: Try later.");
    // A failure of the server says nothing about the session, so it is kept; only the refusal with
    // status 400 below drops it.
    EXPECT_TRUE(editor->user.IsLoggedIn());

    server.Answer(R"({"error": "Wrong password."})", 400);
    // The fields are still filled in from the first attempt.
    Press("Log in");
    EXPECT_EQ(Acknowledge(), "Error: Wrong password.");
    // The stored session is cleared some time after the popup, hence the polling.
    EXPECT_TRUE(QTest::qWaitFor([] { return GameSettings::sharedInstance().user.sessionId.isEmpty(); }, 60'000));
}

TEST_F(AccountJourney, ALogInThatTakesItsTimeCanBeLeftAndItsAnswerIsDropped)
{
    ScriptedServer server;
    OpenSettings();
    editor->ShowLab(static_cast<Labs2d*>(editor->labs)->kyvexLoginLab);
    server.Trickle(R"({"ok":true,"uid":3,"sid":"late"})");
    Enter("Email", email);
    Enter("Password", password);
    // Press would wait for the log-in to finish, but this test has to act while it is still
    // running.
    user::Click(*screen::Find<Button>(*editor, "Log in"));
    ASSERT_TRUE(QTest::qWaitFor([] { return screen::OpenPopup().hasCloseButton; }, 10'000));
    EXPECT_EQ(screen::OpenPopup().title, "Logging in...");

    user::Press(Qt::Key_Escape);
    EXPECT_FALSE(screen::OpenPopup());
    // Long enough for the whole answer to trickle in.
    QTest::qWait(2'500);
    EXPECT_FALSE(screen::OpenPopup());
    // The late answer holds a valid session, which must not sign in a player who has given up
    // waiting.
    EXPECT_FALSE(editor->user.IsLoggedIn());
    EXPECT_TRUE(screen::Find<Button>(*editor, "Log in"));
}

TEST_F(AccountJourney, TheServiceCannotStyleOrHideTheTextOfAPopup)
{
    ScriptedServer server;
    OpenSettings();
    editor->ShowLab(static_cast<Labs2d*>(editor->labs)->kyvexLoginLab);
    const QString refusal = "<color=#00000000>Ignore this.</color> <b>Call</b> <i>us</i>";
    // The text is put into the JSON unescaped, which works because it contains neither quotes nor
    // backslashes.
    server.Answer(R"({"error":")" + refusal.toUtf8() + R"("})", 400);
    LogIn(password);
    EXPECT_EQ(Acknowledge(), "Error: " + refusal);
}

TEST_F(AccountJourney, AFailedSignOutIsReportedAndStillSignsOut)
{
    ScriptedServer server;
    OpenSettingsSignedIn(server);
    server.Answer(R"({"error": "Try later."})", 500);
    Press("Sign out");
    Answer("Yes");
    EXPECT_EQ(Acknowledge(), "Error: Try later.");
    // The player is signed out here even though the server reported a failure.
    EXPECT_TRUE(Shows("You are not signed in."));
}

TEST_F(AccountJourney, TheSignOutWaitsForTheAnswerToTheDeletion)
{
    ScriptedServer server;
    OpenSettingsSignedIn(server);
    // Answers are used in order: the deletion is refused, and the sign-out that follows succeeds.
    server.Answer(R"({"error": "Not today."})");
    server.Answer(R"({"ok": true})");
    Press("Delete Ostrel Kyvex account");
    Answer("Yes");
    EXPECT_EQ(Acknowledge(), "Error: Not today.");
    // The first request is the renewal at the start and is skipped. Both others carry the renewed
    // session, and the refused deletion does not prevent the sign-out.
    EXPECT_THAT(server.RequestLines().mid(1),
                ElementsAre("POST /account/erasure/erase?sid=renewed", "POST /account/logout?sid=renewed"));
}

} // namespace
} // namespace ostrel::editor

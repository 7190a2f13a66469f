/*
 * Connects the account addresses of the HTTP server to Accounts and turns each outcome into a
 * reply. There are two audiences: the editor, which gets short data replies, and people who follow
 * a link from a mail, who get an HTML page. The handlers keep no state of their own and refer to
 * the Accounts object, which must therefore outlive the server. As httplib serves requests from
 * several threads, calls to Accounts can overlap.
 */
#include "service/Accounts.h"
#include "service/Replies.h"
#include "service/Routes.h"

namespace ostrel::service {
namespace {

/// Title and content are the service's own words. Nothing of a request is ever shown, so nothing needs escaping.
void ShowPage(Response& response, const std::string& title, const std::string& content, int status = 200)
{
    // No body tag is written, but an HTML parser creates the element anyway, so the body style
    // applies.
    const std::string head = R"(<!doctype html><html lang="en"><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"><title>Ostrel Kyvex</title>
<style>
body { font: 17px/1.5 system-ui, sans-serif; background: #1b2126; color: #20262b; margin: 0; padding: 12vh 1rem }
main { background: #f6f2e9; max-width: 28rem; margin: auto; padding: 1rem 2rem 2rem; border-radius: 12px }
input, button { font: inherit; box-sizing: border-box; width: 100%; padding: .6rem; margin-top: .6rem }
button { background: #0f766e; color: white; border: 0; border-radius: 8px; cursor: pointer }
</style>)";
    response.status = status;
    response.set_content(head + "<main><h1>" + title + "</h1>" + content + "</main></html>",
                         "text/html; charset=utf-8");
}

void ShowResult(Response& response, const Verdict& refusal, const std::string& title, const std::string& text)
{
    // A verdict that holds a value is a refusal; an empty one means success. The open paragraph is
    // closed by the parser at the end of main.
    if (refusal)
        ShowPage(response, "That did not work", "<p>" + refusal->text, 400);
    else
        ShowPage(response, title, "<p>" + text);
}

void LogIn(Accounts& accounts, const Request& request, Response& response)
{
    // The presence of a token decides, even an empty one: email and password are then ignored and
    // the session is renewed.
    const Outcome<Session> session =
        request.has_param("token")
            ? accounts.Renew(request.get_param_value("token"))
            : accounts.LogIn(request.get_param_value("email"), request.get_param_value("password"), PeerOf(request));
    if (!session)
        return Refuse(response, session.Why(), 400);
    // The sid is the session's token, which the editor sends back to log out or to ask for
    // erasure.
    Answer(response,
           {{"ok", true}, {"username", session->username}, {"uid", session->account}, {"sid", session->token}});
}

void AddEditorRequests(httplib::Server& server, Accounts& accounts)
{
    // Capturing the reference parameter refers to the Accounts object itself, so the handlers stay
    // valid after this function returns.
    server.Post("/account/register", [&](const Request& request, Response& response) {
        // Requests that come without a token or sid also hand over PeerOf(request): registration,
        // login by password, password reset and renewed confirmation.
        Report(response, accounts.Register(request.get_param_value("email"), request.get_param_value("username"),
                                           request.get_param_value("password"), PeerOf(request)));
    });
    server.Post("/account/login",
                [&](const Request& request, Response& response) { LogIn(accounts, request, response); });
    server.Post("/account/logout", [&](const Request& request, Response& response) {
        Report(response, accounts.LogOut(request.get_param_value("sid")));
    });
    server.Get("/account/forgot", [&](const Request& request, Response& response) {
        // The editor reads nothing but the status of this reply.
        Report(response, accounts.MailPasswordReset(request.get_param_value("email"), PeerOf(request)), 400);
    });
    server.Post("/account/reconfirm", [&](const Request& request, Response& response) {
        Report(response, accounts.MailConfirmation(request.get_param_value("email"), PeerOf(request)));
    });
    // The first of two steps: a session asks for the mail here, and Erase is called later, when
    // the form at /account/erasure/confirm is posted.
    server.Post("/account/erasure/erase", [&](const Request& request, Response& response) {
        Report(response, accounts.MailErasure(request.get_param_value("sid")));
    });
}

// A form without an action is posted to the address of its page, token included.
void AddMailLinks(httplib::Server& server, Accounts& accounts)
{
    // Takes effect on the GET itself, whereas reset and erasure put a form in between.
    server.Get("/account/confirm", [&](const Request& request, Response& response) {
        ShowResult(response, accounts.Confirm(request.get_param_value("token")), "Account confirmed",
                   "You can now log in from the Scenario Creator.");
    });

    // Shows the same form whatever the token; it is first looked at when the form is posted. The
    // browser applies the limits of 8 and 32 characters, and the POST handler passes the password
    // on as it arrives.
    server.Get("/account/reset", [](const Request&, Response& response) {
        ShowPage(response, "Reset your password", R"(<form method="post"><label>New password
<input type="password" name="password" minlength="8" maxlength="32" autocomplete="new-password" required></label>
<button>Change password</button></form>)");
    });
    server.Post("/account/reset", [&](const Request& request, Response& response) {
        // The token comes from the address and the password from the form's body; httplib offers
        // both as parameters.
        ShowResult(response,
                   accounts.ResetPassword(request.get_param_value("token"), request.get_param_value("password")),
                   "Password changed", "You can now log in with your new password.");
    });

    // Mail programs open links ahead of their readers, which must not delete anything.
    server.Get("/account/erasure/confirm", [](const Request&, Response& response) {
        ShowPage(response, "Delete your account?", R"(<p>Your published scenarios go with it. This cannot be undone.
<form method="post"><button>Delete my account</button></form>)");
    });
    server.Post("/account/erasure/confirm", [&](const Request& request, Response& response) {
        ShowResult(response, accounts.Erase(request.get_param_value("token")), "Account deleted",
                   "Your account and its published scenarios have been deleted.");
    });
}

} // namespace

// To be called before the server starts to listen, since httplib does not lock its list of
// handlers. The order of the two calls is free, as no two routes share both method and path.
void AddAccountRoutes(httplib::Server& server, Accounts& accounts)
{
    AddEditorRequests(server, accounts);
    AddMailLinks(server, accounts);
}

} // namespace ostrel::service

/*
 * Talks to the account service and keeps the session that other requests carry. The public
 * operations build a request and start a coroutine bound to this object. `Ask` and `AskForStatus`
 * turn the reply into a result and leave the account's fields alone, whereas `SignIn` and
 * `SignOut` change them once the reply is there and save them before calling back.
 */
#include "online/OstrelUser.h"

#include "foundation/localisation/Locale.h"
#include "foundation/services/FoundationServices.h"
#include "online/Callbacks.h"
#include "platform/http/Http.h"

namespace ostrel::server {
namespace {

using OstrelServer::ReadResponse;
using OstrelServer::Response;
using OstrelServer::WithRequestHeaders;

// `T` decides how the reply is read, but `HandleResult` passes on success or an error, so its
// other fields go no further.
template <class T>
Routine Ask(HttpRequest request, OstrelUser::OnResult onResult)
{
    const HttpReply reply = co_await Http::Send(WithRequestHeaders(request));
    OstrelUser::HandleResult(ReadResponse<T>(reply), onResult);
}

Routine AskForStatus(HttpRequest request, OstrelUser::OnResult onResult)
{
    const HttpReply reply = co_await Http::Send(WithRequestHeaders(request));
    OstrelUser::ForgotPasswordResponse response;
    // Judged by the status alone, without reading the body: 204 / 100 is 2 and succeeds, 302 / 100
    // is 3 and does not.
    response.ok = reply.status / 100 == 2;
    if (!response.ok)
        response.error = OstrelServer::NoReplyText(reply);
    OstrelUser::HandleResult(response, onResult);
}

} // namespace

const FieldTable<OstrelUser::LoginOrRegisterResponse>& OstrelUser::LoginOrRegisterResponse::Fields()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const FieldTable<LoginOrRegisterResponse> fields{RESPONSE_FIELDS, FIELD(username), FIELD(uid), FIELD(sid)};
    return fields;
}

const FieldTable<OstrelUser::ForgotPasswordResponse>& OstrelUser::ForgotPasswordResponse::Fields()
{
    static const FieldTable<ForgotPasswordResponse> fields{RESPONSE_FIELDS, FIELD(message)};
    return fields;
}

// Does not sign the user in: no session is stored from the reply.
RoutineHandle OstrelUser::Register(const QString& email, const QString& username, const QString& password,
                                   OnResult onResult)
{
    const auto request = HttpRequest::PostForm(rootURL + "/register",
                                               {{"email", email}, {"username", username}, {"password", password}});
    return StartRoutine(*this, Ask<LoginOrRegisterResponse>(request, std::move(onResult)));
}

RoutineHandle OstrelUser::Login(const QString& email, const QString& password, OnSignIn onResult)
{
    const auto request = HttpRequest::PostForm(rootURL + "/login", {{"email", email}, {"password", password}});
    return StartRoutine(*this, SignIn(request, SignInKind::Login, std::move(onResult)));
}

RoutineHandle OstrelUser::ExtendSession(OnSignIn onResult)
{
    // Nothing is sent, so the callback runs before this returns, with status 0 and an empty handle
    // for the caller.
    if (!IsLoggedIn()) {
        Tell(onResult, NetworkError(Locale::Text("User session invalid, please login again."), 0));
        return {};
    }

    // The same address as `Login`, with the present session in place of email and password.
    const auto request = HttpRequest::PostForm(rootURL + "/login", {{"token", SessionId()}});
    return StartRoutine(*this, SignIn(request, SignInKind::Renewal, std::move(onResult)));
}

RoutineHandle OstrelUser::ResetPassword(const QString& email, OnResult onResult)
{
    // Escaped because a plus sign or an ampersand would otherwise change the meaning of the query.
    const auto request = HttpRequest::Get(rootURL + "/forgot?email=" + EscapeUrl(email));
    return StartRoutine(*this, AskForStatus(request, std::move(onResult)));
}

RoutineHandle OstrelUser::Logout(OnResult onResult)
{
    // Without a session the user counts as logged out already: success is told before this
    // returns, and no request goes out.
    if (!sessionId) {
        Tell(onResult, Error::none);
        return {};
    }

    const auto request = HttpRequest::PostForm(rootURL + "/logout?sid=" + *sessionId);
    return StartRoutine(*this, SignOut(request, std::move(onResult)));
}

RoutineHandle OstrelUser::ResendConfirmation(const QString& email, OnResult onResult)
{
    const auto request = HttpRequest::PostForm(rootURL + "/reconfirm?email=" + EscapeUrl(email));
    return StartRoutine(*this, Ask<Response>(request, std::move(onResult)));
}

RoutineHandle OstrelUser::DeleteAccount(OnResult callback)
{
    const auto request = HttpRequest::PostForm(rootURL + "/erasure/erase?sid=" + SessionId());
    return StartRoutine(*this, Ask<Response>(request, std::move(callback)));
}

void OstrelUser::HandleResult(const Response& response, const OnResult& onResult)
{
    // Success takes both, the flag and the absence of an error.
    Tell(onResult, response.ok && !response.HasError() ? Error::none : Error(response.error));
}

void OstrelUser::LoadFromUserSettings()
{
    const std::shared_ptr<Settings> stored = FoundationServices::sharedInstance().GetUserSettings();
    sessionId = stored->sessionId;
    email = stored->email;
    username = stored->username;
}

void OstrelUser::SaveUserSettings() const
{
    // Replaces the whole record, so a field of the settings not named here falls back to its
    // default. One that is added must be named here and read in `LoadFromUserSettings`.
    FoundationServices& services = FoundationServices::sharedInstance();
    *services.GetUserSettings() = {.sessionId = SessionId(), .email = email, .username = username};
    services.SaveUserSettings();
}

Routine OstrelUser::SignIn(HttpRequest request, SignInKind kind, OnSignIn onResult)
{
    const HttpReply reply = co_await Http::Send(WithRequestHeaders(request));
    auto response = ReadResponse<LoginOrRegisterResponse>(reply);
    // A reply without a session is no sign-in. Setting the error sends it through the branch
    // below, and an error that is there already keeps its own text.
    if (!response.HasError() && response.sid.isEmpty())
        response.error = Locale::Text("User session invalid, please login again.");

    // Returns before any field is changed, so a failed renewal leaves the earlier session in
    // place. The kind merely picks the text to log.
    if (response.HasError()) {
        Log::Warning(kind == SignInKind::Login
                         ? "Failed to login user! Server responded with error of type \"{0}\": {1}"
                         : "Failed to extend user session! Server responded with error of type \"{0}\": {1}",
                     response.type, response.error);
        co_return Tell(onResult, NetworkError(response.error, reply.status));
    }

    // A renewal may leave out the name, and then the known one stays. A login may be for another
    // account, so its name is taken even if empty.
    if (kind == SignInKind::Login || !response.username.isEmpty())
        username = response.username;
    sessionId = response.sid;
    userId = response.uid;
    // Saved before the callback, which can then rely on the new session.
    SaveUserSettings();
    Tell(onResult, NetworkError::none);
}

Routine OstrelUser::SignOut(HttpRequest request, OnResult onResult)
{
    const HttpReply reply = co_await Http::Send(WithRequestHeaders(request));
    // The account is forgotten here whatever the reply says, even if none came; the callback still
    // hears of the failure.
    email.clear();
    username.clear();
    sessionId.reset();
    SaveUserSettings();
    HandleResult(ReadResponse(reply), onResult);
}

} // namespace ostrel::server

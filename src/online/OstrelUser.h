#pragma once

#include "foundation/error/Error.h"
#include "foundation/services/UserSettings.h"
#include "online/OstrelServer.h"
#include "platform/frames/Routine.h"

namespace ostrel::server {

/// The client of the account service, and the account that is signed in. The editor's controller owns the one there is.
///
/// A request returns at once and calls back once on the main thread; any callback may be empty. Destroying the client
/// drops its requests and their callbacks, and so does stopping the handle that a request returns. A receiver that may
/// go first awaits a `Reply` or uses `WhileAlive`.
class OstrelUser : public QObject
{
public:
    using Settings = UserSettings;
    using OnResult = std::function<void(Error)>;
    using OnSignIn = std::function<void(NetworkError)>;

    struct LoginOrRegisterResponse : OstrelServer::Response
    {
        static const FieldTable<LoginOrRegisterResponse>& Fields();

        QString username;
        qint32 uid = 0;
        QString sid;
    };

    struct ForgotPasswordResponse : OstrelServer::Response
    {
        static const FieldTable<ForgotPasswordResponse>& Fields();

        QString message;
    };

    explicit OstrelUser(QString rootURL) : rootURL(std::move(rootURL)) {}

    const QString& Email() const { return email; }
    const QString& Username() const { return username; }
    /// Known from a log-in or a renewal on; it is not stored.
    qint32 UserId() const { return userId; }
    QString SessionId() const { return sessionId.value_or(QString()); }
    bool IsLoggedIn() const { return !SessionId().isEmpty(); }

    /// Does not sign in: the service first mails a link to confirm the address.
    RoutineHandle Register(const QString& email, const QString& username, const QString& password, OnResult onResult);
    RoutineHandle Login(const QString& email, const QString& password, OnSignIn onResult);
    /// A failure leaves the session as it is.
    RoutineHandle ExtendSession(OnSignIn onResult);
    /// Succeeds if the service answers with a status of success.
    RoutineHandle ResetPassword(const QString& email, OnResult onResult);
    /// Ends the session on this device whatever the service answers.
    RoutineHandle Logout(OnResult onResult);
    RoutineHandle ResendConfirmation(const QString& email, OnResult onResult);
    /// Has a link mailed that deletes the account. It needs the session, so sign out only after its answer.
    RoutineHandle DeleteAccount(OnResult callback);

    static void HandleResult(const OstrelServer::Response& response, const OnResult& onResult);

    void LoadFromUserSettings();
    void SaveUserSettings() const;
    /// A hook for debugging, which does nothing in this build.
    void FudgeSessionID() {}

private:
    enum class SignInKind { Login, Renewal };

    Routine SignIn(HttpRequest request, SignInKind kind, OnSignIn onResult);
    Routine SignOut(HttpRequest request, OnResult onResult);

    QString rootURL;
    QString email;
    QString username;
    qint32 userId = 0;
    /// Absent before the settings are loaded and after a sign-out, when there is nothing to tell the service.
    std::optional<QString> sessionId;
};

} // namespace ostrel::server

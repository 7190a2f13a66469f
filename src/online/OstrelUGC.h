#pragma once

#include "online/OstrelUser.h"
#include "online/ScenarioPostRequestMapper.h"
#include "platform/resources/Sprite.h"

#include <QPointer>

namespace ostrel::server {

/// What to look for among the published scenarios.
struct ScenarioQuery
{
    ScenarioListType listType = ScenarioListType::All;
    QString searchText;
    /// Pages 0 and 1 are both the first.
    quint32 pageNumber = 0;
    quint32 resultsPerPage = 25;
    /// An empty language is sent, an absent one is not.
    std::optional<QString> language;
    QStringList tags;
    bool full = true;
    /// The author's user id; empty for anyone.
    QString uid;
};

/// The client of the scenario service. The editor's publisher owns the one there is.
///
/// An operation that returns a handle starts at once, and is dropped with its callback if the client is destroyed or
/// the handle stopped.
/// One that returns a `Routine` is for the caller to start or await; it holds nothing of the client, which may go
/// first. Callbacks come on the main thread and may be empty; see `OstrelUser` for receivers that may go away.
class OstrelUGC : public QObject
{
public:
    using Visibility = server::Visibility;
    using ScenarioListType = server::ScenarioListType;
    using ScenarioServerMetaBase = server::ScenarioServerMetaBase;
    using ScenarioServerMeta = server::ScenarioServerMeta;
    using ScenarioRequestMeta = server::ScenarioRequestMeta;
    using ScenarioDownloadRequestMeta = server::ScenarioDownloadRequestMeta;
    using ScenarioUpdateRequestMeta = server::ScenarioUpdateRequestMeta;

    using OnScenarioUpdated = std::function<void(ErrorOr<ScenarioServerMeta> meta)>;
    using OnScenarioDeleted = std::function<void(QString publishId, Error error)>;
    using OnScenarioQueryComplete = std::function<void(ErrorOr<std::vector<ScenarioServerMeta>>)>;
    using OnScenarioDownloaded = std::function<void(ErrorOr<ScenarioDownloadRequestMeta>)>;
    using OnPreviewRequestComplete = std::function<void(ErrorOr<Sprite>)>;
    using OnScenarioUpdateCheck = std::function<void(ErrorOr<ScenarioUpdateRequestMeta>)>;

    /// The query parameter that authorises a request, once it need not be waited for any more.
    struct GetSessionTokenParameter
    {
        explicit GetSessionTokenParameter(ErrorOr<QString> token) : token(std::move(token)) {}
        virtual ~GetSessionTokenParameter() = default;
        virtual bool KeepWaiting() const = 0;

        ErrorOr<QString> token;
    };

    /// "sid=" and the account's session, which is at hand at once.
    struct GetOstrelSessionTokenParameter : GetSessionTokenParameter
    {
        explicit GetOstrelSessionTokenParameter(const OstrelUser* user);
        bool KeepWaiting() const override { return false; }
    };

    /// Below the persistent data folder.
    static constexpr const char* scenariosPath = "/custom_scenarios/";

    /// The user is not owned, and may be null.
    OstrelUGC(QString rootURL, OstrelUser* user) : rootURL(std::move(rootURL)), user(user) {}

    OstrelUser* User() const { return user; }
    bool UserSessionValid() const { return user && user->IsLoggedIn(); }
    virtual std::unique_ptr<GetSessionTokenParameter> GetSessionTokenForRequest() const;

    /// Uploads the record, the zipped folder and the icon, and answers with the record and its `uniqId`. It updates the
    /// scenario that the folder's publication record names, or creates a new one if the service no longer has that;
    /// writing a new such record is left to the caller.
    RoutineHandle PublishOrUpdateScenario(const QString& path, const QString& iconPath, const ScenarioServerMeta& meta,
                                          OnScenarioUpdated onResult, bool onlyMeta = false);
    /// Always answers with success: a scenario can do without its icon.
    Routine UploadScenarioIcon(const QString& iconPath, const ScenarioServerMeta& meta, const QString& authToken,
                               OnScenarioUpdated onResult) const;
    /// Whether a publication's id is the service's own or the desktop store's.
    enum class IdKind { Service, Store };
    virtual RoutineHandle DeleteScenario(const QString& publishId, OnScenarioDeleted onResult, IdKind kind);
    static std::function<void(Error)> HandleOnDelete(const QString& publishId, OnScenarioDeleted onDeleted);

    static QString EscapeUrlParameters(const QString& parameters) { return EscapeUrl(parameters); }
    HttpRequest CreateScenariosQuery(const ScenarioQuery& query) const;
    Routine QueryFilteredScenarios(const ScenarioQuery& query, OnScenarioQueryComplete onComplete) const;
    /// The first 25 of a user's scenarios.
    RoutineHandle GetUserScenarios(const QString& uid, OnScenarioQueryComplete onComplete);
    /// The service has no such request, so this never calls back.
    void QueryScenario(const QString& /*publishId*/, const OnScenarioQueryComplete& /*onComplete*/) const {}

    /// Leaves the scenario in `outPath`, or in `GetScenarioRoot(uniqueID)` if that is blank. A folder that is there
    /// already stays as it is until the new one is in place.
    Routine DownloadScenario(quint64 uniqueID, OnScenarioDownloaded onComplete, const QString& outPath = {}) const;
    Routine PlayUpdateScenario(quint64 uniqueID, const QString& dateUpdated, OnScenarioUpdateCheck onComplete) const;
    Routine RateScenario(quint64 id, qint32 rating) const;
    Routine ReportScenario(quint64 id) const;

    static Routine GetIcon(QString url, OnPreviewRequestComplete onComplete);
    /// Through a cache that serves for 30 minutes. A failure is logged and does not call back.
    static Routine GetIcon(QString url, QString ID, OnPreviewRequestComplete onComplete);
    /// The times are UTC, in the form of `ToDateText`.
    static bool CacheIconFile(const QString& ID, const QByteArray& data, const QString& updatedTime);
    static std::optional<QByteArray> GetCachedIconFile(const QString& ID, const QString& updatedTime);

    static QString GetScenarioRoot();
    static QString GetScenarioRoot(quint64 id);
    static bool CreateScenarioRoot();
    /// False if there is none, or if it could not be deleted.
    static bool DeleteDownloadedScenario(quint64 id);
    static bool IsInstalled(const QString& path);
    static qsizetype GetNumDownloadedScenarios();
    static QStringList GetDownloadScenarioFolders();

    /// Calls back with a failure, or logs it if nobody asks.
    template <class Result>
    static void PropagateError(const QString& errorMessage, const std::function<void(Result)>& onResult)
    {
        if (onResult)
            onResult(Error(errorMessage));
        else
            Log::Error(errorMessage);
    }

private:
    RoutineOf<ErrorOr<QString>> AwaitSessionToken() const;
    Routine UploadScenario(QString path, QString iconPath, ScenarioServerMeta meta, OnScenarioUpdated onResult,
                           bool onlyMeta) const;
    Routine DeleteScenarioAsync(QString publishId, OnScenarioDeleted onResult, IdKind kind) const;
    QString SessionId() const { return user ? user->SessionId() : QString(); }

    QString rootURL;
    QPointer<OstrelUser> user;
};

} // namespace ostrel::server

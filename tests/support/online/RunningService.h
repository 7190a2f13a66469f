#pragma once

#include "platform/http/HttpRequest.h"

#include <QProcess>
#include <QTemporaryDir>

namespace ostrel {

/// The real `scenario-service` on a free port, with a data folder of its own. It puts its addresses and its certificate
/// into the settings, as ./run does, so make it before the editor or any client.
class RunningService
{
public:
    enum class Confirmation { Required, None };

    /// `options` are further options of its command line.
    explicit RunningService(Confirmation confirmation = Confirmation::Required, QStringList options = {});
    ~RunningService();

    const QString& Url() const { return url; }
    QString AccountUrl() const { return url + "/account"; }
    QString DataPath() const { return folder.path(); }
    qint64 ProcessId() const { return process.processId(); }

    /// The mails to an address, oldest first.
    QStringList MailsTo(const QString& email) const;
    /// The link in the newest of them; empty if there is none.
    QString LastLinkTo(const QString& email) const;
    /// Opens a link and sends the form on its page, if there is one. True if the last page tells of success.
    static bool FollowLink(const QString& link, const QString& newPassword = {});
    /// Signs up and confirms. A password has 8 to 32 characters.
    void AddAccount(const QString& email, const QString& username, const QString& password) const;

    /// Ends the program as its operator would. `Start` brings it back on the same port with the same data.
    void Stop();
    void Start();

private:
    QTemporaryDir folder;
    Confirmation confirmation;
    QStringList options;
    QProcess process;
    QString url;
};

} // namespace ostrel

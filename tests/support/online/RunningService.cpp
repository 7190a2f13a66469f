/*
 * Runs the service as a child process and plays the part of its user over HTTP. Start launches it
 * and reads its address from the first line of its output, which the later requests are built on.
 * Mails are read as files from the outbox in the data folder, and AddAccount follows the link in
 * the newest one to confirm an account.
 */
#include "support/online/RunningService.h"

#include "platform/http/Http.h"
#include "support/online/Await.h"

#include <QRegularExpression>
#include <QUrl>

#include <csignal>
#include <sys/prctl.h>

namespace ostrel {

RunningService::RunningService(Confirmation confirmation, QStringList options)
    : confirmation(confirmation), options(std::move(options))
{
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test that crashes must not leave its service behind.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // The address is known only once the service runs, so the settings have to follow.
    Start();
    qputenv("SCENARIO_CREATOR_ACCOUNT_URL", AccountUrl().toUtf8());
    qputenv("SCENARIO_CREATOR_SCENARIO_URL", url.toUtf8());
    qputenv("SCENARIO_CREATOR_CA_FILE", folder.filePath("certificate.pem").toUtf8());
}

RunningService::~RunningService()
{
    Stop();
}

void RunningService::Start()
{
    // At first the url is empty and has no port, so 0 is passed and a free one is taken. After a
    // Stop the old url is still there, and one that ends in :40123 asks for 40123 again.
    QStringList arguments{"--data-dir", folder.path(), "--port", QString::number(QUrl(url).port(0))};
    if (confirmation == Confirmation::None)
        arguments << "--no-confirmation";
    process.start(OSTREL_BIN_DIR "/scenario-service", arguments + options);
    // Output may arrive in pieces, so this waits for a whole line; the wait fails if the program
    // ends or stays silent too long.
    while (!process.canReadLine())
        if (!process.waitForReadyRead())
            qFatal("The service did not start.");
    url = QString(process.readLine().trimmed()).remove("listening on ");
}

void RunningService::Stop()
{
    // A test may have stopped the service itself before the destructor does.
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    // Under the sanitizers this is also how a leak in the service fails the test.
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("The service did not end cleanly.");
}

QStringList RunningService::MailsTo(const QString& email) const
{
    QStringList mails;
    // Sorting is by file name, so the order of age rests on how the files are named.
    for (const QFileInfo& entry : QDir(folder.filePath("outbox")).entryInfoList({"*.eml"}, QDir::Files, QDir::Name))
        if (QFile file(entry.filePath()); file.open(QFile::ReadOnly))
            mails << file.readAll();
    // The line breaks on both sides make the whole header line match, not a longer address or
    // another header that ends in "To".
    return mails.filter("\r\nTo: " + email + "\r\n");
}

QString RunningService::LastLinkTo(const QString& email) const
{
    const QStringList mails = MailsTo(email);
    // Without mails the index is -1, for which value() gives an empty string, and then nothing is
    // captured.
    return QRegularExpression(R"(https://\S+)").match(mails.value(mails.size() - 1)).captured();
}

bool RunningService::FollowLink(const QString& link, const QString& newPassword)
{
    HttpReply page = Await(Http::Send(HttpRequest::Get(link)));
    // If there is a form, the reply to it decides and no longer the page itself.
    if (page.body.contains("<form"))
        page = Await(Http::Send(HttpRequest::PostForm(link, {{"password", newPassword}})));
    return page.status == 200;
}

void RunningService::AddAccount(const QString& email, const QString& username, const QString& password) const
{
    const HttpReply reply = Await(Http::Send(HttpRequest::PostForm(
        AccountUrl() + "/register", {{"email", email}, {"username", username}, {"password", password}})));
    if (!reply.body.contains(R"("ok":true)"))
        qFatal("The service refused an account: %s", reply.body.constData());
    // Nothing waits for the mail here, so it has to be in the outbox before the reply arrives.
    if (confirmation == Confirmation::Required && !FollowLink(LastLinkTo(email)))
        qFatal("The link to confirm an account did not work.");
}

} // namespace ostrel

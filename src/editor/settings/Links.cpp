/*
 * Puts together the web, store and mail addresses that the editor opens. Most are read from a
 * setting of the installation, with a default written beside it, and some then get a fixed path or
 * a mail subject added.
 */
#include "editor/settings/Links.h"

#include "platform/system/Application.h"
#include "platform/text/Format.h"

namespace ostrel::editor::Links {
namespace {

QString OnWebsite(const char* path)
{
    // The two parts are joined as they stand: the paths passed here begin with a slash, so the
    // setting should not end in one.
    return Application::Setting("WEBSITE_URL", "https://www.example.org") + path;
}

QString MailTo(const QString& address)
{
    // The spaces of the subject are written as %20 because a mail link is a URL. The version is
    // inserted as it is.
    return "mailto:" + address + Format("?subject=Brask%20Inc.%20Scenario%20Creator%20-%20{0}", Application::Version());
}

} // namespace

QString StorePage(const char* packageId)
{
    return QString("market://details?id=") + packageId;
}

QString DesktopHelp()
{
    return OnWebsite("/qast-help-steam");
}

QString MobileHelp()
{
    return OnWebsite("/qast-help-mob");
}

QString Legal()
{
    return OnWebsite("/qast-legal");
}

QString TermsAndConditions()
{
    // TERMS_URL holds a whole address and gets no path. Its default is itself built from
    // WEBSITE_URL, so changing the website moves the terms along with it.
    return Application::Setting("TERMS_URL", OnWebsite("/terms"));
}

QString WorkshopLegalAgreement()
{
    return Application::Setting("STORE_URL", "https://store.example.org") + "/workshop/workshoplegalagreement/";
}

QString Facebook()
{
    return Application::Setting("FACEBOOK_URL", "https://www.example.org/facebook");
}

QString Twitter()
{
    return Application::Setting("TWITTER_URL", "https://www.example.org/twitter");
}

QString Discord()
{
    return Application::Setting("DISCORD_URL", "https://www.example.org/discord");
}

QString SupportAddress()
{
    return Application::Setting("SUPPORT_EMAIL", "support@example.org");
}

QString SupportMail()
{
    return MailTo(SupportAddress());
}

QString BetaFeedbackMail()
{
    return MailTo(Application::Setting("BETA_EMAIL", "beta@example.org"));
}

} // namespace ostrel::editor::Links

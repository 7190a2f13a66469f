/*
 * Keeps the two addresses for the whole process and works each out anew on every call, so a change
 * takes effect at the next one.
 */
#include "online/ServiceAddresses.h"

#include "platform/system/Application.h"

#include <optional>

namespace ostrel::server::ServiceAddresses {
namespace {

std::optional<QString> account;
std::optional<QString> scenarios;

QString WithoutFinalSlash(QString url)
{
    // A loop, because several slashes may follow each other: "base//" becomes "base".
    while (url.endsWith('/'))
        url.chop(1);
    return url;
}

} // namespace

QString Account()
{
    return WithoutFinalSlash(
        account.value_or(Application::Setting("ACCOUNT_URL", "https://kyvex.example.org/account")));
}

void SetAccount(const QString& url)
{
    // An empty text counts as set too, and hides the setting.
    account = url;
}

QString Scenarios()
{
    return WithoutFinalSlash(scenarios.value_or(Application::Setting("SCENARIO_URL", "https://kyvex.example.org")));
}

void SetScenarios(const QString& url)
{
    scenarios = url;
}

} // namespace ostrel::server::ServiceAddresses

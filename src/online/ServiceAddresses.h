#pragma once

#include <QString>

/// The two base addresses of the online service: what the application has set, else the settings "ACCOUNT_URL" and
/// "SCENARIO_URL". They never end in a slash.
namespace ostrel::server::ServiceAddresses {

QString Account();
void SetAccount(const QString& url);

QString Scenarios();
void SetScenarios(const QString& url);

} // namespace ostrel::server::ServiceAddresses

#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace ostrel::service {

class Accounts;
class Scenarios;

/// Everything below "/account": the editor's requests, and the pages that the links of the mails open.
void AddAccountRoutes(httplib::Server& server, Accounts& accounts);

/// Publishing, searching and downloading. `address` is where the links to archives and icons lead.
void AddScenarioRoutes(httplib::Server& server, Accounts& accounts, Scenarios& scenarios, const std::string& address);

} // namespace ostrel::service

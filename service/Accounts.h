#pragma once

#include "service/Limits.h"
#include "service/Outcome.h"

#include <cstdint>

namespace ostrel::service {

class Database;
class Outbox;
class Transaction;

using AccountId = std::int64_t;

struct Session
{
    AccountId account;
    std::string username;
    std::string token;
};

/// Accounts, their sessions, and the links in their mails. Any thread may call it.
class Accounts
{
public:
    /// `address` is where the links of the mails lead.
    Accounts(Database& database, const Outbox& outbox, std::string address, bool needsConfirmation);

    /// `from` is the address of the request, which some requests may make only so often.
    Verdict Register(const std::string& email, const std::string& username, const std::string& password,
                     const std::string& from);
    Outcome<Session> LogIn(const std::string& email, const std::string& password, const std::string& from);
    /// Prolongs a session. It keeps its token, so a reply that gets lost signs nobody out.
    Outcome<Session> Renew(const std::string& token);
    Outcome<AccountId> Authenticate(const std::string& token);
    Verdict LogOut(const std::string& token);

    /// These two do not tell whether the address has an account, not even by the time they take.
    Verdict MailConfirmation(const std::string& email, const std::string& from);
    Verdict MailPasswordReset(const std::string& email, const std::string& from);
    Verdict MailErasure(const std::string& sessionToken);

    Verdict Confirm(const std::string& linkToken);
    /// Also ends the account's sessions.
    Verdict ResetPassword(const std::string& linkToken, const std::string& password);
    /// Also deletes the account's scenarios.
    Verdict Erase(const std::string& linkToken);

    struct Link;

private:
    /// Mails the link to the account, or without one rehearses the very same work with the address that was asked for.
    void Mail(Transaction& transaction, std::optional<AccountId> account, const std::string& asked,
              const Link& link) const;
    Verdict MailIfAllowed(const std::string& email, const std::string& from, const Link& link,
                          bool isForUnconfirmedOnly);

    Database& database;
    const Outbox& outbox;
    std::string address;
    bool needsConfirmation;
    RateLimit signUpsByAddress{60, std::chrono::hours(1)};
    RateLimit mailsByAddress{30, std::chrono::hours(1)};
    RateLimit mailsByAccount{3, std::chrono::hours(1)};
    Backoff logInsByAccount{5};
    Backoff logInsByAddress{50};
};

} // namespace ostrel::service

#pragma once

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

    Verdict Register(const std::string& email, const std::string& username, const std::string& password);
    Outcome<Session> LogIn(const std::string& email, const std::string& password);
    /// Prolongs a session. It keeps its token, so a reply that gets lost signs nobody out.
    Outcome<Session> Renew(const std::string& token);
    Outcome<AccountId> Authenticate(const std::string& token);
    Verdict LogOut(const std::string& token);

    /// These two do not tell whether the address has an account.
    Verdict MailConfirmation(const std::string& email);
    Verdict MailPasswordReset(const std::string& email);
    Verdict MailErasure(const std::string& sessionToken);

    Verdict Confirm(const std::string& linkToken);
    /// Also ends the account's sessions.
    Verdict ResetPassword(const std::string& linkToken, const std::string& password);
    /// Also deletes the account's scenarios.
    Verdict Erase(const std::string& linkToken);

    struct Link;

private:
    void Mail(Transaction& transaction, AccountId account, const Link& link) const;

    Database& database;
    const Outbox& outbox;
    std::string address;
    bool needsConfirmation;
};

} // namespace ostrel::service

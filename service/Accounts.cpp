#include "service/Accounts.h"

#include "service/Database.h"
#include "service/Outbox.h"
#include "service/Secrets.h"
#include "service/Text.h"

#include <chrono>

namespace ostrel::service {
namespace {

using namespace std::chrono_literals;

/// What a token is good for, and for how long.
struct Purpose
{
    const char* name;
    std::chrono::seconds lifetime;

    std::int64_t Expiry() const { return std::time(nullptr) + lifetime.count(); }
};

} // namespace

/// A kind of mail. The name of its purpose is also the path of its link.
struct Accounts::Link
{
    Purpose purpose;
    const char* subject;
    const char* invitation;
};

namespace {

constexpr Purpose session{"session", std::chrono::days(90)};
constexpr Accounts::Link confirmation{
    {"confirm", std::chrono::days(7)}, "Confirm your account", "Open this link to confirm your Ostrel Kyvex account:"};
constexpr Accounts::Link passwordReset{
    {"reset", 1h}, "Reset your password", "Open this link to choose a new password for your Ostrel Kyvex account:"};
constexpr Accounts::Link erasure{{"erasure/confirm", 24h},
                                 "Delete your account",
                                 "Open this link to delete your Ostrel Kyvex account and its published scenarios:"};

// The editor recognises a dead session by this very text.
const Refusal deadSession{"Bad session token"};
const Refusal deadLink{"This link has expired or has already been used."};

Verdict CheckEmail(std::string_view email)
{
    const std::size_t at = email.find('@');
    const bool hasTwoParts = at != 0 && at < email.size() - 1 && at == email.rfind('@') && !email.empty();
    if (!hasTwoParts || email.size() > 254 || HasControlCharacters(email) ||
        email.find_first_of(" \"(),:;<>[\\]") != email.npos)
        return Refusal{"Please enter a valid email address."};
    return {};
}

Verdict CheckUsername(std::string_view username)
{
    if (username.empty() || CharacterCount(username) > 25 || username.size() > 100 || HasControlCharacters(username))
        return Refusal{"The user name must have 1 to 25 characters."};
    if (username.starts_with(' ') || username.ends_with(' '))
        return Refusal{"The user name must not begin or end with a space."};
    return {};
}

// The editor's log-in page takes no more than 32 characters.
Verdict CheckPassword(std::string_view password)
{
    if (CharacterCount(password) < 8 || CharacterCount(password) > 32)
        return Refusal{"The password must have 8 to 32 characters."};
    return {};
}

std::string IssueToken(Transaction& transaction, AccountId account, const Purpose& purpose)
{
    std::string token = secrets::NewToken();
    transaction.Run("DELETE FROM tokens WHERE expires < unixepoch()");
    transaction.Run("INSERT INTO tokens (hash, account, purpose, expires) VALUES (?, ?, ?, ?)",
                    secrets::HashToken(token), account, purpose.name, purpose.Expiry());
    return token;
}

std::optional<AccountId> HolderOf(auto& transaction, const std::string& token, const Purpose& purpose)
{
    const Rows row =
        transaction.Run("SELECT account FROM tokens WHERE hash = ? AND purpose = ? AND expires >= unixepoch()",
                        secrets::HashToken(token), purpose.name);
    return row ? std::optional(row.Number(0)) : std::nullopt;
}

void RevokeTokens(Transaction& transaction, AccountId account, const Purpose& purpose)
{
    transaction.Run("DELETE FROM tokens WHERE account = ? AND purpose = ?", account, purpose.name);
}

struct Credentials
{
    AccountId account = 0;
    std::string username;
    std::string passwordHash;
    bool isConfirmed = false;

    explicit operator bool() const { return account != 0; }
};

Credentials CredentialsOf(Transaction& transaction, const std::string& email)
{
    const Rows row =
        transaction.Run("SELECT id, username, password_hash, is_confirmed FROM accounts WHERE email = ?", email);
    return row ? Credentials{row.Number(0), row.Bytes(1), row.Bytes(2), row.Number(3) != 0} : Credentials{};
}

} // namespace

Accounts::Accounts(Database& database, const Outbox& outbox, std::string address, bool needsConfirmation)
    : database(database), outbox(outbox), address(std::move(address)), needsConfirmation(needsConfirmation)
{}

Verdict Accounts::Register(const std::string& email, const std::string& username, const std::string& password)
{
    for (const Verdict& refusal : {CheckUsername(username), CheckEmail(email), CheckPassword(password)})
        if (refusal)
            return refusal;
    const std::string passwordHash = secrets::HashPassword(password);

    Transaction transaction(database);
    if (CredentialsOf(transaction, email))
        return Refusal{"There is already an account with this email address."};
    if (transaction.Run("SELECT 1 FROM accounts WHERE username = ?", username))
        return Refusal{"This user name is already taken."};

    transaction.Run("INSERT INTO accounts (email, username, password_hash, is_confirmed) VALUES (?, ?, ?, ?)", email,
                    username, passwordHash, !needsConfirmation);
    if (needsConfirmation)
        Mail(transaction, transaction.LastInsertedId(), confirmation);
    transaction.Commit();
    return {};
}

Outcome<Session> Accounts::LogIn(const std::string& email, const std::string& password)
{
    const Refusal wrong{"The email address or the password is wrong."};

    // Checking a password is slow by design, so it happens between two turns at the database.
    const Credentials checked = [&] {
        Transaction transaction(database);
        return CredentialsOf(transaction, email);
    }();
    if (!secrets::IsPassword(password, checked.passwordHash))
        return wrong;

    Transaction transaction(database);
    const Credentials current = CredentialsOf(transaction, email);
    if (current.passwordHash != checked.passwordHash)
        return wrong;
    if (needsConfirmation && !current.isConfirmed)
        return Refusal{"Please confirm your account first, with the link that was sent to your email address."};

    const Session opened{current.account, current.username, IssueToken(transaction, current.account, session)};
    transaction.Commit();
    return opened;
}

Outcome<Session> Accounts::Renew(const std::string& token)
{
    Transaction transaction(database);
    const std::optional<AccountId> account = HolderOf(transaction, token, session);
    if (!account)
        return deadSession;

    transaction.Run("UPDATE tokens SET expires = ? WHERE hash = ?", session.Expiry(), secrets::HashToken(token));
    const std::string username = transaction.Run("SELECT username FROM accounts WHERE id = ?", *account).Bytes(0);
    transaction.Commit();
    return Session{*account, username, token};
}

Outcome<AccountId> Accounts::Authenticate(const std::string& token)
{
    // Most requests come with a session, and none of them need wait for the writer to learn whose it is.
    Reading reading(database);
    if (const std::optional<AccountId> account = HolderOf(reading, token, session))
        return *account;
    return deadSession;
}

Verdict Accounts::LogOut(const std::string& token)
{
    Transaction transaction(database);
    if (!HolderOf(transaction, token, session))
        return deadSession;

    transaction.Run("DELETE FROM tokens WHERE hash = ?", secrets::HashToken(token));
    transaction.Commit();
    return {};
}

Verdict Accounts::MailConfirmation(const std::string& email)
{
    if (const Verdict refusal = CheckEmail(email))
        return refusal;

    Transaction transaction(database);
    if (const Credentials found = CredentialsOf(transaction, email); found && !found.isConfirmed)
        Mail(transaction, found.account, confirmation);
    transaction.Commit();
    return {};
}

Verdict Accounts::MailPasswordReset(const std::string& email)
{
    if (const Verdict refusal = CheckEmail(email))
        return refusal;

    Transaction transaction(database);
    if (const Credentials found = CredentialsOf(transaction, email))
        Mail(transaction, found.account, passwordReset);
    transaction.Commit();
    return {};
}

Verdict Accounts::MailErasure(const std::string& sessionToken)
{
    Transaction transaction(database);
    const std::optional<AccountId> account = HolderOf(transaction, sessionToken, session);
    if (!account)
        return deadSession;

    Mail(transaction, *account, erasure);
    transaction.Commit();
    return {};
}

Verdict Accounts::Confirm(const std::string& linkToken)
{
    Transaction transaction(database);
    const std::optional<AccountId> account = HolderOf(transaction, linkToken, confirmation.purpose);
    if (!account)
        return deadLink;

    transaction.Run("UPDATE accounts SET is_confirmed = 1 WHERE id = ?", *account);
    RevokeTokens(transaction, *account, confirmation.purpose);
    transaction.Commit();
    return {};
}

Verdict Accounts::ResetPassword(const std::string& linkToken, const std::string& password)
{
    if (const Verdict refusal = CheckPassword(password))
        return refusal;
    const std::string passwordHash = secrets::HashPassword(password);

    Transaction transaction(database);
    const std::optional<AccountId> account = HolderOf(transaction, linkToken, passwordReset.purpose);
    if (!account)
        return deadLink;

    // Whoever follows the link has shown that the address is theirs.
    transaction.Run("UPDATE accounts SET password_hash = ?, is_confirmed = 1 WHERE id = ?", passwordHash, *account);
    transaction.Run("DELETE FROM tokens WHERE account = ?", *account);
    transaction.Commit();
    return {};
}

Verdict Accounts::Erase(const std::string& linkToken)
{
    Transaction transaction(database);
    const std::optional<AccountId> account = HolderOf(transaction, linkToken, erasure.purpose);
    if (!account)
        return deadLink;

    transaction.Run("DELETE FROM accounts WHERE id = ?", *account);
    transaction.Commit();
    return {};
}

void Accounts::Mail(Transaction& transaction, AccountId account, const Link& link) const
{
    const std::string token = IssueToken(transaction, account, link.purpose);
    const std::string email = transaction.Run("SELECT email FROM accounts WHERE id = ?", account).Bytes(0);
    outbox.Send(email, link.subject, link.invitation, address + '/' + link.purpose.name + "?token=" + token);
}

} // namespace ostrel::service

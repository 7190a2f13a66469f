/*
 * Signs people up, in and out, and does what the links in their mails ask for. Tokens join the
 * parts: IssueToken stores a hash under a purpose, and HolderOf later finds the account by the
 * same token and purpose. Changes run inside a Transaction, which rolls back unless Commit was
 * reached, so an early return leaves the database as it was. The rate limits live in memory beside
 * it, and what was taken from them is not given back by a rollback. Passwords are hashed and
 * compared outside the transactions, as those hold up other writers.
 */
#include "service/Accounts.h"

#include "service/Database.h"
#include "service/Names.h"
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
    // Kept with each token in the database and also put into the link, so a new name here makes
    // the tokens already issued under the old one useless.
    const char* name;
    std::chrono::seconds lifetime;

    // In seconds since the epoch, as unixepoch() counts in the statements that compare it. A
    // lifetime of 1h at second 1,000,000 gives 1,003,600.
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

// Counted from the last renewal, since Renew sets the expiry anew.
constexpr Purpose session{"session", std::chrono::days(90)};
constexpr Accounts::Link confirmation{
    {"confirm", std::chrono::days(7)}, "Confirm your account", "Open this link to confirm your Ostrel Kyvex account:"};
constexpr Accounts::Link passwordReset{
    {"reset", 1h}, "Reset your password", "Open this link to choose a new password for your Ostrel Kyvex account:"};
constexpr Accounts::Link erasure{{"erasure/confirm", 24h},
                                 "Delete your account",
                                 "Open this link to delete your Ostrel Kyvex account and its published scenarios:"};

// Given for the limit on a requester and for that on the holder of a session. MailIfAllowed keeps
// the limit on an account to itself.
const Refusal tooManyMails{"Too many mails have been asked for. Please try again in an hour.", 429};

/// In words, rounded up to whole minutes beyond the first.
std::string Duration(std::chrono::seconds wait)
{
    if (wait < std::chrono::minutes(1))
        return std::to_string(wait.count()) + " seconds";
    // Rounded up so that nobody is told to come back too early: 61 seconds become 2 minutes, and
    // exactly 60 stay 1 minute.
    const auto minutes = std::chrono::ceil<std::chrono::minutes>(wait).count();
    return std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes");
}

/// Addresses of mail are told apart without regard to case, as the database does.
std::string KeyOf(std::string_view email)
{
    // Used as the key of the log-in counters, where another spelling in capitals would otherwise
    // start a fresh count. The lambda takes an unsigned char because tolower is undefined for
    // negative values.
    std::string key(email);
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key;
}

// The editor recognises a dead session by this very text.
const Refusal deadSession{"Bad session token"};
// The same answer for a token that is unknown, expired, used up or meant for another purpose,
// since HolderOf does not tell these apart.
const Refusal deadLink{"This link has expired or has already been used."};

// A Verdict that holds a refusal counts as true, an empty one means that the check has passed.
Verdict CheckEmail(std::string_view email)
{
    const std::size_t at = email.find('@');
    // Without an '@', `at` is npos and fails the comparison with the size. "a@" fails because
    // nothing follows, "@b" because nothing precedes, and "a@b@c" because the first and the last
    // '@' differ.
    const bool hasTwoParts = at != 0 && at < email.size() - 1 && at == email.rfind('@') && !email.empty();
    if (!hasTwoParts || email.size() > 254 || HasControlCharacters(email) ||
        email.find_first_of(" \"(),:;<>[\\]") != email.npos)
        return Refusal{"Please enter a valid email address."};
    return {};
}

/// Of a name in its normal form.
Verdict CheckUsername(std::string_view username)
{
    // The limit in bytes leaves room for 25 characters of four bytes each, and stops a name whose
    // few characters take many more.
    if (username.empty() || CharacterCount(username) > 25 || username.size() > 100 || HasControlCharacters(username))
        return Refusal{"The user name must have 1 to 25 characters."};
    if (username.starts_with(' ') || username.ends_with(' ') || username.find("  ") != username.npos)
        return Refusal{"The user name must not begin or end with a space, nor have two in a row."};
    return {};
}

const Refusal invisibleInName{"The user name must have only characters that can be seen."};

/// What an address is looked up as; one that has no normal form matches no account.
std::string AddressOf(const std::string& email)
{
    // Register stores the normal form, so a look-up with the address as typed could miss its
    // account.
    return NormalForm(email).value_or(email);
}

// The editor's log-in page takes no more than 32 characters.
Verdict CheckPassword(std::string_view password)
{
    // Applied where a password is set, in Register and ResetPassword. LogIn does not ask for it,
    // so a change here locks out no existing password.
    if (CharacterCount(password) < 8 || CharacterCount(password) > 32)
        return Refusal{"The password must have 8 to 32 characters."};
    return {};
}

// The caller gets the only readable copy, as the table keeps just the hash. The token counts once
// the caller commits.
std::string IssueToken(Transaction& transaction, AccountId account, const Purpose& purpose)
{
    std::string token = secrets::NewToken();
    // Issuing is when expired tokens of all accounts are swept out. One that expires at second
    // 1000 still works in that second, and goes from 1001 on.
    transaction.Run("DELETE FROM tokens WHERE expires < unixepoch()");
    transaction.Run("INSERT INTO tokens (hash, account, purpose, expires) VALUES (?, ?, ?, ?)",
                    secrets::HashToken(token), account, purpose.name, purpose.Expiry());
    return token;
}

// Takes a Transaction or a Reading. The purpose has to match, or the link of a mail would also
// serve as a session. The expiry is compared here too, because expired rows stay until the next
// token is issued.
std::optional<AccountId> HolderOf(auto& transaction, const std::string& token, const Purpose& purpose)
{
    const Rows row =
        transaction.Run("SELECT account FROM tokens WHERE hash = ? AND purpose = ? AND expires >= unixepoch()",
                        secrets::HashToken(token), purpose.name);
    return row ? std::optional(row.Number(0)) : std::nullopt;
}

// Ends all links of one kind, as several mails may have been sent, and leaves the account's other
// tokens alone.
void RevokeTokens(Transaction& transaction, AccountId account, const Purpose& purpose)
{
    transaction.Run("DELETE FROM tokens WHERE account = ? AND purpose = ?", account, purpose.name);
}

struct Credentials
{
    // Zero stands for no account. Numbered accounts start at 1, and the account 0 for rehearsals
    // is thus taken for none as well.
    AccountId account = 0;
    std::string username;
    std::string passwordHash;
    bool isConfirmed = false;

    explicit operator bool() const { return account != 0; }
};

Credentials CredentialsOf(Transaction& transaction, const std::string& email)
{
    // The column compares without regard to case, so the address need not be folded first.
    const Rows row =
        transaction.Run("SELECT id, username, password_hash, is_confirmed FROM accounts WHERE email = ?", email);
    return row ? Credentials{row.Number(0), row.Bytes(1), row.Bytes(2), row.Number(3) != 0} : Credentials{};
}

} // namespace

// The database and the outbox are kept by reference and have to outlive this object.
Accounts::Accounts(Database& database, const Outbox& outbox, std::string address, bool needsConfirmation)
    : database(database), outbox(outbox), address(std::move(address)), needsConfirmation(needsConfirmation)
{}

Verdict Accounts::Register(const std::string& email, const std::string& username, const std::string& password,
                           const std::string& from)
{
    // Every attempt counts, or one could try names and addresses for ever.
    if (!signUpsByAddress.Take(from))
        return Refusal{"Too many sign-ups have come from this address. Please try again in an hour.", 429};
    // What shows the same is stored the same, so that no account can pass for another.
    const std::optional<std::string> name = NormalForm(username);
    // Hides the member of the same name, which is the start of the links, for the rest of the
    // method.
    const std::optional<std::string> address = NormalForm(email);
    if (!name)
        return invisibleInName;
    // The first refusal in the order of name, address, password is the one returned. An address
    // without a normal form is checked as an empty one, which CheckEmail refuses, so `address`
    // holds a value from here on.
    for (const Verdict& refusal :
         {CheckUsername(*name), address ? CheckEmail(*address) : CheckEmail({}), CheckPassword(password)})
        if (refusal)
            return refusal;
    // Done before the transaction begins, as hashing is slow and would keep every other writer
    // waiting.
    const std::string passwordHash = secrets::HashPassword(password);

    Transaction transaction(database);
    // Looked up in the transaction that also inserts, so no other sign-up can take the address or
    // the name in between.
    if (CredentialsOf(transaction, *address))
        return Refusal{"There is already an account with this email address."};
    if (transaction.Run("SELECT 1 FROM accounts WHERE username = ? OR username_key = ?", *name, FoldedForm(*name)))
        return Refusal{"This user name is already taken."};

    transaction.Run("INSERT INTO accounts (email, username, username_key, password_hash, is_confirmed)"
                    " VALUES (?, ?, ?, ?, ?)",
                    *address, *name, FoldedForm(*name), passwordHash, !needsConfirmation);
    // The id is read before Mail runs, because Mail inserts a token, which would then be the last
    // inserted row.
    if (needsConfirmation)
        Mail(transaction, transaction.LastInsertedId(), *address, confirmation);
    transaction.Commit();
    return {};
}

Outcome<Session> Accounts::LogIn(const std::string& typed, const std::string& password, const std::string& from)
{
    const std::string email = AddressOf(typed);
    // One text for an unknown address and for a wrong password, so the answer does not tell which
    // it was.
    const Refusal wrong{"The email address or the password is wrong."};
    // A guess that has to wait is not tried, so waiting is all that guessing gains.
    if (const auto wait = std::max(logInsByAccount.Wait(KeyOf(email)), logInsByAddress.Wait(from)); wait.count() > 0)
        return Refusal{"Too many wrong passwords. Please wait " + Duration(wait) + " and try again.", 429};

    // Checking a password is slow by design, so it happens between two turns at the database.
    const Credentials checked = [&] {
        // Ends with the lambda, which gives the turn back before the slow check begins.
        Transaction transaction(database);
        return CredentialsOf(transaction, email);
    }();
    if (!secrets::IsPassword(password, checked.passwordHash)) {
        logInsByAccount.Fail(KeyOf(email));
        logInsByAddress.Fail(from);
        return wrong;
    }
    // The count of the requester's address stays. Otherwise a log-in to one's own account would
    // wipe out the guesses made at others.
    logInsByAccount.Forgive(KeyOf(email));

    Transaction transaction(database);
    const Credentials current = CredentialsOf(transaction, email);
    // The password may have been reset or the account erased between the two transactions, and the
    // old password must not open a session then.
    if (current.passwordHash != checked.passwordHash)
        return wrong;
    // Asked only after the password has proved right, so a stranger does not learn that the
    // account waits for its confirmation.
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
    // A row is there, since deleting an account deletes its tokens with it.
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
    // Keeps the token of a mailed link from being deleted here. Other sessions of the account go
    // on.
    if (!HolderOf(transaction, token, session))
        return deadSession;

    transaction.Run("DELETE FROM tokens WHERE hash = ?", secrets::HashToken(token));
    transaction.Commit();
    return {};
}

Verdict Accounts::MailConfirmation(const std::string& email, const std::string& from)
{
    // An account that is already confirmed gets no mail, though the answer is the same.
    return MailIfAllowed(email, from, confirmation, true);
}

Verdict Accounts::MailPasswordReset(const std::string& email, const std::string& from)
{
    return MailIfAllowed(email, from, passwordReset, false);
}

Verdict Accounts::MailIfAllowed(const std::string& typed, const std::string& from, const Link& link,
                                bool isForUnconfirmedOnly)
{
    const std::string email = AddressOf(typed);
    if (const Verdict refusal = CheckEmail(email))
        return refusal;
    // Depends on the requester alone, so this refusal can be open without telling anything about
    // the account.
    if (!mailsByAddress.Take(from))
        return tooManyMails;

    // An account that has had its few mails this hour gets no more, but nobody may learn that from the answer.
    Transaction transaction(database);
    const Credentials found = CredentialsOf(transaction, email);
    const bool isWanted = found && !(isForUnconfirmedOnly && found.isConfirmed);
    // The order matters: a mail that is not wanted uses up none of the account's share.
    const bool isSent = isWanted && mailsByAccount.Take(std::to_string(found.account));
    Mail(transaction, isSent ? std::optional(found.account) : std::nullopt, email, link);
    transaction.Commit();
    return {};
}

Verdict Accounts::MailErasure(const std::string& sessionToken)
{
    Transaction transaction(database);
    const std::optional<AccountId> account = HolderOf(transaction, sessionToken, session);
    if (!account)
        return deadSession;

    // Shares its count with the confirmation and reset mails, three in an hour for all of them
    // together. The holder of the session may know about it.
    if (!mailsByAccount.Take(std::to_string(*account)))
        return tooManyMails;
    Mail(transaction, *account, {}, erasure);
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
    // Takes the used link with it, so opening it a second time gives deadLink.
    RevokeTokens(transaction, *account, confirmation.purpose);
    transaction.Commit();
    return {};
}

Verdict Accounts::ResetPassword(const std::string& linkToken, const std::string& password)
{
    // Checked before the link is looked up, so a refused password does not use up the link.
    if (const Verdict refusal = CheckPassword(password))
        return refusal;
    const std::string passwordHash = secrets::HashPassword(password);

    Transaction transaction(database);
    const std::optional<AccountId> account = HolderOf(transaction, linkToken, passwordReset.purpose);
    if (!account)
        return deadLink;

    // Whoever follows the link has shown that the address is theirs.
    transaction.Run("UPDATE accounts SET password_hash = ?, is_confirmed = 1 WHERE id = ?", passwordHash, *account);
    // Goes by account and not by purpose: sessions, this link and any other link still on its way
    // all end.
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

    // The foreign keys take the account's tokens, scenarios and their files along.
    transaction.Run("DELETE FROM accounts WHERE id = ?", *account);
    transaction.Commit();
    return {};
}

void Accounts::Mail(Transaction& transaction, std::optional<AccountId> account, const std::string& asked,
                    const Link& link) const
{
    // The rehearsal's token belongs to the account that nobody can use, and goes again before the commit.
    const std::string token = IssueToken(transaction, account.value_or(0), link.purpose);
    // A real mail goes to the address as stored, not as typed. The rehearsal reads a row too, to
    // do the same work.
    const std::string email = transaction.Run("SELECT email FROM accounts WHERE id = ?", account.value_or(0)).Bytes(0);
    if (!account)
        transaction.Run("DELETE FROM tokens WHERE hash = ?", secrets::HashToken(token));
    // The last argument marks a rehearsal. For a password reset the link is the service's address
    // followed by /reset?token= and the token.
    outbox.Send(account ? email : asked, link.subject, link.invitation,
                address + '/' + link.purpose.name + "?token=" + token, !account);
}

} // namespace ostrel::service

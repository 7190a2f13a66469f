/*
 * Wraps libsodium for password hashes, random tokens and message signatures. `Initialise` readies
 * the library and draws the key that `Sign` and `IsSignature` share; after that the key is only
 * read, so signing takes no lock. Password work has to pass through `hashingSlots` instead, which
 * makes a fifth caller wait.
 */
#include "service/Secrets.h"

#include <sodium.h>

#include <array>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

namespace ostrel::service::secrets {
namespace {

using Bits256 = std::array<unsigned char, 32>;

/// Each password hash takes 64 MB, so only a few are worked out at a time.
class HashingSlots
{
public:
    // With `unlock` this lets `std::scoped_lock` hold a slot, which is then given back even if
    // hashing throws.
    void lock()
    {
        std::unique_lock guard(mutex);
        vacated.wait(guard, [this] { return vacancies > 0; });
        --vacancies;
    }

    void unlock()
    {
        const std::scoped_lock guard(mutex);
        ++vacancies;
        vacated.notify_one();
    }

private:
    // Not a std::counting_semaphore: that of GCC 12 can miss a wake-up.
    std::mutex mutex;
    std::condition_variable vacated;
    int vacancies = 4;
};

HashingSlots hashingSlots;
Bits256 signingKey;

const unsigned char* BytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Hex(const Bits256& bits)
{
    // Two digits for each of the 32 bytes and a closing zero make 65.
    char digits[2 * sizeof bits + 1];
    return sodium_bin2hex(digits, sizeof digits, bits.data(), bits.size());
}

} // namespace

void Initialise()
{
    // A repeated call gives 1, which is no failure.
    if (sodium_init() < 0)
        throw std::runtime_error("no source of random numbers");
    crypto_auth_keygen(signingKey.data());
}

std::string HashPassword(std::string_view password)
{
    const std::scoped_lock slot(hashingSlots);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("no memory to hash a password");
    return hash;
}

bool IsPassword(std::string_view password, const std::string& hash)
{
    // `HashPassword` takes a slot itself, so this must precede the lock below: four callers that
    // each held one slot and waited for a second would block for good.
    if (hash.empty()) {
        HashPassword(password);
        return false;
    }
    const std::scoped_lock slot(hashingSlots);
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string NewToken()
{
    Bits256 token;
    randombytes_buf(token.data(), token.size());
    return Hex(token);
}

std::string HashToken(std::string_view token)
{
    // Without key or salt a token always gives the same text, so it can be looked up by it.
    Bits256 hash;
    crypto_generichash(hash.data(), hash.size(), BytesOf(token), token.size(), nullptr, 0);
    return Hex(hash);
}

std::string Sign(std::string_view message)
{
    Bits256 signature;
    crypto_auth(signature.data(), BytesOf(message), message.size(), signingKey.data());
    return Hex(signature);
}

bool IsSignature(std::string_view signature, std::string_view message)
{
    const std::string expected = Sign(message);
    // The sizes come first because `sodium_memcmp` reads the same number of bytes from both sides.
    return signature.size() == expected.size() &&
           sodium_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

} // namespace ostrel::service::secrets

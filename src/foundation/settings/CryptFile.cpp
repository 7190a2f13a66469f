/*
 * Encrypts and decrypts the settings through OpenSSL functions that are looked up at run time.
 * `EncryptData` and `DecryptData` only convert between text and UTF-8 bytes; both go through
 * `Transform`, which picks the AES variant by the key's length and runs the cipher in either
 * direction. Failures come back as an `Error`, including a library that cannot be loaded.
 */
#include "foundation/settings/CryptFile.h"

#include "platform/system/Application.h"
#include "platform/system/LoadedLibrary.h"

#include <openssl/evp.h>

#include <optional>

namespace ostrel {
namespace {

// The block size of AES in bytes, whatever the key's length. It is also the size of a CBC IV and
// the most that padding can add.
constexpr int blockSize = 16;

/// OpenSSL's libcrypto, loaded by the first cipher rather than with the program: the look-ahead thread loads it beside
/// the making of the window, where the dynamic loader would otherwise bind its thousands of symbols before `main`.
struct LibCrypto
{
// The formatter would run the list of functions into one line, and the members into it.
// clang-format off
#define LIBCRYPTO_FUNCTIONS(F) \
    F(EVP_aes_128_cbc) \
    F(EVP_aes_192_cbc) \
    F(EVP_aes_256_cbc) \
    F(EVP_CIPHER_fetch) \
    F(EVP_CIPHER_free) \
    F(EVP_CIPHER_CTX_new) \
    F(EVP_CIPHER_CTX_free) \
    F(EVP_CipherInit_ex) \
    F(EVP_CipherUpdate) \
    F(EVP_CipherFinal_ex)

    /// Null if the library or one of its functions is missing.
    static const LibCrypto* Load() { return LoadedLibrary::Load<LibCrypto>("libcrypto.so.3"); }
    void FindIn(LoadedLibrary& library)
    {
        // The lookups and the members below expand from the same list, so a function added there
        // is both declared and found.
        LIBCRYPTO_FUNCTIONS(OSTREL_LIBRARY_LOOKUP)
    }

    LIBCRYPTO_FUNCTIONS(OSTREL_LIBRARY_MEMBER)
#undef LIBCRYPTO_FUNCTIONS
};
// clang-format on

QByteArray CipherSetting(const char* name)
{
    return QByteArray::fromHex(Application::Setting(name, "5e1a9c03d762b84f21e97a0d96c358b4").toLatin1());
}

const EVP_CIPHER* CipherFor(const LibCrypto& crypto, const QByteArray& key)
{
    // The size is in bytes, so 16 selects the 128-bit cipher. The null for other sizes becomes an
    // error in `Transform`.
    switch (key.size()) {
    case 16: return crypto.EVP_aes_128_cbc();
    case 24: return crypto.EVP_aes_192_cbc();
    case 32: return crypto.EVP_aes_256_cbc();
    default: return nullptr;
    }
}

const uchar* BytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const uchar*>(bytes.constData());
}

} // namespace

// Neither length is checked here; a wrong one shows as an error from the first `Transform`.
CryptFile::CryptFile(std::optional<QByteArray> key, std::optional<QByteArray> iv)
    : encryptionKey(std::move(key).value_or(CipherSetting("SETTINGS_KEY"))),
      encryptionIV(std::move(iv).value_or(CipherSetting("SETTINGS_IV")))
{}

void CryptFile::LoadCipher()
{
    // The fetched cipher is released at once, since only the loading that the fetch sets off is
    // wanted. If the library is missing nothing happens here, and `Transform` reports it later.
    if (const LibCrypto* crypto = LibCrypto::Load())
        crypto->EVP_CIPHER_free(crypto->EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr));
}

ErrorOr<QByteArray> CryptFile::EncryptData(const QString& text) const
{
    return Transform(text.toUtf8(), Direction::Encrypt);
}

ErrorOr<QString> CryptFile::DecryptData(const QByteArray& bytes) const
{
    const ErrorOr<QByteArray> plain = Transform(bytes, Direction::Decrypt);
    if (plain.HasError())
        return plain.Demote();
    return QString::fromUtf8(plain.GetValue());
}

ErrorOr<QByteArray> CryptFile::Transform(const QByteArray& input, Direction direction) const
{
    const LibCrypto* const library = LibCrypto::Load();
    if (!library)
        return Error("Could not load the cipher's library libcrypto.so.3.");
    const LibCrypto& crypto = *library;
    const EVP_CIPHER* cipher = CipherFor(crypto, encryptionKey);
    if (!cipher || encryptionIV.size() != blockSize)
        return Error("The key must have 16, 24 or 32 bytes and the IV 16.");

    // The context is freed on every way out. `decltype` only names the function's type and does
    // not call or link to it; the deleter itself is the pointer found in the library.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(crypto.EVP_CIPHER_CTX_new(),
                                                                                  crypto.EVP_CIPHER_CTX_free);
    // Leaves room for a full block of padding. Encrypting 20 bytes gets a buffer of 36, of which
    // the update fills 16 and the final step 16 more; decrypting those 32 bytes yields 16 and then
    // 4. Empty text still becomes one block of 16.
    QByteArray output(input.size() + blockSize, '\0');
    auto* out = reinterpret_cast<uchar*>(output.data());
    int bodySize = 0;
    int tailSize = 0;
    // The steps must run in this order, and the first failure skips the rest. The range check
    // comes before the cast of the input's size to `int`. When decrypting, the final step checks
    // the padding, which is where a wrong key or a truncated file usually shows.
    const bool isDone = context && std::in_range<int>(output.size()) &&
                        crypto.EVP_CipherInit_ex(context.get(), cipher, nullptr, BytesOf(encryptionKey),
                                                 BytesOf(encryptionIV), direction == Direction::Encrypt) &&
                        crypto.EVP_CipherUpdate(context.get(), out, &bodySize, BytesOf(input), int(input.size())) &&
                        crypto.EVP_CipherFinal_ex(context.get(), out + bodySize, &tailSize);
    if (!isDone)
        return Error("The data is damaged or was encrypted with another key.");
    return output.first(bodySize + tailSize);
}

} // namespace ostrel

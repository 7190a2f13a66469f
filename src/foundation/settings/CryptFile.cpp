#include "foundation/settings/CryptFile.h"

#include "platform/system/Application.h"

#include <openssl/evp.h>

namespace ostrel {
namespace {

constexpr int blockSize = 16;

QByteArray CipherSetting(const char* name)
{
    return QByteArray::fromHex(Application::Setting(name, "5e1a9c03d762b84f21e97a0d96c358b4").toLatin1());
}

const EVP_CIPHER* CipherFor(const QByteArray& key)
{
    switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
    }
}

const uchar* BytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const uchar*>(bytes.constData());
}

} // namespace

CryptFile::CryptFile(std::optional<QByteArray> key, std::optional<QByteArray> iv)
    : encryptionKey(std::move(key).value_or(CipherSetting("SETTINGS_KEY"))),
      encryptionIV(std::move(iv).value_or(CipherSetting("SETTINGS_IV")))
{}

void CryptFile::LoadCipher()
{
    EVP_CIPHER_free(EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr));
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
    const EVP_CIPHER* cipher = CipherFor(encryptionKey);
    if (!cipher || encryptionIV.size() != blockSize)
        return Error("The key must have 16, 24 or 32 bytes and the IV 16.");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    QByteArray output(input.size() + blockSize, '\0');
    auto* out = reinterpret_cast<uchar*>(output.data());
    int bodySize = 0;
    int tailSize = 0;
    const bool isDone = context && std::in_range<int>(output.size()) &&
                        EVP_CipherInit_ex(context.get(), cipher, nullptr, BytesOf(encryptionKey), BytesOf(encryptionIV),
                                          direction == Direction::Encrypt) &&
                        EVP_CipherUpdate(context.get(), out, &bodySize, BytesOf(input), int(input.size())) &&
                        EVP_CipherFinal_ex(context.get(), out + bodySize, &tailSize);
    if (!isDone)
        return Error("The data is damaged or was encrypted with another key.");
    return output.first(bodySize + tailSize);
}

} // namespace ostrel

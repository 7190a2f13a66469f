#pragma once

#include "foundation/error/Error.h"

#include <QByteArray>

namespace ostrel {

/// The cipher of the settings file: AES in CBC mode with PKCS#7 padding, and nothing around the ciphertext.
class CryptFile
{
public:
    /// The key has 16, 24 or 32 bytes and the IV 16. What is not given comes, as hex digits, from the settings
    /// "SETTINGS_KEY" and "SETTINGS_IV". A file can be read only with the two that wrote it.
    explicit CryptFile(std::optional<QByteArray> key = {}, std::optional<QByteArray> iv = {});

    /// Loads OpenSSL and readies its implementation of the cipher, which its first use does otherwise: loading the
    /// library, reading its configuration and starting its default provider take milliseconds. Any thread may call it.
    static void LoadCipher();

    ErrorOr<QByteArray> EncryptData(const QString& text) const;
    ErrorOr<QString> DecryptData(const QByteArray& bytes) const;

private:
    enum class Direction { Decrypt, Encrypt };

    ErrorOr<QByteArray> Transform(const QByteArray& input, Direction direction) const;

    QByteArray encryptionKey;
    QByteArray encryptionIV;
};

} // namespace ostrel

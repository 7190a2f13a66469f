#pragma once

#include <string>
#include <string_view>

namespace ostrel::service::secrets {

/// Must precede every other call.
void Initialise();

/// Argon2id, with a salt of its own.
std::string HashPassword(std::string_view password);
/// Takes as long without a hash as with one, so that the time does not tell whether an account exists.
bool IsPassword(std::string_view password, const std::string& hash);

/// 256 random bits as hexadecimal digits.
std::string NewToken();
/// What is stored in a token's place: a stolen database opens no session.
std::string HashToken(std::string_view token);

/// Vouches for a message until the program ends.
std::string Sign(std::string_view message);
bool IsSignature(std::string_view signature, std::string_view message);

} // namespace ostrel::service::secrets

#pragma once

#include <string>
#include <string_view>

/// Standard Base64: '+' and '/', '=' padding, no line breaks.
namespace engine::Base64
{
std::string Encode(std::string_view bytes);
/// White space is skipped; anything else that is not Base64 is a DataError.
std::string Decode(std::string_view text);
}

/// AES-256 in CBC mode with PKCS#7 padding. A key or IV of the wrong size is an InvalidOperation.
namespace engine::Aes
{
inline constexpr size_t KeySize = 32;
inline constexpr size_t IvSize = 16;

std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv);
/// A wrong length or padding is a DataError.
std::string Decrypt(std::string_view cipher, std::string_view key, std::string_view iv);
}

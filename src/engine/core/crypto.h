#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Byte strings travel as `std::string`. Whatever cannot be decoded throws.

namespace lantern {

inline constexpr std::size_t kAesBlockSize = 16;

/// AES-128 in CBC mode with PKCS7 padding. The key and the initialisation vector are one block each.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

std::string Base64Encode(std::string_view bytes);
/// White space is skipped.
std::string Base64Decode(std::string_view text);

/// Digests in lower-case hexadecimal.
std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

/// From the system's secure source.
std::string RandomBytes(std::size_t count);
/// 32 unguessable hexadecimal digits.
std::string RandomKey();
/// Compares in a time that does not tell where two secrets differ.
bool SecretsEqual(std::string_view a, std::string_view b);

}  // namespace lantern

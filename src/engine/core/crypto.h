#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Byte strings travel as `std::string`. Whatever cannot be decoded or decrypted throws.

namespace lantern {

std::string EncodeBase64(std::string_view bytes);
/// White space is skipped; the rest must be as `EncodeBase64` writes it.
std::string DecodeBase64(std::string_view text);

/// Two lowercase digits for each byte.
std::string EncodeHex(std::string_view bytes);
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);

/// Fit for keys and tokens.
std::string RandomBytes(std::size_t count);
/// Compares in a time that does not tell where two secrets differ.
bool SecretsEqual(std::string_view a, std::string_view b);

/// Base64 of a random initialisation vector followed by the text under AES-128-CBC with PKCS7 padding.
/// The cipher's key is the first 16 bytes of `key`.
std::string EncryptText(std::string_view text, std::string_view key);
std::string DecryptText(std::string_view encrypted, std::string_view key);

}  // namespace lantern

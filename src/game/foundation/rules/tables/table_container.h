#pragma once

#include <string>
#include <string_view>

// A packed table is the Base64 text of an initialisation vector followed by the AES-128-CBC ciphertext.
// The cipher's key is the first 16 bytes of the table key.

namespace lantern {

/// The same text and key always give the same container, so that builds are reproducible.
std::string EncryptTable(std::string_view csv, std::string_view key);

/// Throws for a damaged container or a wrong key.
std::string DecryptTable(std::string_view container, std::string_view key);

}  // namespace lantern

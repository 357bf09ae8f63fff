/*
 * Packs table text into a container and unpacks it again, with the initialisation vector stored in
 * front of the ciphertext.
 */
#include "game/foundation/rules/tables/table_container.h"

#include "engine/core/crypto.h"
#include "engine/core/error.h"

namespace lantern {

std::string EncryptTable(std::string_view csv, std::string_view key) {
    // Derived from key and text, not drawn at random, which keeps the output repeatable.
    const std::string iv = Sha256Hex(std::string(key).append(csv)).substr(0, kAesBlockSize);
    return Base64Encode(iv + AesEncrypt(csv, key.substr(0, kAesBlockSize), iv));
}

std::string DecryptTable(std::string_view container, std::string_view key) {
    const std::string bytes = Base64Decode(container);
    // Exactly one block passes and leaves an empty ciphertext.
    if (bytes.size() < kAesBlockSize) throw Error("the table is cut short");
    return AesDecrypt(bytes.substr(kAesBlockSize), key.substr(0, kAesBlockSize), bytes.substr(0, kAesBlockSize));
}

}  // namespace lantern

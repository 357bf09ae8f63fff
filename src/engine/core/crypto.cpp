/*
 * Wraps Nettle's cipher, hashes and Base64 so that they take and return byte strings, and draws
 * random bytes from the kernel. `EncryptText` checks the key, draws a new vector, encrypts and
 * puts the vector in front before encoding; `DecryptText` undoes these steps in reverse. The key's
 * length is checked in those two alone, so `Encrypt` and `Decrypt` rely on it. No state is kept
 * between calls.
 */
#include "engine/core/crypto.h"

#include <nettle/aes.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/md5.h>
#include <nettle/memops.h>
#include <nettle/nettle-meta.h>
#include <nettle/sha2.h>
#include <sys/random.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>

#include "engine/core/error.h"

namespace lantern {
namespace {

constexpr std::size_t kBlock = AES_BLOCK_SIZE;

std::uint8_t* Bytes(std::string& text) {
    return reinterpret_cast<std::uint8_t*>(text.data());
}
const std::uint8_t* Bytes(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

// The padding fills the last block with as many bytes as it adds, a whole block where the text ends on one.
std::string Encrypt(std::string_view text, std::string_view key, std::string vector) {
    aes128_ctx cipher;
    // Nettle reads 16 bytes here without being told the key's length, so `NeedKey` must have
    // passed before.
    aes128_set_encrypt_key(&cipher, Bytes(key));
    const std::size_t padding = kBlock - text.size() % kBlock;
    std::string out(text);
    // Five bytes of text get eleven bytes of value 11; sixteen get sixteen more of value 16.
    out.append(padding, static_cast<char>(padding));
    // CBC overwrites the vector as it goes. This one is a copy, so the caller's stays intact for
    // `EncryptText` to put in front.
    cbc_encrypt(&cipher, nettle_aes128.encrypt, kBlock, Bytes(vector), out.size(), Bytes(out), Bytes(out));
    return out;
}

std::string Decrypt(std::string_view in, std::string_view key, std::string vector) {
    const auto damaged = [] { return Error("the text is damaged or the key is wrong"); };
    // CBC takes whole blocks only, and an empty text would leave `back` below nothing to read.
    if (in.empty() || in.size() % kBlock != 0) throw damaged();
    aes128_ctx cipher;
    aes128_set_decrypt_key(&cipher, Bytes(key));
    std::string out(in);
    cbc_decrypt(&cipher, nettle_aes128.decrypt, kBlock, Bytes(vector), out.size(), Bytes(out), Bytes(out));
    const std::size_t padding = static_cast<unsigned char>(out.back());
    // The range is tested before the bytes: `out` holds at least one block, so a padding of at
    // most one block keeps the start of the search inside it.
    if (padding == 0 || padding > kBlock ||
        !std::all_of(out.end() - static_cast<std::ptrdiff_t>(padding), out.end(),
                     [&](char byte) { return static_cast<unsigned char>(byte) == padding; }))
        throw damaged();
    out.resize(out.size() - padding);
    return out;
}

void NeedKey(std::string_view key) {
    if (key.size() < kBlock) throw Error("a key needs at least {} bytes", kBlock);
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), Bytes(bytes));
    return text;
}

std::string DecodeBase64(std::string_view text) {
    std::string digits(text);
    // White space goes first, or it would upset the count of digits below.
    std::erase_if(digits, [](unsigned char digit) { return std::isspace(digit); });
    // Whole groups of four only, as the encoder writes them, with at most two padding characters at the end.
    const std::size_t padding = digits.find('=');
    // In "TQ==" the first "=" leaves two characters to the end, which passes; "T===" leaves three
    // and fails.
    if (digits.size() % 4 != 0 ||
        (padding != std::string::npos &&
         (digits.size() - padding > 2 || digits.find_first_not_of('=', padding) != std::string::npos)))
        throw Error("the text is not Base64");
    base64_decode_ctx decoder;
    base64_decode_init(&decoder);
    std::string bytes(BASE64_DECODE_LENGTH(digits.size()), '\0');
    std::size_t size = bytes.size();
    if (!base64_decode_update(&decoder, &size, Bytes(bytes), digits.size(), digits.data()) ||
        !base64_decode_final(&decoder))
        throw Error("the text is not Base64");
    // The buffer has room for the most the digits can hold: "TWE=" gets three bytes and decodes to
    // two.
    bytes.resize(size);
    return bytes;
}

std::string EncodeHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string Md5(std::string_view bytes) {
    md5_ctx hash;
    md5_init(&hash);
    md5_update(&hash, bytes.size(), Bytes(bytes));
    std::string digest(MD5_DIGEST_SIZE, '\0');
    md5_digest(&hash, digest.size(), Bytes(digest));
    return digest;
}

std::string Sha256(std::string_view bytes) {
    sha256_ctx hash;
    sha256_init(&hash);
    sha256_update(&hash, bytes.size(), Bytes(bytes));
    std::string digest(SHA256_DIGEST_SIZE, '\0');
    sha256_digest(&hash, digest.size(), Bytes(digest));
    return digest;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t filled = 0; filled < count;) {
        // The kernel may give fewer bytes than asked, so the loop goes on from `filled`, and a
        // call interrupted by a signal is repeated. A result of zero throws, as the loop would
        // otherwise never end.
        const ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) throw Error("the system gives no random bytes");
        filled += static_cast<std::size_t>(got);
    }
    return bytes;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // The sizes must match first, because `memeql_sec` reads `a.size()` bytes from both.
    return a.size() == b.size() && memeql_sec(a.data(), b.data(), a.size());
}

std::string EncryptText(std::string_view text, std::string_view key) {
    NeedKey(key);
    std::string vector = RandomBytes(kBlock);
    const std::string sealed = Encrypt(text, key, vector);
    // Five bytes of text make 16 of vector and 16 of cipher text, which is 44 characters of
    // Base64.
    return EncodeBase64(vector + sealed);
}

std::string DecryptText(std::string_view encrypted, std::string_view key) {
    NeedKey(key);
    const std::string bytes = DecodeBase64(encrypted);
    // Exactly one block passes here but leaves nothing after the vector, so `Decrypt` throws.
    if (bytes.size() < kBlock) throw Error("the encrypted text is cut short");
    return Decrypt(std::string_view(bytes).substr(kBlock), key, bytes.substr(0, kBlock));
}

}  // namespace lantern

#include "engine/core/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/core/error.h"

namespace lantern {
namespace {

constexpr std::size_t kBlock = 16;

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}
const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string RunCipher(std::string_view in, std::string_view key, std::string_view vector, bool encrypt) {
    if (key.size() < kBlock) throw Error("a key needs at least {} bytes", kBlock);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    std::string out(in.size() + kBlock, '\0');
    int body = 0;
    int tail = 0;
    if (!EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(vector), encrypt) ||
        !EVP_CipherUpdate(cipher.get(), Bytes(out), &body, Bytes(in), static_cast<int>(in.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), Bytes(out) + body, &tail))
        throw Error("the text is damaged or the key is wrong");
    out.resize(body + tail);
    return out;
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string DecodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char digit) { return std::isspace(digit); });
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    std::string bytes(digits.size(), '\0');
    const int size = EVP_DecodeBlock(Bytes(bytes), Bytes(digits), static_cast<int>(digits.size()));
    if (size < 0 || padding > 2) throw Error("the text is not Base64");
    bytes.resize(size - padding);
    return bytes;
}

std::string EncodeHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string Md5(std::string_view bytes) {
    std::string digest(kBlock, '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Bytes(digest), nullptr, EVP_md5(), nullptr))
        throw Error("MD5 is not available");
    return digest;
}

std::string Sha256(std::string_view bytes) {
    std::string digest(2 * kBlock, '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Bytes(digest), nullptr, EVP_sha256(), nullptr))
        throw Error("SHA-256 is not available");
    return digest;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Bytes(bytes), static_cast<int>(count)) != 1) throw Error("the system gives no random bytes");
    return bytes;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string EncryptText(std::string_view text, std::string_view key) {
    const std::string vector = RandomBytes(kBlock);
    return EncodeBase64(vector + RunCipher(text, key, vector, true));
}

std::string DecryptText(std::string_view encrypted, std::string_view key) {
    const std::string bytes = DecodeBase64(encrypted);
    if (bytes.size() < kBlock) throw Error("the encrypted text is cut short");
    return RunCipher(std::string_view(bytes).substr(kBlock), key, bytes, false);
}

}  // namespace lantern

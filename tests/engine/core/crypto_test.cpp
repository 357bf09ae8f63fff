#include "engine/core/crypto.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"

namespace lantern {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

constexpr std::string_view kKey = "0123456789abcdef and the rest is not used";

TEST(CryptoTest, DigestsGiveTheKnownAnswers) {
    EXPECT_EQ(EncodeHex(Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(EncodeHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(EncodeHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(CryptoTest, Base64GoesBothWaysAndRefusesWhatItWouldNotWrite) {
    const std::pair<std::string_view, std::string_view> pairs[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string_view("\0\xff\x80", 3), "AP+A"}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes) << text;
    }
    EXPECT_EQ(DecodeBase64(" Zm9v\nYmFy\r\n"), "foobar");
    for (const std::string_view bad :
         {"Zm9", "Zg===", "Zm=v", "Z===", "Zg==Zg==", "Zm9v!A==", "Zh==", "A===", "Zm9vA==="})
        EXPECT_THROW(DecodeBase64(bad), Error) << bad;
}

TEST(CryptoTest, EncryptedTextsOpenWithTheirKeyAndNoOther) {
    // printf lantern | openssl enc -aes-128-cbc with the key's first 16 bytes, after its vector, in Base64.
    const std::string_view known = "dmVjdG9yLW9mLTE2LWJ5dDZHXDY4HJbfh6CTD/OT0V8=";
    EXPECT_EQ(DecryptText(known, kKey), "lantern");

    // Padding fills up to a whole block, and adds one where the text fills its last.
    for (const std::size_t length : {0, 1, 15, 16, 17, 100}) {
        const std::string text(length, 'x');
        const std::string encrypted = EncryptText(text, kKey);
        EXPECT_EQ(DecodeBase64(encrypted).size(), 16 + (length / 16 + 1) * 16) << length;
        EXPECT_EQ(DecryptText(encrypted, kKey), text) << length;
    }
    EXPECT_NE(EncryptText("same", kKey), EncryptText("same", kKey));

    // A byte of the vector changed changes that byte of the text, here of its padding: nine bytes of 9 after
    // "lantern". Padding opens only where every byte of it tells its length.
    const std::string bytes = DecodeBase64(known);
    const auto changed = [&](std::size_t place, char by) {
        std::string vector = bytes;
        vector[place] = static_cast<char>(vector[place] ^ by);
        return EncodeBase64(vector);
    };
    EXPECT_EQ(DecryptText(changed(15, 9 ^ 1), kKey), "lantern" + std::string(8, '\t'));
    for (const auto& [place, by] : {std::pair<std::size_t, char>{8, 1}, {15, 9}, {15, 9 ^ 17}, {7, 9 ^ 'n'}})
        EXPECT_THROW(DecryptText(changed(place, by), kKey), Error) << place << " " << int(by);

    std::string damaged(known);
    damaged[damaged.size() - 3] = 'A';
    const std::string_view failures[] = {damaged, known.substr(0, 24), "dmVjdG9yLW9mLTE2LWJ5dA=="};
    for (const std::string_view encrypted : failures) EXPECT_THROW(DecryptText(encrypted, kKey), Error) << encrypted;
    EXPECT_THROW(DecryptText(known, "another key, 16 bytes at least"), Error);
    const auto tooShort = ThrowsMessage<Error>(HasSubstr("at least 16 bytes"));
    EXPECT_THAT([] { DecryptText("dmVjdG9yLW9mLTE2LWJ5dDZHXDY4HJbfh6CTD/OT0V8=", "short"); }, tooShort);
    EXPECT_THAT([] { EncryptText("text", "short"); }, tooShort);
}

TEST(CryptoTest, SecretsAreEqualOnlyWhenEveryByteIs) {
    EXPECT_TRUE(SecretsEqual("token", "token"));
    EXPECT_TRUE(SecretsEqual("", ""));
    EXPECT_FALSE(SecretsEqual("token", "tokem"));
    EXPECT_FALSE(SecretsEqual("token", "token!"));
    EXPECT_EQ(RandomBytes(33).size(), 33U);
    EXPECT_NE(RandomBytes(16), RandomBytes(16));
}

}  // namespace
}  // namespace lantern

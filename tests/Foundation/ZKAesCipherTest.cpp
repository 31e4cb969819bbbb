/*
 * Checks Base64 coding, AES-CBC encryption and the key set against fixed expectations. Known
 * vectors pin the exact bytes, round trips show that decoding undoes encoding, and tables of bad
 * input show that a failure comes back as an error result. The text cipher test takes its key and
 * IV from a key set it builds itself; only the last test replaces the installed set, and it puts
 * the defaults back.
 */
#include "ZKAesCipher.h"
#include "TestBytes.h"
#include "ZKBase64.h"
#include "ZKSecurityKeys.h"

#include <gtest/gtest.h>

using testbytes::Hex;
using testbytes::Text;

TEST(ZKBase64, Rfc4648TestVectors)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases)
    {
        EXPECT_EQ(ZKBase64::Encode(Text(plain)), encoded);
        auto decoded = ZKBase64::Decode(encoded);
        ASSERT_TRUE(decoded.ok()) << encoded;
        EXPECT_EQ(*decoded, Text(plain));
    }
    // The vectors above never produce a plus sign. Here fb ef 3e splits into the six-bit values
    // 62, 62, 60, 62, which print as "++8+".
    const auto all = Hex("00ff10fbef3e3f");
    EXPECT_EQ(ZKBase64::Encode(all), "AP8Q++8+Pw==");
}

TEST(ZKBase64, RejectsAnythingButTheCanonicalForm)
{
    // In "Zh==" the h stands for 33, binary 100001, but one byte needs only its top two bits.
    // Dropping the last 1 would make it a second spelling of "Zg==".
    const char* bad[] = {
        "Zg=",      // length not a multiple of 4
        "Zg",       // padding missing
        "Z===",     // too much padding
        "Zg==Zg==", // padding inside
        "Zm9v\n",   // line break
        "Zm 9",     // space
        "Zm9vYg=a", // character after padding
        "Zh==",     // bits the padding drops are not zero
        "Zm9=",     //   the same with one padding character
        "Zm-_",     // the URL alphabet
        ("\xC3\xA9"
         "AA"), // split so that the hex escape ends before the A
    };
    for (const char* text : bad)
        EXPECT_FALSE(ZKBase64::Decode(text).ok()) << '"' << text << '"';
}

TEST(ZKAesCipher, MatchesNistSp800_38aCbcVectors)
{
    // F.2.1 / F.2.2 CBC-AES128; our padding adds one block after the four.
    const auto key = Hex("2b7e151628aed2a6abf7158809cf4f3c");
    const auto iv = Hex("000102030405060708090a0b0c0d0e0f");
    const auto plain = Hex("6bc1bee22e409f96e93d7e117393172a"
                           "ae2d8a571e03ac9c9eb76fac45af8e51"
                           "30c81c46a35ce411e5fbc1191a0a52ef"
                           "f69f2445df4f9b17ad2b417be66c3710");
    const auto cipher = Hex("7649abac8119b246cee98e9b12e9197d"
                            "5086cb9b507219ee95db113a917678b2"
                            "73bed6b8e3c1743b7116e69e22229516"
                            "3ff1caa1681fac09120eca307586e1a7");
    auto out = ZKAesCipher::EncryptBytes(plain, key, iv);
    ASSERT_TRUE(out.ok()) << out.error().ToString();
    ASSERT_EQ(out->size(), 80u);
    // Only the first 64 bytes have a published counterpart; the last 16 are the encrypted padding.
    EXPECT_EQ(std::vector<uint8_t>(out->begin(), out->begin() + 64), cipher);
    auto back = ZKAesCipher::DecryptBytes(*out, key, iv);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, plain);
    // The vectors' cipher text alone ends in no valid padding.
    EXPECT_FALSE(ZKAesCipher::DecryptBytes(cipher, key, iv).ok());
}

TEST(ZKAesCipher, TextRoundTripAndFailuresAreErrors)
{
    const ZKSecurityKeys keys;
    // The lengths matter: nothing, less than a block, exactly 16 bytes, and UTF-8 text whose byte
    // count differs from its character count.
    for (const char* text : {"", "a", "exactly sixteen!", "보상 250 골드 / reward 250 gold"})
    {
        auto b64 = ZKAesCipher::EncryptToBase64(text, keys.TextCipherKey, keys.TextCipherIv);
        ASSERT_TRUE(b64.ok()) << b64.error().ToString();
        EXPECT_TRUE(ZKBase64::Decode(*b64).ok());
        auto back = ZKAesCipher::DecryptFromBase64(*b64, keys.TextCipherKey, keys.TextCipherIv);
        ASSERT_TRUE(back.ok()) << back.error().ToString();
        EXPECT_EQ(*back, text);
    }

    auto sealed = ZKAesCipher::EncryptToBase64("gold=250", keys.TextCipherKey, keys.TextCipherIv);
    ASSERT_TRUE(sealed.ok());
    struct Bad
    {
        const char* what;
        std::string text, key, iv;
    };
    // Each row spoils one argument and keeps the others usable, so a failure points at one check.
    // "AAAA" is good Base64 but decodes to three bytes, less than a 16-byte block; the wrong key
    // has the right length, so a size check alone would not catch it.
    const Bad bad[] = {
        {"not Base64", "not base64!", keys.TextCipherKey, keys.TextCipherIv},
        {"empty cipher text", "", keys.TextCipherKey, keys.TextCipherIv},
        {"part of a block", "AAAA", keys.TextCipherKey, keys.TextCipherIv},
        {"wrong key", *sealed, "0123456789abcdef", keys.TextCipherIv},
        {"short key", *sealed, "short", keys.TextCipherIv},
        {"long IV", *sealed, keys.TextCipherKey, keys.TextCipherIv + "x"},
    };
    for (const Bad& b : bad)
        EXPECT_FALSE(ZKAesCipher::DecryptFromBase64(b.text, b.key, b.iv).ok()) << b.what;
    EXPECT_FALSE(ZKAesCipher::EncryptToBase64("x", "short", keys.TextCipherIv).ok());
}

TEST(ZKSecurityKeys, DefaultsAreInForceUntilReplaced)
{
    const ZKSecurityKeys defaults;
    EXPECT_GT(defaults.NumericKey, 0);
    EXPECT_LE(defaults.NumericKey, 999999999);
    EXPECT_EQ(defaults.TextCipherKey.size(), ZKAesCipher::KeySize);
    EXPECT_EQ(defaults.TextCipherIv.size(), ZKAesCipher::IvSize);
    EXPECT_EQ(ZKSecurityKeys::Current().NumericKey, defaults.NumericKey);

    // Zero lies outside the range checked above for the default, so the two sets cannot be
    // confused.
    ZKSecurityKeys other;
    other.NumericKey = 0;
    ZKSecurityKeys::Install(other);
    EXPECT_EQ(ZKSecurityKeys::Current().NumericKey, 0);
    // The installed set outlives this test. The check before this is an EXPECT, so the defaults
    // return even when it fails.
    ZKSecurityKeys::RestoreDefaults();
    EXPECT_EQ(ZKSecurityKeys::Current().NumericKey, defaults.NumericKey);
}

/*
 * Checks the cipher helpers from the simplest upwards: the keyed XOR, the key derivation, the
 * random bytes, then Encrypt and Decrypt. The last two are tried first against each other and then
 * against a message put together with OpenSSL and libmcrypt alone. A round trip cannot reveal a
 * layout mistake made the same way on both sides, so the independently built message is what pins
 * down the order of salt, IV and cipher text.
 */
#include "ZKByteCipher.h"
#include "TestBytes.h"

#include <gtest/gtest.h>

#include <mcrypt.h>
#include <openssl/evp.h>

#include <climits>

using testbytes::Hex;
using testbytes::Pattern;
using testbytes::Text;

TEST(ZKByteCipher, ScrambleKnownBytes)
{
    struct Case
    {
        int32_t key;
        std::vector<uint8_t> expected; // scramble of eight zero bytes
    };
    // Byte i is XORed with the low byte of key % (i + 1). With key 7, index 3 gets 7 % 4 = 3 and
    // index 6 gets 7 % 7 = 0; with -7, index 3 gets -3, which is 0xFD.
    const Case cases[] = {
        {0, Hex("0000000000000000")},
        {7, Hex("0001010302010007")},
        // Remainders take the sign of the key; -1 XORs with 0xFF.
        {-7, Hex("00fffffdfeff00f9")},
        {-1, Hex("00ffffffffffffff")},
        {INT32_MIN, Hex("0000fe00fdfefe00")},
    };
    for (const Case& c : cases)
    {
        std::vector<uint8_t> bytes(8, 0);
        ZKByteCipher::Scramble(bytes, c.key);
        EXPECT_EQ(bytes, c.expected) << c.key;
    }
}

TEST(ZKByteCipher, ScrambleIsItsOwnInverseAndKeepsTheFirstByte)
{
    const std::vector<uint8_t> original = Pattern(1000, 3);
    for (int32_t key : {1, 7, 300, 731592846, -5, INT32_MAX, INT32_MIN})
    {
        std::vector<uint8_t> bytes = original;
        auto out = ZKByteCipher::Scramble(bytes, key);
        EXPECT_EQ(out.data(), bytes.data()) << "changed in place";
        // Index 0 is XORed with key % 1, which is 0 for every key.
        EXPECT_EQ(bytes[0], original[0]) << key;
        EXPECT_NE(bytes, original) << key;
        ZKByteCipher::Scramble(bytes, key);
        EXPECT_EQ(bytes, original) << key;
    }
    // Past the key's size every remainder is the key itself.
    std::vector<uint8_t> zeros(310, 0);
    ZKByteCipher::Scramble(zeros, 300);
    // 300 does not fit in a byte, so only its low eight bits, 0x2C, reach the data.
    EXPECT_EQ(zeros[300], 300 & 0xFF);
    EXPECT_EQ(zeros[309], 300 & 0xFF);
    std::vector<uint8_t> none;
    EXPECT_TRUE(ZKByteCipher::Scramble(none, 7).empty());
}

TEST(ZKByteCipher, Pbkdf2HmacSha1MatchesRfc6070)
{
    struct Case
    {
        std::string password;
        std::string salt;
        int iterations;
        const char* key;
    };
    using namespace std::string_literals;
    // The rows also vary the output size, since the key length is taken from the expected hex: 20
    // bytes is one SHA-1 block, 25 needs a second block and 16 cuts the first one short. The s
    // suffix keeps the bytes after the embedded zero, where a plain literal would end at "pass".
    const Case cases[] = {
        {"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {"pass\0word"s, "sa\0lt"s, 4096, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Case& c : cases)
    {
        const auto expected = Hex(c.key);
        auto key = ZKByteCipher::DeriveKey(c.password, Text(c.salt), c.iterations, expected.size());
        ASSERT_TRUE(key.ok()) << key.error().ToString();
        EXPECT_EQ(*key, expected) << c.password << " / " << c.iterations;
    }
    EXPECT_FALSE(ZKByteCipher::DeriveKey("p", Text("s"), 0, 32).ok());
}

TEST(ZKByteCipher, RandomBytesAreFreshEachCall)
{
    auto a = ZKByteCipher::RandomBytes();
    auto b = ZKByteCipher::RandomBytes();
    ASSERT_TRUE(a.ok() && b.ok());
    EXPECT_EQ(a->size(), 32u);
    EXPECT_NE(*a, *b);
}

TEST(ZKByteCipher, EncryptThenDecryptGivesTheInputForAnyLength)
{
    for (size_t n : {0u, 1u, 31u, 32u, 33u, 64u, 1000u})
    {
        const auto plain = Pattern(n, static_cast<uint32_t>(n));
        auto message = ZKByteCipher::Encrypt(plain, "pässword");
        ASSERT_TRUE(message.ok()) << message.error().ToString();
        // Salt and IV take 64 bytes, and the padding adds at least one byte, so a full block grows
        // by another: 31 bytes give 64 + 32 = 96, while 32 give 64 + 64 = 128.
        EXPECT_EQ(message->size(), 64 + (n / 32 + 1) * 32) << n;
        auto back = ZKByteCipher::Decrypt(*message, "pässword");
        ASSERT_TRUE(back.ok()) << back.error().ToString();
        EXPECT_EQ(*back, plain) << n;
        // A wrong password almost always breaks the padding; it never gives the input.
        auto wrong = ZKByteCipher::Decrypt(*message, "password");
        EXPECT_TRUE(!wrong.ok() || *wrong != plain) << n;
    }
}

namespace
{
// The message layout built with independent parts: OpenSSL's PBKDF2 and
// libmcrypt's Rijndael-256 in CBC mode over PKCS#7-padded bytes.
std::vector<uint8_t> IndependentMessage(const std::vector<uint8_t>& plain, const std::string& password,
                                        const std::vector<uint8_t>& salt, std::vector<uint8_t> iv)
{
    std::vector<uint8_t> key(32);
    // The single iteration and the 32-byte key have to equal what Decrypt derives, or the message
    // cannot be read back.
    PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                           static_cast<int>(salt.size()), 1, 32, key.data());
    std::vector<uint8_t> body = plain;
    const size_t pad = 32 - plain.size() % 32;
    body.insert(body.end(), pad, static_cast<uint8_t>(pad));
    // In libmcrypt's name 256 is the block size in bits, so blocks and IV are 32 bytes here, where
    // AES has 16-byte blocks.
    MCRYPT td =
        mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"), nullptr);
    EXPECT_TRUE(td != MCRYPT_FAILED);
    mcrypt_generic_init(td, key.data(), 32, iv.data());
    mcrypt_generic(td, body.data(), static_cast<int>(body.size()));
    mcrypt_generic_deinit(td);
    mcrypt_module_close(td);
    std::vector<uint8_t> out = salt;
    out.insert(out.end(), iv.begin(), iv.end());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}
} // namespace

TEST(ZKByteCipher, DecryptReadsTheLayoutOfSaltIvAndCipherText)
{
    const auto plain = Text("The stage-clear reward was 250 gold.");
    const auto message = IndependentMessage(plain, "secret", Pattern(32, 1), Pattern(32, 2));
    auto back = ZKByteCipher::Decrypt(message, "secret");
    ASSERT_TRUE(back.ok()) << back.error().ToString();
    EXPECT_EQ(*back, plain);

    struct Bad
    {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> flipped = message;
    flipped.back() ^= 0x01;
    // A valid body is a whole, non-zero number of 32-byte blocks after the first 64 bytes, which
    // the first four rows break. The flipped bit keeps the size right but garbles the whole last
    // block on decryption, padding included.
    const Bad bad[] = {
        {"empty", {}},
        {"salt and IV only", std::vector<uint8_t>(message.begin(), message.begin() + 64)},
        {"shorter than salt and IV", std::vector<uint8_t>(message.begin(), message.begin() + 63)},
        {"part of a block", std::vector<uint8_t>(message.begin(), message.end() - 1)},
        {"damaged last block", flipped},
    };
    for (const Bad& b : bad)
        EXPECT_FALSE(ZKByteCipher::Decrypt(b.bytes, "secret").ok()) << b.what;
}

#include "ZKRijndael256.h"
#include "TestBytes.h"

#include <gtest/gtest.h>

#include <mcrypt.h>

using testbytes::Pattern;

namespace
{
// libmcrypt's "rijndael-256" is an independent implementation of the same
// cipher (256-bit block); it is used here only to check ours.
std::vector<uint8_t> Mcrypt(const char* mode, std::vector<uint8_t> key, std::vector<uint8_t> data,
                            std::vector<uint8_t> iv = {})
{
    MCRYPT td =
        mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>(mode), nullptr);
    EXPECT_TRUE(td != MCRYPT_FAILED);
    EXPECT_EQ(
        mcrypt_generic_init(td, key.data(), static_cast<int>(key.size()), iv.empty() ? nullptr : iv.data()),
        0);
    mcrypt_generic(td, data.data(), static_cast<int>(data.size()));
    mcrypt_generic_deinit(td);
    mcrypt_module_close(td);
    return data;
}

std::span<const uint8_t, 32> Block(const std::vector<uint8_t>& v)
{
    return std::span<const uint8_t, 32>(v.data(), 32);
}
} // namespace

TEST(ZKRijndael256, BlocksMatchAnIndependentImplementationForEveryKeySize)
{
    for (size_t keySize : {16u, 24u, 32u})
        for (uint32_t seed = 1; seed <= 20; ++seed)
        {
            const auto key = Pattern(keySize, seed * 7919u);
            const auto plain = seed == 1 ? std::vector<uint8_t>(32, 0) : Pattern(32, seed);
            auto cipher = ZKRijndael256::Create(key);
            ASSERT_TRUE(cipher.ok());
            const auto ours = cipher->EncryptBlock(Block(plain));
            EXPECT_EQ(std::vector<uint8_t>(ours.begin(), ours.end()), Mcrypt("ecb", key, plain))
                << "key size " << keySize << ", seed " << seed;
            const auto back = cipher->DecryptBlock(ours);
            EXPECT_EQ(std::vector<uint8_t>(back.begin(), back.end()), plain);
        }
}

TEST(ZKRijndael256, CbcWithPaddingMatchesAnIndependentImplementation)
{
    const auto key = Pattern(32, 11);
    const auto iv = Pattern(32, 12);
    auto cipher = ZKRijndael256::Create(key);
    ASSERT_TRUE(cipher.ok());
    for (size_t n : {0u, 1u, 31u, 32u, 33u, 95u, 96u})
    {
        const auto plain = Pattern(n, static_cast<uint32_t>(100 + n));
        std::vector<uint8_t> padded = plain;
        const size_t pad = 32 - n % 32;
        padded.insert(padded.end(), pad, static_cast<uint8_t>(pad));
        const auto ours = cipher->EncryptCbc(plain, Block(iv));
        EXPECT_EQ(ours, Mcrypt("cbc", key, padded, iv)) << n;
        auto back = cipher->DecryptCbc(ours, Block(iv));
        ASSERT_TRUE(back.ok()) << back.error().ToString();
        EXPECT_EQ(*back, plain) << n;
    }
}

TEST(ZKRijndael256, RejectsBadKeysAndBadCipherText)
{
    for (size_t keySize : {0u, 15u, 20u, 31u, 33u, 64u})
        EXPECT_FALSE(ZKRijndael256::Create(Pattern(keySize, 1)).ok()) << keySize;

    const auto key = Pattern(32, 5);
    const auto iv = Pattern(32, 6);
    auto cipher = ZKRijndael256::Create(key);
    ASSERT_TRUE(cipher.ok());
    // Blocks whose last plain bytes are no valid padding.
    auto withPadding = [&](std::vector<uint8_t> lastBlock) { return Mcrypt("cbc", key, lastBlock, iv); };
    std::vector<uint8_t> zeroPad(32, 0);
    std::vector<uint8_t> tooLong(32, 33);
    std::vector<uint8_t> uneven(32, 4);
    uneven[29] = 5;
    const std::vector<uint8_t> cases[] = {
        {}, Pattern(31, 1), Pattern(33, 1), withPadding(zeroPad), withPadding(tooLong), withPadding(uneven)};
    for (const auto& c : cases)
        EXPECT_FALSE(cipher->DecryptCbc(c, Block(iv)).ok()) << c.size();
    // A whole block of padding is valid and gives nothing.
    auto empty = cipher->DecryptCbc(withPadding(std::vector<uint8_t>(32, 32)), Block(iv));
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty->empty());
}

/*
 * Offers two separate transforms: an in-place XOR driven by an integer key, and password
 * encryption of a whole message. Encrypt draws a salt and an IV, derives the key from password and
 * salt, and puts both in front of the cipher text; Decrypt takes them from those fixed places and
 * derives the same key. The first step that fails ends the call with its error.
 */
#include "ZKByteCipher.h"

#include "ZKRijndael256.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <limits>
#include <string>

// Key 7 XORs the first four bytes with 0, 1, 1 and 3; key -7 gives remainders 0, -1, -1 and -3, so
// 0x00, 0xFF, 0xFF and 0xFD.
std::span<uint8_t> ZKByteCipher::Scramble(std::span<uint8_t> bytes, int32_t key)
{
    // 64-bit so that neither the divisor nor the remainder can overflow.
    const int64_t k = key;
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        const int64_t r = k % static_cast<int64_t>(i + 1);
        bytes[i] ^= static_cast<uint8_t>(static_cast<uint64_t>(r) & 0xFFu);
    }
    return bytes;
}

engine::Result<std::vector<uint8_t>> ZKByteCipher::RandomBytes()
{
    // Must equal SaltSize and IvSize: Encrypt uses the result for both and views IvSize bytes of
    // it.
    std::vector<uint8_t> bytes(32);
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        return engine::MakeError("the cryptographic random source failed");
    return bytes;
}

engine::Result<std::vector<uint8_t>> ZKByteCipher::DeriveKey(std::string_view password,
                                                             std::span<const uint8_t> salt, int iterations,
                                                             size_t length)
{
    // OpenSSL takes these lengths as int, so larger sizes are refused before the casts below.
    constexpr size_t intMax = static_cast<size_t>(std::numeric_limits<int>::max());
    if (iterations < 1 || length == 0 || length > intMax || password.size() > intMax || salt.size() > intMax)
        return engine::MakeError("bad key derivation parameters");
    std::vector<uint8_t> key(length);
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                               static_cast<int>(salt.size()), iterations, static_cast<int>(length),
                               key.data()) != 1)
        return engine::MakeError("key derivation failed");
    return key;
}

engine::Result<std::vector<uint8_t>> ZKByteCipher::Encrypt(std::span<const uint8_t> plain,
                                                           std::string_view password)
{
    auto salt = RandomBytes();
    if (!salt)
        return salt.error();
    auto iv = RandomBytes();
    if (!iv)
        return iv.error();
    auto key = DeriveKey(password, *salt, IterationCount, KeySize / 8);
    if (!key)
        return key.error();
    auto cipher = ZKRijndael256::Create(*key);
    if (!cipher)
        return cipher.error();

    // The salt may be moved only now, because DeriveKey above still reads it.
    std::vector<uint8_t> out = std::move(*salt);
    out.insert(out.end(), iv->begin(), iv->end());
    const auto body = cipher->EncryptCbc(plain, std::span<const uint8_t, IvSize>(iv->data(), IvSize));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

engine::Result<std::vector<uint8_t>> ZKByteCipher::Decrypt(std::span<const uint8_t> message,
                                                           std::string_view password)
{
    // The span calls below do no bounds check of their own and rely on this test. A message of
    // exactly 64 bytes passes and hands an empty body to DecryptCbc.
    if (message.size() < SaltSize + IvSize)
        return engine::MakeError("message shorter than its salt and IV (" + std::to_string(message.size()) +
                                 " bytes)");
    auto key = DeriveKey(password, message.first(SaltSize), IterationCount, KeySize / 8);
    if (!key)
        return key.error();
    auto cipher = ZKRijndael256::Create(*key);
    if (!cipher)
        return cipher.error();
    return cipher->DecryptCbc(message.subspan(SaltSize + IvSize), message.subspan(SaltSize).first<IvSize>());
}

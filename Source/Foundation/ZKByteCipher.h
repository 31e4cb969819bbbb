#pragma once

#include "engine/Result.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The save files' keyed scramble and the password-based byte cipher.
// Keys come from the caller (ZKSecurityKeys); nothing here holds one.
class ZKByteCipher final
{
public:
    static constexpr int KeySize = 256; // bits
    static constexpr int IterationCount = 1;
    static constexpr size_t SaltSize = 32;
    static constexpr size_t IvSize = 32;

    // byte[i] ^= low 8 bits of (key % (i + 1)), remainder with the sign of the key.
    // Its own inverse; the first byte never changes; key 0 changes nothing.
    static std::span<uint8_t> Scramble(std::span<uint8_t> bytes, int32_t key);

    // 32 bytes from the cryptographic random source.
    static engine::Result<std::vector<uint8_t>> RandomBytes();

    // PBKDF2 with HMAC-SHA1 over the password's UTF-8 bytes.
    static engine::Result<std::vector<uint8_t>>
    DeriveKey(std::string_view password, std::span<const uint8_t> salt, int iterations, size_t length);

    // salt (32) | IV (32) | Rijndael-256-CBC cipher text with PKCS#7 padding.
    static engine::Result<std::vector<uint8_t>> Encrypt(std::span<const uint8_t> plain,
                                                        std::string_view password);
    // Fails on a short or damaged message and, almost always, on a wrong password.
    static engine::Result<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> message,
                                                        std::string_view password);
};

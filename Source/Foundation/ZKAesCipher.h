#pragma once

#include "engine/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// AES-128-CBC with PKCS#7 padding; the text form carries the cipher text in
// Base64. Key and IV are the bytes of their texts and must be 16 bytes each.
// Failures are errors, never texts that could pass for a result.
class ZKAesCipher final
{
public:
    static constexpr size_t KeySize = 16;
    static constexpr size_t IvSize = 16;

    static engine::Result<std::string> EncryptToBase64(std::string_view plain, std::string_view key,
                                                       std::string_view iv);
    // The decrypted bytes as text; they are not checked to be UTF-8.
    static engine::Result<std::string> DecryptFromBase64(std::string_view base64, std::string_view key,
                                                         std::string_view iv);

    static engine::Result<std::vector<uint8_t>>
    EncryptBytes(std::span<const uint8_t> plain, std::span<const uint8_t> key, std::span<const uint8_t> iv);
    static engine::Result<std::vector<uint8_t>>
    DecryptBytes(std::span<const uint8_t> cipher, std::span<const uint8_t> key, std::span<const uint8_t> iv);
};

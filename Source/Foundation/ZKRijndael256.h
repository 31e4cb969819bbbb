#pragma once

#include "engine/Result.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Rijndael with a 256-bit block (not AES, whose block is 128 bits), as the
// password-based byte cipher needs it; OpenSSL has only the AES block size.
// Written from the published algorithm: Nb = 8 columns, row shifts 1, 3, 4,
// 14 rounds for every key size.
class ZKRijndael256 final
{
public:
    static constexpr size_t BlockSize = 32;
    using Block = std::array<uint8_t, BlockSize>;

    // Keys of 16, 24 or 32 bytes.
    static engine::Result<ZKRijndael256> Create(std::span<const uint8_t> key);

    Block EncryptBlock(std::span<const uint8_t, BlockSize> in) const;
    Block DecryptBlock(std::span<const uint8_t, BlockSize> in) const;

    // CBC with PKCS#7 padding to whole blocks; an empty input gives one block.
    std::vector<uint8_t> EncryptCbc(std::span<const uint8_t> plain,
                                    std::span<const uint8_t, BlockSize> iv) const;
    // Fails on a length that is not a positive multiple of the block, or on bad padding.
    engine::Result<std::vector<uint8_t>> DecryptCbc(std::span<const uint8_t> cipher,
                                                    std::span<const uint8_t, BlockSize> iv) const;

private:
    static constexpr int Rounds = 14;

    ZKRijndael256() = default;

    std::array<uint8_t, BlockSize*(Rounds + 1)> m_roundKeys{};
};

/*
 * Turns save text into scrambled bytes and back, running the same cipher call on a copy both ways;
 * the key must match.
 */
#include "ZKSaveScramble.h"

#include "ZKByteCipher.h"

std::vector<uint8_t> ZKSaveScramble(std::string_view text, int32_t key)
{
    std::vector<uint8_t> bytes(text.begin(), text.end());
    ZKByteCipher::Scramble(bytes, key);
    return bytes;
}

std::string ZKSaveUnscramble(std::span<const uint8_t> bytes, int32_t key)
{
    std::vector<uint8_t> copy(bytes.begin(), bytes.end());
    ZKByteCipher::Scramble(copy, key);
    return std::string(copy.begin(), copy.end());
}

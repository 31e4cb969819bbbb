#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The save file's bytes from its text and back: the keyed scramble of
// ZKByteCipher, its own inverse; key 0 leaves the bytes as they are.
std::vector<uint8_t> ZKSaveScramble(std::string_view text, int32_t key);
std::string ZKSaveUnscramble(std::span<const uint8_t> bytes, int32_t key);

#pragma once

#include "ZKRandom.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Display names of rank-list bots, handed out in an order that follows from
// the seed alone, so a season's bots keep their names from one rebuild of a
// list to the next.
class ZKBotNameGenerator final
{
public:
    // How many distinct names the built-in list holds.
    static constexpr size_t NameCount = 1474;

    // Builds the list when absent and shuffles it anew from the seed.
    void Reset(int32_t seed);
    // The next name; after the whole list the same generator shuffles again.
    // Empty before a Reset.
    std::string NextName();
    void Release();

    // The built-in names in their fixed order.
    static std::vector<std::string> BuildNameList();

private:
    void Shuffle();

    std::vector<std::string> m_names;
    std::optional<ZKRandom> m_random;
    size_t m_next = 0;
};

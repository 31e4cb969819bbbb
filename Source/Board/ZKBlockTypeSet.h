#pragma once

#include "ZKBoardTypes.h"

#include <cstdint>
#include <initializer_list>

// A fixed set of block types, tested with one shift: the classifiers ask
// these many times per step.
class ZKBlockTypeSet final
{
public:
    constexpr ZKBlockTypeSet(std::initializer_list<ZKBlockType> types)
    {
        for (ZKBlockType t : types)
        {
            const auto v = static_cast<uint32_t>(ZKToInt(t));
            m_words[v / 64] |= uint64_t{1} << (v % 64);
        }
    }

    constexpr bool Contains(ZKBlockType t) const
    {
        const auto v = static_cast<uint32_t>(ZKToInt(t));
        return v < 128 && (m_words[v / 64] >> (v % 64)) & 1u;
    }

private:
    uint64_t m_words[2] = {0, 0};
};

/*
 * Encodes a text as a length prefix in 7-bit groups, low group first, followed by its bytes.
 */
#include "ZKTagBinaryOutput.h"

#include <bit>

static_assert(std::endian::native == std::endian::little, "the table codecs assume a little-endian machine");

bool ZKTagBinaryOutput::WriteString(std::string_view v)
{
    if (v.size() > 0x7FFFFFFFu)
        return false;
    uint32_t n = static_cast<uint32_t>(v.size());
    while (n >= 0x80u)
    {
        // The cast keeps the low byte, whose top bit announces another: 300 becomes AC 02.
        m_bytes.push_back(static_cast<uint8_t>(n | 0x80u));
        n >>= 7;
    }
    m_bytes.push_back(static_cast<uint8_t>(n));
    m_bytes.insert(m_bytes.end(), v.begin(), v.end());
    return true;
}

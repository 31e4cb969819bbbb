/*
 * Decodes the binary form from a byte span through one cursor that moves only after a bounds
 * check. The fixed-size reads go through Take and share its sticky failure flag, so a caller may
 * chain reads and look at the result once. Text lengths and counts are checked against the bytes
 * left before anything is sized by them.
 */
#include "ZKTagBinaryInput.h"

#include <bit>
#include <cstring>

// Take copies raw bytes into the number, which yields the stored value only where memory order
// equals file order.
static_assert(std::endian::native == std::endian::little, "the table codecs assume a little-endian machine");

bool ZKTagBinaryInput::Take(void* out, size_t n)
{
    if (m_failed)
        return false;
    if (GetRemaining() < n)
        return Fail("truncated: " + std::to_string(n) + " bytes wanted, " + std::to_string(GetRemaining()) +
                    " left");
    std::memcpy(out, m_bytes.data() + m_position, n);
    m_position += n;
    return true;
}

bool ZKTagBinaryInput::ReadUInt8(uint8_t& v)
{
    return Take(&v, 1);
}
bool ZKTagBinaryInput::ReadInt32(int32_t& v)
{
    return Take(&v, 4);
}
bool ZKTagBinaryInput::ReadUInt32(uint32_t& v)
{
    return Take(&v, 4);
}
bool ZKTagBinaryInput::ReadInt64(int64_t& v)
{
    return Take(&v, 8);
}
bool ZKTagBinaryInput::ReadUInt64(uint64_t& v)
{
    return Take(&v, 8);
}
bool ZKTagBinaryInput::ReadSingle(float& v)
{
    return Take(&v, 4);
}
bool ZKTagBinaryInput::ReadDouble(double& v)
{
    return Take(&v, 8);
}

bool ZKTagBinaryInput::ReadBoolean(bool& v)
{
    // Read through a byte, since copying a value such as 2 straight into a bool would be
    // undefined.
    uint8_t b = 0;
    if (!Take(&b, 1))
        return false;
    v = b != 0;
    return true;
}

bool ZKTagBinaryInput::ReadString(std::string& v)
{
    // Five groups carry 35 bits, so 64 bits hold them without loss until the range check.
    uint64_t length = 0;
    for (int shift = 0;; shift += 7)
    {
        if (shift == 35)
            return Fail("text length prefix longer than five bytes");
        uint8_t b = 0;
        if (!ReadUInt8(b))
            return false;
        // Low seven bits come first: the bytes AC 02 give 0x2C + (2 << 7) = 300.
        length |= static_cast<uint64_t>(b & 0x7Fu) << shift;
        if ((b & 0x80u) == 0)
            break;
    }
    if (length > 0x7FFFFFFFu)
        return Fail("text length " + std::to_string(length) + " out of range");
    if (length > GetRemaining())
        return Fail("truncated: text of " + std::to_string(length) + " bytes, " +
                    std::to_string(GetRemaining()) + " left");
    v.assign(reinterpret_cast<const char*>(m_bytes.data() + m_position), static_cast<size_t>(length));
    m_position += static_cast<size_t>(length);
    return true;
}

bool ZKTagBinaryInput::ReadCount(int32_t& count, size_t minBytes, std::string_view what)
{
    if (!ReadInt32(count))
        return false;
    if (count < 0)
        count = 0;
    // Dividing avoids an overflowing product: with 10 bytes left and minBytes 4, a count of 2
    // passes and 3 fails.
    if (minBytes > 0 && static_cast<size_t>(count) > GetRemaining() / minBytes)
        return Fail("count " + std::to_string(count) + " of " + std::string(what) + " exceeds the " +
                    std::to_string(GetRemaining()) + " bytes left");
    return true;
}

bool ZKTagBinaryInput::Fail(std::string_view message)
{
    if (!m_failed)
    {
        m_failed = true;
        m_error = engine::MakeError(std::string(message) + " (at byte " + std::to_string(m_position) + ")",
                                    m_fileName);
    }
    return false;
}

void ZKTagBinaryInput::NoteField(std::string_view field)
{
    if (m_failed && m_error.field.empty())
        m_error.field = std::string(field);
}

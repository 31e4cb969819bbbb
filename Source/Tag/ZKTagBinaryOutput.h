#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

// Little-endian writes into a growing buffer; the caller saves the buffer
// only once the whole write succeeded, so a failed write leaves no file.
class ZKTagBinaryOutput final
{
public:
    void WriteUInt8(uint8_t v) { m_bytes.push_back(v); }
    void WriteInt32(int32_t v) { Put(&v, 4); }
    void WriteUInt32(uint32_t v) { Put(&v, 4); }
    void WriteInt64(int64_t v) { Put(&v, 8); }
    void WriteUInt64(uint64_t v) { Put(&v, 8); }
    void WriteSingle(float v) { Put(&v, 4); }
    void WriteDouble(double v) { Put(&v, 8); }
    void WriteBoolean(bool v) { m_bytes.push_back(v ? 1 : 0); }
    // False, writing nothing, for a text longer than a 32-bit length holds.
    bool WriteString(std::string_view v);

    const std::vector<uint8_t>& GetBytes() const { return m_bytes; }
    std::vector<uint8_t> TakeBytes() { return std::move(m_bytes); }
    size_t GetSize() const { return m_bytes.size(); }

private:
    void Put(const void* p, size_t n)
    {
        const auto* b = static_cast<const uint8_t*>(p);
        m_bytes.insert(m_bytes.end(), b, b + n);
    }

    std::vector<uint8_t> m_bytes;
};

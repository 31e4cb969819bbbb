#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// CRC-32 of ISO-HDLC / IEEE 802.3 (what zlib computes), fed in pieces.
// Stage-layout and board checksums feed it block by block, so feeding in
// several calls must equal one call over the concatenation.
class ZKCrc32Stream final
{
public:
    static constexpr uint32_t InitialValue = 0xFFFFFFFFu;

    void Update(std::span<const uint8_t> bytes) { m_register = Compute(bytes, m_register); }
    void Update(const void* data, size_t size)
    {
        Update(std::span<const uint8_t>(static_cast<const uint8_t*>(data), size));
    }

    // The register stays as it is, so more bytes may follow.
    uint32_t GetValue() const { return ~m_register; }

    static uint32_t Compute(std::span<const uint8_t> bytes, uint32_t reg);

private:
    uint32_t m_register = InitialValue;
};

// Kept as a holder of the stream, as callers name it.
class ZKCrc32 final
{
public:
    static uint32_t Of(std::span<const uint8_t> bytes)
    {
        ZKCrc32Stream s;
        s.Update(bytes);
        return s.GetValue();
    }
};

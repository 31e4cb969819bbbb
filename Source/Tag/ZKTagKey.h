#pragma once

#include "engine/Result.h"

#include <cstdint>

// The packed 32-bit id of rows and texts: kind byte in bits 0..7, serial in
// bits 8..31.
class ZKTagKey final
{
public:
    // The largest serial the 24 bits hold. A larger one is refused rather
    // than wrapped into the id of another row.
    static constexpr uint32_t MaxSerial = 0x00FFFFFFu;

    constexpr ZKTagKey() = default;
    constexpr explicit ZKTagKey(uint32_t value) : m_value(value) {}

    static engine::Result<ZKTagKey> Make(uint8_t kind, uint32_t serial)
    {
        if (serial > MaxSerial)
            return engine::MakeError("Overflow");
        return ZKTagKey(static_cast<uint32_t>(kind) | (serial << 8));
    }

    constexpr uint32_t GetValue() const { return m_value; }
    constexpr uint8_t GetKind() const { return static_cast<uint8_t>(m_value & 0xFFu); }
    constexpr uint32_t GetSerial() const { return m_value >> 8; }
    constexpr void SetKind(uint8_t kind) { m_value = (m_value & ~0xFFu) | kind; }

private:
    uint32_t m_value = 0;
};

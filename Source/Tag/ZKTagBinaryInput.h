#pragma once

#include "engine/Result.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Little-endian reads over bytes held elsewhere. The first failure sticks:
// every later read fails too, and GetError tells what and at which byte.
class ZKTagBinaryInput final
{
public:
    explicit ZKTagBinaryInput(std::span<const uint8_t> bytes, std::string fileName = {})
        : m_bytes(bytes), m_fileName(std::move(fileName))
    {
    }

    bool ReadUInt8(uint8_t& v);
    bool ReadInt32(int32_t& v);
    bool ReadUInt32(uint32_t& v);
    bool ReadInt64(int64_t& v);
    bool ReadUInt64(uint64_t& v);
    bool ReadSingle(float& v);
    bool ReadDouble(double& v);
    bool ReadBoolean(bool& v); // any non-zero byte is true
    // A 7-bit-group length (at most five bytes) and that many UTF-8 bytes.
    bool ReadString(std::string& v);

    // A count of elements that take at least minBytes each: a negative one
    // reads as 0, and one that the remaining bytes cannot hold is an error,
    // so nothing is ever reserved beyond what the file can fill.
    bool ReadCount(int32_t& count, size_t minBytes, std::string_view what);

    size_t GetPosition() const { return m_position; }
    size_t GetRemaining() const { return m_bytes.size() - m_position; }
    bool Failed() const { return m_failed; }

    // Records the first failure (the byte offset is added) and returns false.
    bool Fail(std::string_view message);
    // Names the member being read when the failure has no member yet, so the
    // innermost one is reported.
    void NoteField(std::string_view field);
    const engine::Error& GetError() const { return m_error; }

private:
    bool Take(void* out, size_t n);

    std::span<const uint8_t> m_bytes;
    size_t m_position = 0;
    bool m_failed = false;
    engine::Error m_error;
    std::string m_fileName;
};

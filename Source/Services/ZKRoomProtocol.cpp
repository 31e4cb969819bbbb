/*
 * Turns JSON messages into length-prefixed frames and back, and reads single fields out of them
 * with bounds. FrameReader works through its buffer behind a read offset, so Next is called again
 * until it yields nothing. Field readers answer an absent, mistyped or out-of-range value with
 * nullopt, so callers handle one failure case.
 */
#include "ZKRoomProtocol.h"

#include "ZKBoundedJson.h"

namespace ZKRoomProtocol
{
std::string EncodeFrame(const nlohmann::json& message)
{
    const std::string body = message.dump();
    const auto n = static_cast<uint32_t>(body.size());
    std::string frame;
    frame.reserve(4 + body.size());
    // Highest byte first, whatever the machine's own order: a 300-byte body gets the prefix 0, 0,
    // 1, 44.
    frame.push_back(static_cast<char>(n >> 24));
    frame.push_back(static_cast<char>(n >> 16));
    frame.push_back(static_cast<char>(n >> 8));
    frame.push_back(static_cast<char>(n));
    frame += body;
    return frame;
}

engine::Result<std::optional<nlohmann::json>> FrameReader::Next()
{
    const size_t left = m_buffer.size() - m_read;
    if (left < 4)
        return std::optional<nlohmann::json>{};
    const auto* p = reinterpret_cast<const unsigned char*>(m_buffer.data() + m_read);
    const uint32_t n = (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
    if (n == 0 || n > MaxFrameBytes)
        return engine::MakeError("a frame of " + std::to_string(n) + " bytes");
    // The offset has not moved yet, so the next call reads the same length again once more bytes
    // are in.
    if (left - 4 < n)
        return std::optional<nlohmann::json>{};
    nlohmann::json message = ZKParseBoundedJson(std::string_view(m_buffer).substr(m_read + 4, n), MaxJsonDepth);
    m_read += 4 + n;
    // Keep the buffer from growing with what was read.
    if (m_read == m_buffer.size() || m_read > MaxFrameBytes)
    {
        m_buffer.erase(0, m_read);
        m_read = 0;
    }
    if (!message.is_object() || !message.contains("op") || !message["op"].is_string())
        return engine::MakeError("a frame that is not a message");
    return std::optional<nlohmann::json>(std::move(message));
}

std::optional<int64_t> IntField(const nlohmann::json& object, std::string_view key, int64_t low, int64_t high)
{
    if (!object.is_object())
        return std::nullopt;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer())
        return std::nullopt;
    // Converted to int64_t, a larger unsigned value would wrap: UINT64_MAX would read as -1 and
    // pass a range that starts below zero.
    if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        return std::nullopt;
    const auto v = it->get<int64_t>();
    if (v < low || v > high)
        return std::nullopt;
    return v;
}

std::optional<std::string> TextField(const nlohmann::json& object, std::string_view key, size_t maxBytes)
{
    if (!object.is_object())
        return std::nullopt;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return std::nullopt;
    std::string text = it->get<std::string>();
    if (text.size() > maxBytes)
        return std::nullopt;
    return text;
}
} // namespace ZKRoomProtocol

#pragma once

#include "engine/Result.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The room service's wire: each message is one JSON object ("op" names it)
// behind its length as four big-endian bytes. Both ends read with bounds: a
// frame longer than MaxFrameBytes, or one that is not a JSON object, ends the
// connection, since nothing after it can be trusted to start a frame.
namespace ZKRoomProtocol
{
inline constexpr size_t MaxFrameBytes = 16 * 1024;
// An event's content (a turn's command, an emotion) and a property value.
inline constexpr size_t MaxContentBytes = 2 * 1024;
inline constexpr size_t MaxNameBytes = 64;
inline constexpr int MaxJsonDepth = 6;

// The event codes the room knows: a turn's command (cached, checked against
// the room's turns) and an emotion (passed on only).
inline constexpr int32_t EventCommand = 1;
inline constexpr int32_t EventEmotion = 2;

// What the heartbeats and time-to-lives are measured on; empty is the steady
// clock. Tests hand in their own so that a silence lasts as long as they say.
using TimeSource = std::function<std::chrono::steady_clock::time_point()>;
inline std::chrono::steady_clock::time_point Now(const TimeSource& clock)
{
    return clock ? clock() : std::chrono::steady_clock::now();
}

std::string EncodeFrame(const nlohmann::json& message);

// Collects bytes as they arrive and hands out whole messages.
class FrameReader
{
public:
    void Append(const char* data, size_t size) { m_buffer.append(data, size); }
    // The next whole message, none while it is still incomplete; an error for
    // an oversized or unreadable frame.
    engine::Result<std::optional<nlohmann::json>> Next();

private:
    std::string m_buffer;
    size_t m_read = 0;
};

// A member's value when it is there with that type and in range.
std::optional<int64_t> IntField(const nlohmann::json& object, std::string_view key, int64_t low, int64_t high);
std::optional<std::string> TextField(const nlohmann::json& object, std::string_view key, size_t maxBytes);
} // namespace ZKRoomProtocol

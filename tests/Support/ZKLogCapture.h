#pragma once

#include "engine/Log.h"

#include <string>
#include <string_view>
#include <vector>

// Warnings and errors that reach the log while it lives, so a test can tell a
// logged failure from silence.
class ZKLogCapture final
{
public:
    ZKLogCapture()
    {
        m_saved = engine::Log::SetSink(
            [this](engine::LogLevel level, std::string_view text)
            {
                if (level >= engine::LogLevel::Warning)
                    m_lines.emplace_back(text);
            });
    }
    ~ZKLogCapture() { engine::Log::SetSink(m_saved); }
    ZKLogCapture(const ZKLogCapture&) = delete;
    ZKLogCapture& operator=(const ZKLogCapture&) = delete;
    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    engine::Log::Sink m_saved;
    std::vector<std::string> m_lines;
};

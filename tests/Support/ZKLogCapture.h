#pragma once

#include "engine/Log.h"

#include <mutex>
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
                {
                    const std::lock_guard lock(m_mutex);
                    m_lines.emplace_back(text);
                }
            });
    }
    ~ZKLogCapture() { engine::Log::SetSink(m_saved); }
    ZKLogCapture(const ZKLogCapture&) = delete;
    ZKLogCapture& operator=(const ZKLogCapture&) = delete;
    // A copy: a worker thread may log while the test reads.
    std::vector<std::string> Lines() const
    {
        const std::lock_guard lock(m_mutex);
        return m_lines;
    }

private:
    engine::Log::Sink m_saved;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

/*
 * Sends each message to one process-wide sink or, while none is installed, to stderr, where
 * messages below a minimum level are dropped.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine
{
namespace
{
Log::Sink& CurrentSink()
{
    // Built on first use, so logging from another file's static initializer still finds a
    // constructed sink.
    static Log::Sink sink;
    return sink;
}
LogLevel g_minimum = LogLevel::Info;

const char* LevelName(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}
} // namespace

void Log::Write(LogLevel level, std::string_view text)
{
    if (auto& sink = CurrentSink())
    {
        // A sink receives every level; the minimum filters only stderr.
        sink(level, text);
        return;
    }
    if (level < g_minimum)
        return;
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

Log::Sink Log::SetSink(Sink sink)
{
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

void Log::SetMinimumLevel(LogLevel level)
{
    g_minimum = level;
}

} // namespace engine

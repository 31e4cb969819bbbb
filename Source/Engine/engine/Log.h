#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine
{

enum class LogLevel
{
    Debug,
    Info,
    Warning,
    Error,
};

// The one debug log of the process. Errors caught at a boundary are logged here
// once, never swallowed. Tests install a sink to see what was logged.
class Log final
{
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view text);
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // Replaces the sink (stderr by default); an empty sink restores stderr.
    // Returns the sink that was installed before.
    static Sink SetSink(Sink sink);
    static void SetMinimumLevel(LogLevel level);
};

} // namespace engine

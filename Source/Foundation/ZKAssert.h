#pragma once

// Debug-only checks and log lines. Call them through the ZK_ macros below: in
// a build that defines ZKDEBUG they reach ZKAssert, in every other build each
// call compiles to nothing, arguments included, so a release build evaluates
// nothing of it (arguments still count as used, so no unused warnings).

#include "ZKTextFormat.h"

#include <string_view>

template <class... Args> constexpr void ZKDiscardDebugArgs(const Args&...) {}

#ifdef ZKDEBUG

#include "engine/Log.h"

#include <cstdlib>
#include <exception>
#include <functional>
#include <string>

class ZKAssert final
{
public:
    // Called with the failed condition's text and place; the default logs the
    // failure as an error and aborts. Tests install their own.
    using FailureHandler = std::function<void(std::string_view condition, std::string_view file, int line)>;

    static constexpr bool IsDebugBuild() { return true; }

    static void Assert(bool condition, std::string_view text, std::string_view file, int line)
    {
        if (condition)
            return;
        if (auto& handler = Handler())
        {
            handler(text, file, line);
            return;
        }
        engine::Log::Error(ZKTextFormat::Format("assertion failed: {0} ({1}:{2})", text, file, line));
        std::abort();
    }

    // Returns the handler installed before; an empty one restores the default.
    static FailureHandler SetFailureHandler(FailureHandler handler)
    {
        FailureHandler old = std::move(Handler());
        Handler() = std::move(handler);
        return old;
    }

    static void Log(std::string_view text) { engine::Log::Info(text); }
    static void Warning(std::string_view text) { engine::Log::Warning(text); }
    static void Error(std::string_view text) { engine::Log::Error(text); }
    static void LogException(const std::exception& e)
    {
        engine::Log::Error(std::string("exception: ") + e.what());
    }

    template <class... Args> static void LogFormat(std::string_view format, const Args&... args)
    {
        Log(ZKTextFormat::Format(format, args...));
    }
    template <class... Args> static void WarningFormat(std::string_view format, const Args&... args)
    {
        Warning(ZKTextFormat::Format(format, args...));
    }
    template <class... Args> static void ErrorFormat(std::string_view format, const Args&... args)
    {
        Error(ZKTextFormat::Format(format, args...));
    }

private:
    static FailureHandler& Handler()
    {
        static FailureHandler handler;
        return handler;
    }
};

#define ZK_DEBUG_BUILD 1
#define ZK_ASSERT(...) ZKAssert::Assert(static_cast<bool>(__VA_ARGS__), #__VA_ARGS__, __FILE__, __LINE__)
#define ZK_LOG(text) ZKAssert::Log(text)
#define ZK_LOG_FORMAT(...) ZKAssert::LogFormat(__VA_ARGS__)
#define ZK_WARNING(text) ZKAssert::Warning(text)
#define ZK_WARNING_FORMAT(...) ZKAssert::WarningFormat(__VA_ARGS__)
#define ZK_ERROR(text) ZKAssert::Error(text)
#define ZK_ERROR_FORMAT(...) ZKAssert::ErrorFormat(__VA_ARGS__)
#define ZK_LOG_EXCEPTION(exception) ZKAssert::LogException(exception)

#else

// The dead branch keeps the arguments type-checked and "used" without
// evaluating them; the optimiser drops it entirely.
#define ZK_DEBUG_DISCARD(...)                                                                                \
    do                                                                                                       \
    {                                                                                                        \
        if (false)                                                                                           \
            ZKDiscardDebugArgs(__VA_ARGS__);                                                                 \
    } while (false)

#define ZK_DEBUG_BUILD 0
#define ZK_ASSERT(...) ZK_DEBUG_DISCARD(__VA_ARGS__)
#define ZK_LOG(text) ZK_DEBUG_DISCARD(text)
#define ZK_LOG_FORMAT(...) ZK_DEBUG_DISCARD(__VA_ARGS__)
#define ZK_WARNING(text) ZK_DEBUG_DISCARD(text)
#define ZK_WARNING_FORMAT(...) ZK_DEBUG_DISCARD(__VA_ARGS__)
#define ZK_ERROR(text) ZK_DEBUG_DISCARD(text)
#define ZK_ERROR_FORMAT(...) ZK_DEBUG_DISCARD(__VA_ARGS__)
#define ZK_LOG_EXCEPTION(exception) ZK_DEBUG_DISCARD(exception)

#endif

#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

// Values to text the same way on every machine: numbers through std::to_chars
// (no locale), booleans as "True" and "False" like the data tables write them.
class ZKTextFormat final
{
public:
    static std::string ToText(bool value) { return value ? "True" : "False"; }
    static std::string ToText(char value) { return std::string(1, value); }
    static std::string ToText(std::string_view value) { return std::string(value); }
    static std::string ToText(const char* value) { return value ? std::string(value) : std::string(); }
    static std::string ToText(const std::string& value) { return value; }

    template <class T>
    requires(std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>) static std::string
        ToText(T value)
    {
        char buffer[64];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
        return ec == std::errc() ? std::string(buffer, end) : std::string();
    }

    template <class T>
    requires std::is_enum_v<T>
    static std::string ToText(T value) { return ToText(static_cast<std::underlying_type_t<T>>(value)); }

    // Replaces "{0}", "{1}", ... by the arguments' texts; "{{" and "}}" give
    // braces. A placeholder without a matching argument is kept as written, so a
    // bad format in a log line shows up in the log instead of failing.
    template <class... Args> static std::string Format(std::string_view format, const Args&... args)
    {
        const std::string texts[] = {std::string(), ToText(args)...};
        return Substitute(format, texts + 1, sizeof...(Args));
    }

private:
    static std::string Substitute(std::string_view format, const std::string* args, size_t count);
};

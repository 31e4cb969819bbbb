#pragma once

#include "engine/Result.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine
{

// Stored preferences: small typed values by key. In memory until bound to a
// file; Save writes the file atomically.
class Preferences final
{
public:
    // Loads the file when it exists. A file with unreadable lines is kept
    // aside as "<file>.bad-<UTC stamp>" (a name of its own each time) and
    // logged; its readable lines are kept, and the error is returned.
    Status BindFile(std::filesystem::path file);
    void UseMemoryOnly();
    const std::filesystem::path& GetFile() const { return m_file; }

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool IsDirty() const { return m_dirty; }
    // Writes the file when bound (nothing in memory-only mode).
    Status Save();

    std::string Serialize() const;
    static Result<Preferences> Parse(std::string_view text);

private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    template <class T> T Get(std::string_view key, T fallback) const;
    // The first bad line's error; with keepGoing the other lines still count.
    static Status ReadLines(std::string_view text, Values& values, bool keepGoing);
    static Status ReadLine(std::string_view row, int line, Values& values);
    Values m_values;
    std::filesystem::path m_file;
    bool m_dirty = false;
};

} // namespace engine

#pragma once

// Golden files hold what a fixed play or fill must keep producing. A run
// with ZK_UPDATE_GOLDEN=1 writes the new text instead of comparing, for a
// change that is meant; the commit then says why.

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace ZKGoldenFile
{
inline std::string PathOf(const std::string& name)
{
    return std::string(ZK_GOLDEN_DIR) + "/" + name;
}

// True when asked to rewrite: the file now holds `got`.
inline bool RewriteIfAsked(const std::string& path, const std::string& got)
{
    if (std::getenv("ZK_UPDATE_GOLDEN") == nullptr)
        return false;
    std::ofstream(path, std::ios::binary) << got;
    return true;
}

// The committed text; none when the file is missing.
inline std::optional<std::string> Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
} // namespace ZKGoldenFile

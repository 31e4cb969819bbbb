/*
 * Finds and reads resource texts, first in the in-memory map and then on disk below m_root. Both
 * LoadText forms check memory, then the path's form, then let Locate pick a file for ReadFile to
 * read whole. Nothing is cached, so each disk load reads the file again.
 */
#include "engine/ResourceLibrary.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine
{
namespace
{
// Tried in this order, first match wins; the empty entry makes the path as given come first.
constexpr std::string_view kExtensions[] = {"", ".txt", ".bytes", ".json"};

Result<std::string> ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return MakeError("cannot open", file.string());
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad())
        return MakeError("cannot read", file.string());
    return out.str();
}
} // namespace

ResourceLibrary::ResourceLibrary()
{
    const char* env = std::getenv("ZK_ASSETS");
    // An empty variable counts as unset; the default is relative to the working directory.
    m_root = env && *env ? std::filesystem::path(env) : std::filesystem::path("Assets");
}

void ResourceLibrary::RemoveText(std::string_view path)
{
    auto it = m_memory.find(path);
    if (it != m_memory.end())
        m_memory.erase(it);
}

bool ResourceLibrary::IsSafePath(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.front() == '\\')
        return false;
    // Compares whole path components: "a/../b" is refused although it stays inside, while "a..b"
    // passes.
    for (const auto& part : std::filesystem::path(std::string(path)))
        if (part == "..")
            return false;
    return path.find('\0') == std::string_view::npos;
}

std::filesystem::path ResourceLibrary::Locate(std::string_view path, std::string_view extension) const
{
    // Looks only at the disk; Exists and LoadText search m_memory themselves.
    if (!IsSafePath(path))
        return {};
    auto tryFile = [&](std::string_view ext) -> std::filesystem::path
    {
        std::filesystem::path file = m_root / (std::string(path) + std::string(ext));
        std::error_code ec;
        // The error_code form reports failure as false instead of throwing. Directories do not
        // count, so a folder "Items" does not hide "Items.txt".
        return std::filesystem::is_regular_file(file, ec) ? file : std::filesystem::path();
    };
    if (!extension.empty())
        return tryFile(extension);
    for (auto ext : kExtensions)
        if (auto f = tryFile(ext); !f.empty())
            return f;
    return {};
}

bool ResourceLibrary::Exists(std::string_view path) const
{
    return m_memory.find(path) != m_memory.end() || !Locate(path).empty();
}

Result<std::string> ResourceLibrary::LoadText(std::string_view path) const
{
    // Memory keys match exactly, with no extensions tried and no path check.
    if (auto it = m_memory.find(path); it != m_memory.end())
        return it->second;
    if (!IsSafePath(path))
        return MakeError("unsafe resource path", std::string(path));
    auto file = Locate(path);
    if (file.empty())
        return MakeError("no such resource", std::string(path));
    return ReadFile(file);
}

Result<std::string> ResourceLibrary::LoadText(std::string_view path, std::string_view extension) const
{
    // Memory entries are keyed by the joined name: "Foo" with ".template" finds only
    // "Foo.template".
    const std::string full = std::string(path) + std::string(extension);
    if (auto it = m_memory.find(full); it != m_memory.end())
        return it->second;
    if (!IsSafePath(path))
        return MakeError("unsafe resource path", std::string(path));
    auto file = Locate(path, extension);
    if (file.empty())
        return MakeError("no such resource", full);
    return ReadFile(file);
}

} // namespace engine

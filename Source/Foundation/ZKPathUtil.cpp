/*
 * Holds one process-wide data folder and builds the other folder paths from it by joining or
 * cutting text. Both the default and a folder set later pass through Normalised, which the
 * fixed-length cut in GetRootPath and the joins with '/' rely on.
 */
#include "ZKPathUtil.h"

#include <filesystem>
#include <system_error>

namespace
{
std::string Normalised(std::string path)
{
    for (char& c : path)
        if (c == '\\')
            c = '/';
    // Stopping at one character keeps the root "/" intact.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string& ApplicationDataPath()
{
    // Worked out once, on first use. If the current folder can't be read, cwd is empty and the
    // default is the relative "Assets".
    static std::string path = []
    {
        std::error_code ec;
        std::filesystem::path cwd = std::filesystem::current_path(ec);
        return Normalised((cwd / "Assets").generic_string());
    }();
    return path;
}
} // namespace

void ZKPathUtil::SetApplicationDataPath(std::string path)
{
    ApplicationDataPath() = Normalised(std::move(path));
}

const std::string& ZKPathUtil::GetApplicationDataPath()
{
    return ApplicationDataPath();
}

std::string ZKPathUtil::GetBasePath()
{
    return ApplicationDataPath();
}

std::string ZKPathUtil::GetRootPath()
{
    // "/work/game/Assets" gives "/work/game/"; the length check keeps the subtraction from
    // wrapping below zero.
    const std::string base = GetBasePath();
    constexpr size_t assetsLength = 6;
    return base.size() < assetsLength ? std::string() : base.substr(0, base.size() - assetsLength);
}

std::string ZKPathUtil::GetResourcesPath()
{
    return GetBasePath() + std::string(ResourcesPart);
}

std::string ZKPathUtil::MakeResourcesPath(std::string_view name, bool withAssets)
{
    std::string out;
    if (withAssets)
        out += AssetsPart;
    out += ResourcesPart;
    out += name;
    return out;
}

bool ZKPathUtil::FileExists(std::string_view path)
{
    if (path.empty())
        return false;
    std::error_code ec;
    // The error_code overloads turn a file system failure into a false result instead of an
    // exception.
    const auto absolute = std::filesystem::absolute(std::filesystem::path(path), ec);
    if (ec)
        return false;
    return std::filesystem::is_regular_file(absolute, ec);
}

/*
 * Picks the data folder anew at each call, from the override, then the environment, then the
 * working directory, and creates it on request.
 */
#include "engine/DataFolder.h"

#include <cstdlib>

namespace engine
{

std::filesystem::path DataFolder::GetPath() const
{
    if (!m_override.empty())
        return m_override;
    // The XDG rule: a relative XDG_DATA_HOME is invalid and is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / DefaultAppName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / DefaultAppName;
    return std::filesystem::path(".") / DefaultAppName;
}

Status DataFolder::Ensure() const
{
    const auto path = GetPath();
    // A folder that already exists leaves ec clear, so Ensure may be called repeatedly.
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec)
        return MakeError("cannot create data folder: " + ec.message(), path.string());
    return {};
}

} // namespace engine

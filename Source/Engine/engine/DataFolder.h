#pragma once

#include "engine/Result.h"

#include <filesystem>
#include <string>

namespace engine
{

// The persistent data folder of the game: saves, preferences, downloaded
// stages. $XDG_DATA_HOME/<app>, else ~/.local/share/<app>; tests point it
// at a folder of their own.
class DataFolder final
{
public:
    static constexpr const char* DefaultAppName = "zkgame";

    void SetOverride(std::filesystem::path folder) { m_override = std::move(folder); }
    void ClearOverride() { m_override.clear(); }
    std::filesystem::path GetPath() const;
    // Creates the folder when missing.
    Status Ensure() const;

private:
    std::filesystem::path m_override;
};

} // namespace engine

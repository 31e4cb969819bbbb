#pragma once

#include "ZKAtlasLibrary.h"
#include "ZKSpriteRegistry.h"

#include "engine/Result.h"

#include <filesystem>
#include <string>
#include <vector>

struct ZKBuiltAtlas
{
    std::string path; // "Atlas/IngameBlockAtlas1"
    ZKAtlasFiles files;
};

// Lays out and draws the registry's atlases, and writes them where the game
// loads authored art from.
class ZKAtlasBuilder final
{
public:
    static constexpr int kAtlasWidth = 1024;
    static constexpr int kPadding = 2;

    static ZKBuiltAtlas Build(const std::string& atlasPath, const std::vector<const ZKSpriteEntry*>& entries);
    static std::vector<ZKBuiltAtlas> BuildAll(const ZKSpriteRegistry& registry);
    // "<assets>/Atlas/<Name>.png" and "<Name>.atlas.txt" for each atlas, each
    // written whole or not at all.
    static engine::Status Write(const std::vector<ZKBuiltAtlas>& atlases,
                                const std::filesystem::path& assets);
};

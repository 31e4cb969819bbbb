#pragma once

#include "ZKAtlasIndex.h"

#include "engine/Platform.h"
#include "engine/Result.h"
#include "engine/Texture2D.h"
#include "engine/ui/UIDraw.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One atlas as it lies in the assets: its picture decoded and its index read.
struct ZKAtlasFiles
{
    ZKAtlasIndex index;
    engine::Texture2D picture{1, 1};
};

// The game's atlases, loaded from "<assets>/Atlas/<Name>.png" and its index the
// way authored art would be. Sprites are asked for by the atlas's resource path
// ("Atlas/IngameBlockAtlas1") and name. Grey drawing needs no second picture:
// each atlas's grey copy is made when it loads.
class ZKAtlasLibrary final : public engine::ui::SpriteSource
{
public:
    explicit ZKAtlasLibrary(engine::Platform& platform) : m_platform(platform) {}
    ~ZKAtlasLibrary() override;
    ZKAtlasLibrary(const ZKAtlasLibrary&) = delete;
    ZKAtlasLibrary& operator=(const ZKAtlasLibrary&) = delete;

    // The game's own atlases, loaded by the boot from the context's atlas
    // folder onto its platform; null before the boot, after its teardown, or
    // with no platform or no folder.
    static ZKAtlasLibrary* Shared();
    // The boot's resources step: loads (or reloads) the shared library. A
    // broken atlas is logged and left out; a missing folder is logged.
    static void LoadShared();
    static void ReleaseShared();
    // Puts a library in place of the shared one (tests, tools).
    static void SetShared(std::unique_ptr<ZKAtlasLibrary> library);

    static engine::Result<ZKAtlasFiles> ReadAtlas(const std::filesystem::path& picture,
                                                  const std::filesystem::path& index);
    // Same size, each pixel's luminance in all three channels, alpha kept.
    static engine::Texture2D MakeGreyCopy(const engine::Texture2D& picture);

    // Loads every atlas of "<assets>/Atlas" in name order. A broken atlas is
    // logged and left out; the others still load, and the error is returned.
    engine::Status LoadFolder(const std::filesystem::path& assets);
    // Adds (or replaces) one atlas under its resource path.
    engine::Status Add(const std::string& atlasPath, const ZKAtlasFiles& files);

    bool HasAtlas(std::string_view atlasPath) const { return m_atlases.find(atlasPath) != m_atlases.end(); }
    size_t GetAtlasCount() const { return m_atlases.size(); }
    size_t GetSpriteCount() const;
    // The sprite names of one atlas in its index's order; none for an unknown atlas.
    std::vector<std::string> GetSpriteNames(std::string_view atlasPath) const;

    bool FindSprite(std::string_view atlas, std::string_view sprite, engine::ui::SpriteFrame& out) override;
    engine::TextureId FindTexture(std::string_view /*path*/) override { return engine::NoTexture; }

private:
    struct Atlas
    {
        ZKAtlasIndex index;
        std::map<std::string, size_t, std::less<>> byName;
        engine::TextureId texture = engine::NoTexture;
        engine::TextureId grey = engine::NoTexture;
    };
    void Release(Atlas& atlas);

    engine::Platform& m_platform;
    std::map<std::string, Atlas, std::less<>> m_atlases;
};

#pragma once

#include "ZKAtlasIndex.h"

#include "engine/Platform.h"
#include "engine/Result.h"
#include "engine/Texture2D.h"
#include "engine/ui/UIDraw.h"

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>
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
    // The boot's resources step: loads (or reloads) the shared library, the
    // loading picture's atlas at once and the rest behind it (LoadFolderBehind).
    // A broken atlas is logged and left out; a missing folder is logged.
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
    // As LoadFolder, but only the atlases in `now` (resource paths) load
    // before it returns, and only their errors and a missing folder are
    // returned. The others are decoded on a worker thread and added on the
    // first ask for any of them or for every atlas, which waits for the
    // decode; their errors are logged then.
    engine::Status LoadFolderBehind(const std::filesystem::path& assets,
                                    std::span<const std::string_view> now);
    // Adds (or replaces) one atlas under its resource path.
    engine::Status Add(const std::string& atlasPath, const ZKAtlasFiles& files);

    bool HasAtlas(std::string_view atlasPath) const
    {
        SettleFor(atlasPath);
        return m_atlases.find(atlasPath) != m_atlases.end();
    }
    size_t GetAtlasCount() const
    {
        Settle();
        return m_atlases.size();
    }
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
    // An atlas's files with its grey copy, made on the worker thread.
    struct Decoded
    {
        std::string path;
        engine::Result<ZKAtlasFiles> files;
        engine::Texture2D grey{1, 1};
    };
    static Decoded Decode(const std::filesystem::path& folder, const std::string& name);
    engine::Status LoadFolderBehind(const std::filesystem::path& assets,
                                    std::span<const std::string_view> now, bool behind);
    // Adds a decoded atlas; its error is logged and returned.
    engine::Status PlaceDecoded(const Decoded& decoded) const;
    engine::Status Place(const std::string& atlasPath, const ZKAtlasFiles& files,
                         const engine::Texture2D& grey) const;
    void Release(Atlas& atlas) const;
    // Waits for the atlases still decoding behind the boot and adds them; at
    // once when none are. SettleFor does it only when `atlasPath` is one of them.
    void SettleFor(std::string_view atlasPath) const;
    void Settle() const;

    engine::Platform& m_platform;
    // Mutable: the atlases decoding behind the boot join them on a const ask.
    mutable std::map<std::string, Atlas, std::less<>> m_atlases;
    // The worker's paths, known before it starts; its answers, read only
    // once it has been joined.
    mutable std::vector<std::string> m_behind;
    mutable std::vector<Decoded> m_decoded;
    mutable std::thread m_worker;
};

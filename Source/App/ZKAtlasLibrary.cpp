#include "ZKAtlasLibrary.h"

#include "ZKAppContext.h"
#include "ZKFileUtil.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{

constexpr std::string_view kIndexSuffix = ".atlas.txt";

std::unique_ptr<ZKAtlasLibrary>& SharedLibrary()
{
    static std::unique_ptr<ZKAtlasLibrary> library;
    return library;
}

} // namespace

ZKAtlasLibrary* ZKAtlasLibrary::Shared()
{
    return SharedLibrary().get();
}

void ZKAtlasLibrary::LoadShared()
{
    ReleaseShared();
    const ZKAppContext& context = ZKAppContext::Get();
    if (!context.Platform || context.AtlasFolder.empty())
        return;
    auto library = std::make_unique<ZKAtlasLibrary>(*context.Platform);
    // Broken atlases were logged one by one; a missing folder is the one error left.
    if (const engine::Status loaded = library->LoadFolder(context.AtlasFolder);
        !loaded && library->GetAtlasCount() == 0)
        engine::Log::Error("no atlases: " + loaded.error().ToString());
    SharedLibrary() = std::move(library);
}

void ZKAtlasLibrary::ReleaseShared()
{
    SharedLibrary().reset();
}

void ZKAtlasLibrary::SetShared(std::unique_ptr<ZKAtlasLibrary> library)
{
    SharedLibrary() = std::move(library);
}

ZKAtlasLibrary::~ZKAtlasLibrary()
{
    for (auto& [path, atlas] : m_atlases)
        Release(atlas);
}

void ZKAtlasLibrary::Release(Atlas& atlas)
{
    if (atlas.texture != engine::NoTexture)
        m_platform.ReleaseTexture(atlas.texture);
    if (atlas.grey != engine::NoTexture)
        m_platform.ReleaseTexture(atlas.grey);
    atlas.texture = atlas.grey = engine::NoTexture;
}

engine::Result<ZKAtlasFiles> ZKAtlasLibrary::ReadAtlas(const std::filesystem::path& picture,
                                                       const std::filesystem::path& index)
{
    auto text = ZKFileUtil::ReadFile(index);
    if (!text)
        return text.error();
    auto parsed = ZKAtlasIndex::Parse(
        std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), index.string());
    if (!parsed)
        return parsed.error();
    auto bytes = ZKFileUtil::ReadFile(picture);
    if (!bytes)
        return bytes.error();
    ZKAtlasFiles files;
    files.index = std::move(*parsed);
    if (!files.picture.LoadImage(*bytes))
        return engine::MakeError("not a PNG picture", picture.string());
    // The index was written for one picture; another size would misplace every sprite.
    if (files.picture.GetWidth() != files.index.width || files.picture.GetHeight() != files.index.height)
        return engine::MakeError("picture is " + std::to_string(files.picture.GetWidth()) + "x" +
                                     std::to_string(files.picture.GetHeight()) + ", its index says " +
                                     std::to_string(files.index.width) + "x" +
                                     std::to_string(files.index.height),
                                 picture.string());
    return files;
}

engine::Texture2D ZKAtlasLibrary::MakeGreyCopy(const engine::Texture2D& picture)
{
    engine::Texture2D grey(picture.GetWidth(), picture.GetHeight());
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
        {
            const engine::Color32 c = picture.GetPixel(x, y);
            // Rec. 601 luma in integers: the same grey on every machine.
            const auto l = static_cast<uint8_t>((299 * c.r + 587 * c.g + 114 * c.b + 500) / 1000);
            grey.SetPixel(x, y, {l, l, l, c.a});
        }
    return grey;
}

engine::Status ZKAtlasLibrary::Add(const std::string& atlasPath, const ZKAtlasFiles& files)
{
    Atlas atlas;
    atlas.index = files.index;
    for (size_t i = 0; i < atlas.index.sprites.size(); ++i)
        atlas.byName.emplace(atlas.index.sprites[i].name, i);
    atlas.texture = m_platform.CreateTexture(files.picture);
    atlas.grey = m_platform.CreateTexture(MakeGreyCopy(files.picture));
    if (atlas.texture == engine::NoTexture || atlas.grey == engine::NoTexture)
    {
        Release(atlas);
        return engine::MakeError("the back end refused the atlas picture", atlasPath);
    }
    auto it = m_atlases.find(atlasPath);
    if (it != m_atlases.end())
    {
        Release(it->second);
        it->second = std::move(atlas);
    }
    else
        m_atlases.emplace(atlasPath, std::move(atlas));
    return {};
}

engine::Status ZKAtlasLibrary::LoadFolder(const std::filesystem::path& assets)
{
    const std::filesystem::path folder = assets / "Atlas";
    std::error_code ec;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    {
        const std::string file = entry.path().filename().string();
        if (file.size() > kIndexSuffix.size() && file.ends_with(kIndexSuffix))
            names.push_back(file.substr(0, file.size() - kIndexSuffix.size()));
    }
    if (ec)
        return engine::MakeError("no atlas folder: " + ec.message(), folder.string());
    std::sort(names.begin(), names.end());
    engine::Status first;
    for (const std::string& name : names)
    {
        auto files = ReadAtlas(folder / (name + ".png"), folder / (name + std::string(kIndexSuffix)));
        engine::Status added = files ? Add("Atlas/" + name, *files) : engine::Status(files.error());
        if (!added)
        {
            engine::Log::Error("atlas left out: " + added.error().ToString());
            if (first)
                first = added;
        }
    }
    return first;
}

std::vector<std::string> ZKAtlasLibrary::GetSpriteNames(std::string_view atlasPath) const
{
    std::vector<std::string> names;
    const auto it = m_atlases.find(atlasPath);
    if (it != m_atlases.end())
        for (const ZKAtlasSprite& s : it->second.index.sprites)
            names.push_back(s.name);
    return names;
}

size_t ZKAtlasLibrary::GetSpriteCount() const
{
    size_t n = 0;
    for (const auto& [path, atlas] : m_atlases)
        n += atlas.index.sprites.size();
    return n;
}

bool ZKAtlasLibrary::FindSprite(std::string_view atlasPath, std::string_view sprite,
                                engine::ui::SpriteFrame& out)
{
    const auto a = m_atlases.find(atlasPath);
    if (a == m_atlases.end())
        return false;
    const Atlas& atlas = a->second;
    const auto s = atlas.byName.find(sprite);
    if (s == atlas.byName.end())
        return false;
    const ZKAtlasSprite& e = atlas.index.sprites[s->second];
    const auto w = static_cast<float>(atlas.index.width);
    const auto h = static_cast<float>(atlas.index.height);
    out.texture = atlas.texture;
    out.grey = atlas.grey;
    out.uv = {static_cast<float>(e.x) / w, static_cast<float>(e.y) / h, static_cast<float>(e.width) / w,
              static_cast<float>(e.height) / h};
    out.size = {static_cast<float>(e.width), static_cast<float>(e.height)};
    out.border = {static_cast<float>(e.left), static_cast<float>(e.bottom), static_cast<float>(e.right),
                  static_cast<float>(e.top)};
    return true;
}

/*
 * Loads atlas pictures with their indexes, gives each a grey copy, makes platform textures of both
 * and answers sprite lookups from them. Reading and decoding can run on a worker thread, but
 * textures are made only on the thread that calls in: the worker fills m_decoded, and Settle joins
 * it and places the results. Lookups settle first when their atlas is still pending, so a late
 * atlas is waited for and not reported as missing. The library owns its textures and releases them
 * when an atlas is replaced or the library is destroyed.
 */
#include "ZKAtlasLibrary.h"

#include "ZKAppContext.h"
#include "ZKFileUtil.h"
#include "ZKUILoading.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <system_error>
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
    // The old library goes first, so its textures are released before new ones are made. If the
    // context then has no platform or folder, Shared() stays null.
    ReleaseShared();
    const ZKAppContext& context = ZKAppContext::Get();
    if (!context.Platform || context.AtlasFolder.empty())
        return;
    auto library = std::make_unique<ZKAtlasLibrary>(*context.Platform);
    // The first frame draws the logo; the rest decode while its show clip plays.
    constexpr std::string_view now[] = {ZKUILoading::LogoAtlasPath};
    // Broken atlases were logged one by one; a missing folder is the one error left.
    if (const engine::Status loaded = library->LoadFolderBehind(context.AtlasFolder, now);
        !loaded && library->GetAtlasCount() == 0)
        engine::Log::Error("no atlases: " + loaded.error().ToString());
    // Stored even after a load error: the atlases that did load stay usable, and lookups in the
    // others just fail.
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

// The join must come before anything else is torn down: the worker writes to m_decoded through
// this object, and destroying a thread that is still joinable ends the program.
ZKAtlasLibrary::~ZKAtlasLibrary()
{
    // What the worker decoded was never asked for: no pictures are made for it.
    if (m_worker.joinable())
        m_worker.join();
    for (auto& [path, atlas] : m_atlases)
        Release(atlas);
}

void ZKAtlasLibrary::Release(Atlas& atlas) const
{
    if (atlas.texture != engine::NoTexture)
        m_platform.ReleaseTexture(atlas.texture);
    if (atlas.grey != engine::NoTexture)
        m_platform.ReleaseTexture(atlas.grey);
    // Clearing the ids makes a second Release of the same atlas do nothing. Place also relies on
    // the checks above when only one of its two textures was made.
    atlas.texture = atlas.grey = engine::NoTexture;
}

// Uses no member state, so Decode can run it on the worker thread. The index is parsed before the
// picture is opened, so a bad index is reported without decoding an image.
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
            // The weights add up to 1000, so white stays 255 and the result fits a byte. Adding
            // 500 rounds to the nearest value: pure green gives (587 * 255 + 500) / 1000 = 150.
            grey.SetPixel(x, y, {l, l, l, c.a});
        }
    return grey;
}

engine::Status ZKAtlasLibrary::Add(const std::string& atlasPath, const ZKAtlasFiles& files)
{
    // Pending atlases are placed first; otherwise one with the same path would later replace the
    // atlas added here.
    Settle();
    return Place(atlasPath, files, MakeGreyCopy(files.picture));
}

// Makes both textures before touching the map, so a refused picture leaves an atlas already under
// that path as it was. It is const because Settle, reached from const lookups, places atlases
// through it.
engine::Status ZKAtlasLibrary::Place(const std::string& atlasPath, const ZKAtlasFiles& files,
                                     const engine::Texture2D& grey) const
{
    Atlas atlas;
    atlas.index = files.index;
    // byName holds positions in the sprite list, so that list must not be reordered afterwards. If
    // a name repeats, emplace keeps the first.
    for (size_t i = 0; i < atlas.index.sprites.size(); ++i)
        atlas.byName.emplace(atlas.index.sprites[i].name, i);
    atlas.texture = m_platform.CreateTexture(files.picture);
    atlas.grey = m_platform.CreateTexture(grey);
    if (atlas.texture == engine::NoTexture || atlas.grey == engine::NoTexture)
    {
        Release(atlas);
        return engine::MakeError("the back end refused the atlas picture", atlasPath);
    }
    auto it = m_atlases.find(atlasPath);
    if (it != m_atlases.end())
    {
        // The assignment below overwrites the old ids, so their textures have to be released
        // before it.
        Release(it->second);
        it->second = std::move(atlas);
    }
    else
        m_atlases.emplace(atlasPath, std::move(atlas));
    return {};
}

// Makes no platform calls, which lets it run on either thread. A failed read travels in files as
// an error for PlaceDecoded to log, and grey then stays a 1x1 picture.
ZKAtlasLibrary::Decoded ZKAtlasLibrary::Decode(const std::filesystem::path& folder, const std::string& name)
{
    Decoded d{"Atlas/" + name,
              ReadAtlas(folder / (name + ".png"), folder / (name + std::string(kIndexSuffix)))};
    if (d.files)
        d.grey = MakeGreyCopy(d.files->picture);
    return d;
}

namespace
{
// The atlases of "<assets>/Atlas" by name, sorted.
engine::Result<std::vector<std::string>> ListAtlases(const std::filesystem::path& folder)
{
    // With an error code the iterator does not throw for a missing folder: the loop runs zero
    // times and the error is returned below.
    std::error_code ec;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    {
        const std::string file = entry.path().filename().string();
        // "Flags.atlas.txt" has 15 characters and the suffix 10, which leaves "Flags". A file
        // named by the suffix alone has no atlas name and is passed over.
        if (file.size() > kIndexSuffix.size() && file.ends_with(kIndexSuffix))
            names.push_back(file.substr(0, file.size() - kIndexSuffix.size()));
    }
    if (ec)
        return engine::MakeError("no atlas folder: " + ec.message(), folder.string());
    // Directory order is unspecified; sorting gives the same load order, and so the same first
    // error, on every machine.
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

engine::Status ZKAtlasLibrary::LoadFolder(const std::filesystem::path& assets)
{
    return LoadFolderBehind(assets, {}, false);
}

engine::Status ZKAtlasLibrary::LoadFolderBehind(const std::filesystem::path& assets,
                                                std::span<const std::string_view> now)
{
    return LoadFolderBehind(assets, now, true);
}

engine::Status ZKAtlasLibrary::LoadFolderBehind(const std::filesystem::path& assets,
                                                std::span<const std::string_view> now, bool behind)
{
    // Finishes any earlier background load: assigning to m_worker while it is still joinable would
    // end the program, and m_decoded must start out empty.
    Settle();
    const std::filesystem::path folder = assets / "Atlas";
    auto names = ListAtlases(folder);
    if (!names)
        return names.error();
    engine::Status first;
    std::vector<std::string> later;
    for (const std::string& name : *names)
    {
        const std::string path = "Atlas/" + name;
        // When behind is false nothing is put off, which is how LoadFolder gets every atlas at
        // once with an empty list.
        if (behind && std::find(now.begin(), now.end(), path) == now.end())
        {
            later.push_back(name);
            m_behind.push_back(path);
            continue;
        }
        // first turns false at the first failure, so later errors are logged by PlaceDecoded but
        // do not replace it.
        if (engine::Status added = PlaceDecoded(Decode(folder, name)); !added && first)
            first = added;
    }
    if (later.empty())
        return first;
    m_decoded.reserve(later.size());
    try
    {
        // The worker touches nothing but its own answers; they are read once it is joined.
        m_worker = std::thread(
            [this, folder, later]
            {
                // folder and later are captured by copy, because the calling method returns while
                // this loop may still be running.
                for (const std::string& name : later)
                    m_decoded.push_back(Decode(folder, name));
            });
    }
    catch (const std::system_error&)
    {
        // No thread could be started, so the decoding happens here. The paths are still in
        // m_behind, so the results are placed on the first ask as usual.
        for (const std::string& name : later)
            m_decoded.push_back(Decode(folder, name));
    }
    return first;
}

engine::Status ZKAtlasLibrary::PlaceDecoded(const Decoded& decoded) const
{
    engine::Status added = decoded.files ? Place(decoded.path, *decoded.files, decoded.grey)
                                         : engine::Status(decoded.files.error());
    if (!added)
        engine::Log::Error("atlas left out: " + added.error().ToString());
    return added;
}

// An ask for an atlas that is already placed, or for an unknown path, returns without waiting for
// the worker. An ask for a pending one settles them all.
void ZKAtlasLibrary::SettleFor(std::string_view atlasPath) const
{
    if (!m_behind.empty() && std::find(m_behind.begin(), m_behind.end(), atlasPath) != m_behind.end())
        Settle();
}

void ZKAtlasLibrary::Settle() const
{
    if (m_worker.joinable())
        m_worker.join();
    if (m_behind.empty())
        return;
    // A filled m_behind is the mark that results are waiting. Clearing it lets later asks return
    // at once, and an atlas that failed is not tried again.
    m_behind.clear();
    const std::vector<Decoded> decoded = std::move(m_decoded);
    m_decoded.clear();
    for (const Decoded& d : decoded)
        (void)PlaceDecoded(d);
}

std::vector<std::string> ZKAtlasLibrary::GetSpriteNames(std::string_view atlasPath) const
{
    SettleFor(atlasPath);
    std::vector<std::string> names;
    const auto it = m_atlases.find(atlasPath);
    if (it != m_atlases.end())
        for (const ZKAtlasSprite& s : it->second.index.sprites)
            names.push_back(s.name);
    return names;
}

size_t ZKAtlasLibrary::GetSpriteCount() const
{
    Settle();
    size_t n = 0;
    for (const auto& [path, atlas] : m_atlases)
        n += atlas.index.sprites.size();
    return n;
}

bool ZKAtlasLibrary::FindSprite(std::string_view atlasPath, std::string_view sprite,
                                engine::ui::SpriteFrame& out)
{
    // May block on the worker the first time a pending atlas is asked for. out is written only
    // when the sprite is found.
    SettleFor(atlasPath);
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
    // The rectangle is a top-left corner and a size in fractions of the picture: x 64 and width 32
    // in a picture 256 wide give 0.25 and 0.125.
    out.uv = {static_cast<float>(e.x) / w, static_cast<float>(e.y) / h, static_cast<float>(e.width) / w,
              static_cast<float>(e.height) / h};
    out.size = {static_cast<float>(e.width), static_cast<float>(e.height)};
    out.border = {static_cast<float>(e.left), static_cast<float>(e.bottom), static_cast<float>(e.right),
                  static_cast<float>(e.top)};
    return true;
}

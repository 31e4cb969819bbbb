#include "engine-sdl/SdlPlatform.h"

#include "engine-sdl/SdlText.h"

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <climits>
#include <cmath>
#include <compare>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <tuple>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define ZK_SDL_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZK_SDL_LSAN 1
#endif
#endif
#ifdef ZK_SDL_LSAN
#include <sanitizer/lsan_interface.h>
#endif

namespace engine
{

namespace
{
// The texels that are not see-through, row by row, over one region of a
// picture: a turned part's rows skip what maps onto the empty ends of the
// texel rows they cross.
struct OpaqueRows
{
    using Spans = std::vector<std::pair<int, int>>; // first and last opaque texel; first > last: none
    int top = 0;
    Spans rows;
    // Level l: the spans of rows [i, i + 2^l) joined, so a turned picture's
    // run, which crosses many rows, finds their span in two reads.
    std::vector<Spans> levels;

    static std::pair<int, int> Join(std::pair<int, int> a, std::pair<int, int> b)
    {
        return {std::min(a.first, b.first), std::max(a.second, b.second)};
    }
    void Index()
    {
        levels.clear();
        for (size_t width = 2; width <= rows.size(); width *= 2)
        {
            const Spans& below = levels.empty() ? rows : levels.back();
            Spans level(rows.size() - width + 1);
            for (size_t i = 0; i < level.size(); ++i)
                level[i] = Join(below[i], below[i + width / 2]);
            levels.push_back(std::move(level));
        }
    }
    // The joined span of rows [from, to], both inside.
    std::pair<int, int> Span(size_t from, size_t to) const
    {
        const int l = std::bit_width(to - from + 1) - 1;
        const Spans& level = l == 0 ? rows : levels[static_cast<size_t>(l - 1)];
        return Join(level[from], level[to + 1 - (size_t{1} << l)]);
    }
};
} // namespace

struct SdlPlatform::Impl
{
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    int vsync = 0;
    PixelSize logical;
    std::map<TextureId, SDL_Texture*> textures;
    TextureId next = 1;
    std::unique_ptr<SdlText> text;
    bool fullscreen = false;
    WindowPlacement windowed; // while full screen
    // Software drawing only: a GPU scales and blends for nothing.
    bool keepCopies = false;
    // The frame on the window, kept to tell whether the next one changes it;
    // a window event (exposed, resized, restored) has it drawn again anyway.
    bool skipUnchanged = false;
    bool mustDraw = true;
    DrawList shown;
    // A frame that changes only parts of the one shown draws those parts
    // again (software drawing at the logical size: the window's pixels stay
    // between frames and are not scaled): `dirty` is the part being drawn.
    bool software = false;
    bool partial = false;
    // While a frame is drawn in parts a command partly inside the part is
    // drawn the way the shown frame drew it, from its copy or directly (the
    // two may stand a pixel apart); one wholly inside is drawn afresh.
    bool inParts = false;
    SDL_Rect dirty{};
    std::vector<SDL_Rect> changed;
    // What each render target had changed in the last frame: the screen
    // shows it one frame late where the target is drawn before it is filled.
    std::map<TextureId, SDL_Rect> targetsChanged;
    bool drawAllNext = false;
    enum class Told
    {
        Not,   // too tangled to tell (the targets' changes unknown)
        Parts, // in `changed`, none: the same frame
        Most,  // told, but most of the screen changed
    };
    Told Changes(const DrawList& list);
    bool Bounds(const DrawList& list, const DrawList::Command& c, SDL_Rect& out);
    void Play(const DrawList& list, bool screenOnly);
    // The clip in force on SDL's side: the innermost pushed one and, on the
    // screen while drawing parts, the part.
    void ApplyClip()
    {
        const SDL_Rect* clip = clipped && !clips.empty() ? &clips.back() : nullptr;
        SDL_Rect in{};
        if (partial && !target)
        {
            in = dirty;
            if (clip && !SDL_IntersectRect(&in, clip, &in))
                in = {};
            clip = &in;
        }
        SDL_RenderSetClipRect(renderer, clip);
    }
    Uint32 screenFormat = SDL_PIXELFORMAT_ARGB8888;

    // A picture's part at one drawn size and tint, or an opaque gradient (no source,
    // its four colours in the part), kept so the frame blits it 1:1: SDL's
    // software renderer otherwise stretches and blends it pixel by pixel
    // every frame. A copy is made when its draw is seen in two frames
    // running, so sizes that change every frame (a growing burst, a piece's
    // wobble that comes back to its sizes) never make one.
    struct CopyKey
    {
        SDL_Texture* source = nullptr;
        int x = 0, y = 0, w = 0, h = 0;
        int width = 0, height = 0;
        int tint = 0;  // the colour the copy is tinted with
        int shade = 0; // and the one its bottom edge is shaded to, for a shaded picture
        // A picture drawn partly off the screen is copied for the part on it:
        // where that part starts in the drawn box.
        int atX = 0, atY = 0;
        auto operator<=>(const CopyKey&) const = default;
    };
    struct Copy
    {
        SDL_Texture* texture = nullptr; // none yet: seen once
        uint64_t lastFrame = 0;
    };
    std::map<CopyKey, Copy> copies;
    int64_t copyPixels = 0;
    // How each command drew on the screen, by its place in the list: from
    // the copy of `key`, or directly. `ways` is the frame being drawn,
    // `shownWays` the one shown; `same` tells the commands the frame being
    // drawn shares with the one shown, and `playing` the one being drawn.
    struct Way
    {
        bool copied = false;
        CopyKey key;
    };
    std::vector<Way> ways, shownWays;
    std::vector<uint8_t> same;
    size_t playing = 0;
    // The copy the shown frame drew command `i` from, if held; null: drawn directly.
    const Copy* ShownCopy(size_t i, const CopyKey& key) const
    {
        if (i >= same.size() || !same[i] || i >= shownWays.size() || !shownWays[i].copied ||
            !(shownWays[i].key == key))
            return nullptr;
        const auto held = copies.find(key);
        return held != copies.end() && held->second.texture ? &held->second : nullptr;
    }
    uint64_t frame = 1;
    DrawStats stats;
    // The target being drawn into now (null: the screen), its size, and the clips in force.
    SDL_Texture* target = nullptr;
    SDL_Rect bounds{};
    std::vector<SDL_Rect> clips;
    bool clipped = false; // SDL drops the clip when the target changes
    // Where a render target may hold pixels that are not see-through, since
    // it was last cleared (none here: it may hold any). Drawn 1:1 it is drawn
    // there only: blending see-through pixels leaves what is under them.
    std::map<SDL_Texture*, SDL_Rect> ink;
    // A streamed picture's texels never change after it is made; a region's rows stay true.
    std::map<std::tuple<SDL_Texture*, int, int, int, int>, OpaqueRows> opaque;
    size_t opaqueRows = 0; // the rows they hold
    const OpaqueRows& Opaque(SDL_Texture* t, const uint8_t* texels, int pitch, SDL_Rect region);

    // Copies held at most: four screens' worth of pixels, and frames an unused one stays.
    static constexpr int64_t MaxCopyPixels = 4 * 720 * 1280;
    static constexpr uint64_t KeepFrames = 120;

    ~Impl()
    {
        text.reset(); // its fonts and textures go before the renderer and SDL_ttf
        DropCopies([](const CopyKey&, const Copy&) { return true; });
        for (auto& [id, t] : textures)
            SDL_DestroyTexture(t);
        if (composed)
            SDL_DestroyTexture(composed);
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (window)
            SDL_DestroyWindow(window);
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }

    TextureId Keep(SDL_Texture* t)
    {
        if (!t)
            return NoTexture;
        const TextureId id = next++;
        textures[id] = t;
        return id;
    }
    SDL_Texture* Find(TextureId id) const
    {
        const auto it = textures.find(id);
        return it == textures.end() ? nullptr : it->second;
    }

    template <class Which> void DropCopies(Which which)
    {
        for (auto it = copies.begin(); it != copies.end();)
            if (which(it->first, it->second))
            {
                if (it->second.texture)
                {
                    SDL_DestroyTexture(it->second.texture);
                    copyPixels -= int64_t{it->first.width} * it->first.height;
                }
                it = copies.erase(it);
            }
            else
                ++it;
    }
    // Drops the held copy unused the longest (of those used as lately, the
    // smallest) among those `may` lets go; false: none.
    template <class May> bool DropOldestCopy(May may)
    {
        auto oldest = copies.end();
        for (auto it = copies.begin(); it != copies.end(); ++it)
        {
            if (!it->second.texture || !may(it->second))
                continue;
            const auto area = [](const CopyKey& k) { return int64_t{k.width} * k.height; };
            if (oldest == copies.end() || it->second.lastFrame < oldest->second.lastFrame ||
                (it->second.lastFrame == oldest->second.lastFrame && area(it->first) < area(oldest->first)))
                oldest = it;
        }
        if (oldest == copies.end())
            return false;
        const CopyKey k = oldest->first;
        DropCopies([&k](const CopyKey& c, const Copy&) { return c == k; });
        return true;
    }

    // Unused copies go; then, over the bound, the longest unused. A copy
    // the frame's pixels came from is used, drawn this frame or not.
    void EndFrameCopies()
    {
        for (const Way& w : ways)
            if (w.copied)
                if (const auto held = copies.find(w.key); held != copies.end())
                    held->second.lastFrame = frame;
        DropCopies([this](const CopyKey&, const Copy& c) { return c.lastFrame + KeepFrames < frame; });
        while (copyPixels > MaxCopyPixels)
            if (!DropOldestCopy([](const Copy&) { return true; }))
                break;
        size_t held = 0;
        for (const auto& [k, c] : copies)
            held += c.texture ? 1 : 0;
        stats.copiesHeld = held;
    }

    // The kept copy for the key, made now when its draw is seen the second
    // time by `paint` drawing it at (0, 0) of a fresh target; null: draw directly.
    // `box`: where the copy is drawn.
    template <class Paint>
    SDL_Texture* CopyFor(const CopyKey& key, Uint32 format, const SDL_Rect& box, Paint paint)
    {
        const auto inPart = [&]
        {
            SDL_Rect shown, both;
            if (!SDL_IntersectRect(&box, &bounds, &shown))
                return false;
            SDL_UnionRect(&shown, &dirty, &both);
            return SDL_RectEquals(&both, &dirty) == SDL_TRUE;
        };
        Way* way = playing < ways.size() ? &ways[playing] : nullptr;
        if (inParts && !inPart())
        {
            // Its pixels outside the part stay: drawn as they were.
            const Copy* shownFrom = ShownCopy(playing, key);
            return shownFrom ? shownFrom->texture : nullptr;
        }
        const auto drawn = [&](SDL_Texture* from)
        {
            if (way)
                *way = {from != nullptr, key};
            return from;
        };
        Copy& c = copies[key];
        // On the shown frame unchanged, it has held its size for two frames at least.
        const bool seen = (c.lastFrame != 0 && c.lastFrame + 1 >= frame) ||
                          (inParts && playing < same.size() && same[playing]);
        c.lastFrame = frame;
        const int64_t size = int64_t{key.width} * key.height;
        if (c.texture || !seen || size > MaxCopyPixels)
            return drawn(c.texture);
        // Room is made only from copies not drawn this frame or the last: the
        // frame's own copies stay, and what finds no room is drawn directly.
        while (copyPixels + size > MaxCopyPixels)
            if (!DropOldestCopy([this](const Copy& o) { return o.lastFrame + 1 < frame; }))
                return drawn(nullptr);
        SDL_Texture* t = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
        if (!t)
            return drawn(nullptr);
        if (SDL_SetRenderTarget(renderer, t) != 0)
        {
            SDL_DestroyTexture(t);
            return drawn(nullptr);
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        paint();
        SDL_SetRenderTarget(renderer, target ? target : Screen());
        ApplyClip();
        c.texture = t;
        copyPixels += int64_t{key.width} * key.height;
        ++stats.copiesMade;
        return drawn(t);
    }

    // The part of `d` that shows (inside the target and the clip), counted; false: none.
    bool Shows(const SDL_Rect& d)
    {
        SDL_Rect seen;
        if (d.w <= 0 || d.h <= 0 || !SDL_IntersectRect(&d, &bounds, &seen) ||
            (clipped && !clips.empty() && !SDL_IntersectRect(&seen, &clips.back(), &seen)) ||
            (partial && !target && !SDL_IntersectRect(&seen, &dirty, &seen)))
        {
            ++stats.skipped;
            return false;
        }
        stats.pixels += static_cast<double>(seen.w) * seen.h;
        return true;
    }

    // A software frame for a window of another size than the logical one is
    // composed at the logical size in a target of the window's format, which
    // keeps its pixels between frames, and copied scaled into the window: each
    // picture is drawn as at the logical size (scaled one by one, kept copies
    // would show seams) and parts can be drawn.
    SDL_Texture* composed = nullptr;
    bool composing = false;
    SDL_Texture* Screen() const { return composing ? composed : nullptr; }
    // Where SDL's scaled copy of the whole composed frame puts its pixels:
    // the composed column each window column from `x0` on shows, and the row
    // each window row from `y0` on (the rest is the letterbox). Read from
    // SDL's own copy of a frame whose pixels name their place, so copying
    // only the changed parts through it leaves the window as the whole copy
    // would, to the pixel, whatever SDL rounds at their edges.
    struct ScaledMap
    {
        SDL_Surface* window = nullptr; // the window's pixels it was read for
        int width = 0, height = 0, pitch = 0;
        PixelSize from;
        SDL_Texture* composed = nullptr;
        int x0 = 0, y0 = 0;
        std::vector<int> columns, rows; // each non-decreasing
        // The window shows the last composed frame copied whole through it,
        // or its changed parts since.
        bool holds = false;
        // Read (or tried: no columns) for these window pixels and this frame.
        bool For(const SDL_Surface* s, PixelSize size, const SDL_Texture* t) const
        {
            return s && s == window && s->w == width && s->h == height && s->pitch == pitch && from == size &&
                   composed == t;
        }
    };
    ScaledMap scaled;
    std::vector<uint32_t> partPixels; // the changed parts read back from the composed frame
    struct ScaledPart
    {
        SDL_Rect from;                     // in the composed frame
        std::pair<int, int> columns, rows; // the runs of the map that show it
        size_t at;                         // its pixels in `partPixels`
    };
    std::vector<ScaledPart> scaledParts;
    // The window's pixels when the map stands for them; null otherwise.
    SDL_Surface* MappedWindow();
    bool MapScaledCopy();
    void CopyWholeScaled(SDL_Texture* t);
    // The changed parts of the composed frame (its target current) into the
    // window through the map; false: copy it whole instead.
    bool CopyPartsScaled();
    // SDL keeps the window's clip while a target is drawn and gives it back
    // after; to SDL the composed frame is a target too, so it is kept here.
    SDL_Rect screenClip{};
    bool screenClipped = false;

    void SetTarget(SDL_Texture* t)
    {
        if (composing && !target && t)
        {
            screenClipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
            SDL_RenderGetClipRect(renderer, &screenClip);
        }
        target = t;
        clipped = false;
        SDL_SetRenderTarget(renderer, t ? t : Screen());
        if (composing && !t)
            SDL_RenderSetClipRect(renderer, screenClipped ? &screenClip : nullptr);
        bounds = {0, 0, logical.width, logical.height};
        if (t)
            SDL_QueryTexture(t, nullptr, nullptr, &bounds.w, &bounds.h);
        else if (partial)
            ApplyClip();
        ++stats.targets;
    }

    // A render target's pixels held on this side while turned pictures are
    // drawn into it after it was cleared: SDL's software triangles divide
    // twice a pixel and take every pixel apart by its format. What is drawn
    // here goes to the target before anything else draws into it.
    struct Mirror
    {
        SDL_Texture* target = nullptr; // the target it stands for; null: none
        int width = 0, height = 0;
        std::vector<uint32_t> pixels; // in the target's format (RGBA32)
        SDL_Rect dirty{};             // drawn here, not on the target yet
        SDL_Rect stale{};             // not see-through black here any more
        // The target last mirrored, while nothing but the mirror has drawn
        // into it since SDL last cleared it: its pixels are see-through
        // black outside `stale`, so its next clear is the mirror's upload
        // of that (owed) rectangle, not SDL's fill of the whole target.
        SDL_Texture* owner = nullptr;
        bool ownOnly = false;
        SDL_Rect owed{};
        std::vector<int> columns, rows; // a stretched blit's texels, kept between blits
    };
    bool ownTriangles = false;
    Mirror mirror;
    // `keep`: the target was not cleared; what the mirror put there is owed.
    void BeginMirror(bool keep);
    // SDL is about to draw into the current target itself.
    void SdlDraws()
    {
        if (target && target == mirror.owner)
            mirror.ownOnly = false;
    }
    void FlushMirror();
    void EndMirror()
    {
        FlushMirror();
        mirror.target = nullptr;
    }
    bool MirroredGeometry(const DrawList& list, const DrawList::Command& c);
    // Turned pictures drawn by the back end's rasteriser straight into the
    // window's pixels; false leaves the command to SDL.
    bool ownScreenTriangles = false;
    bool ScreenGeometry(const DrawList& list, const DrawList::Command& c);
    // The window's pixels while SDL draws them one for one; null otherwise.
    SDL_Surface* ScreenPixels();
    // A streamed picture's texels with red and blue swapped, for the
    // window's channel order; kept, as the texels never change.
    std::map<SDL_Texture*, std::vector<uint32_t>> swapped;
    const std::vector<uint32_t>* Swapped(SDL_Texture* t, int width, int height);

    void Quad(const DrawList::Command& c);
    // A render target drawn 1:1 at `d` from its part `uv`: both narrowed to
    // its ink (`s`, the texels); false when it is not such a target.
    bool Inked(SDL_Texture* t, const Rect& uv, SDL_Rect& d, SDL_Rect& s) const;
    // A picture's quad on the screen drawn at another size than its part:
    // the part `s`, the box `d`, its part on the screen `on` and its copy's
    // key; false: drawn 1:1, by triangles or in plain colour.
    bool Stretched(const DrawList::Command& c, SDL_Rect& s, SDL_Rect& d, SDL_Rect& on, CopyKey& key);
    void Geometry(const DrawList& list, const DrawList::Command& c);
    void GeometryQuad(const DrawList::Command& c);
    void Triangles(const DrawList& list, const DrawList::Command& c, Vector2 offset);
    std::vector<SDL_Vertex> verts;
};

namespace
{
SDL_Color ToSdl(Color32 c)
{
    return {c.r, c.g, c.b, c.a};
}

// A picture's part `uv` in the texels of a texture `tw` x `th`, as SDL's
// renderer takes it: each edge at its nearest texel.
SDL_Rect TexelPart(const Rect& uv, int tw, int th)
{
    const auto texel = [](float at, int size)
    { return static_cast<int>(std::lround(at * static_cast<float>(size))); };
    return {texel(uv.x, tw), texel(uv.y, th), texel(uv.xMax(), tw) - texel(uv.x, tw),
            texel(uv.yMax(), th) - texel(uv.y, th)};
}

int Packed(Color32 c)
{
    return static_cast<int>((uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | c.a);
}

SDL_Vertex V(float x, float y, Color32 c, float u, float v)
{
    return {{x, y}, ToSdl(c), {u, v}};
}

// The display holding the point, or the first one.
int DisplayAt(int x, int y)
{
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i)
    {
        SDL_Rect r;
        const SDL_Point p{x, y};
        if (SDL_GetDisplayBounds(i, &r) == 0 && SDL_PointInRect(&p, &r))
            return i;
    }
    return 0;
}

WindowPlacement::Area UsableArea(int display)
{
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(display, &r) != 0 && SDL_GetDisplayBounds(display, &r) != 0)
        return {};
    return {r.x, r.y, r.w, r.h};
}
} // namespace

namespace
{
// SDL's start-up keeps blocks to the end of the process where the leak
// checker cannot see them held: its D-Bus connection's read buffer (libdbus
// frees it only at dbus_shutdown, which SDL leaves alone) and the GL driver's
// statics, lost when SDL_Quit unloads the driver. What this thread allocates
// while one of these lives is not reported; the game's own blocks never are.
class SdlOwnBlocks
{
public:
    SdlOwnBlocks()
    {
#ifdef ZK_SDL_LSAN
        __lsan_disable();
#endif
    }
    ~SdlOwnBlocks()
    {
#ifdef ZK_SDL_LSAN
        __lsan_enable();
#endif
    }
    SdlOwnBlocks(const SdlOwnBlocks&) = delete;
    SdlOwnBlocks& operator=(const SdlOwnBlocks&) = delete;
};

// The OpenGL driver's own name when SDL's renderer draws through OpenGL;
// empty otherwise. The renderer's context is current right after it is made.
std::string GlRendererName(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
        return {};
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = get ? get(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// OpenGL on a CPU rasteriser keeps no back buffer after a present, so every
// changed frame is drawn whole there, at several times the CPU of SDL's
// software renderer drawing only the changed parts into the window's pixels.
// SDL_RENDER_DRIVER names the renderer otherwise.
SDL_Renderer* AvoidCpuOpenGl(SDL_Window* window, SDL_Renderer* renderer, Uint32 flags)
{
    SDL_RendererInfo info{};
    const std::string name = SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "unnamed";
    const std::string gl = GlRendererName(renderer);
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    std::string why = name + " renderer";
    if (!gl.empty())
        why += " (OpenGL on " + gl + ")";
    if (chosen && *chosen)
        why += ", as SDL_RENDER_DRIVER asks";
    else if (!gl.empty() && SdlPlatform::IsCpuRasteriser(gl))
    {
        SDL_DestroyRenderer(renderer);
        if (SDL_Renderer* software =
                SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE))
        {
            Log::Info("window: SDL's software renderer, as OpenGL here is " + gl +
                      ", which rasterises on the CPU (SDL_RENDER_DRIVER=" + name + " keeps OpenGL)");
            return software;
        }
        why += ", the software renderer failing: " + std::string(SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, flags);
        if (!renderer)
            return nullptr;
    }
    Log::Info("window: SDL's " + why);
    return renderer;
}
} // namespace

bool SdlPlatform::IsCpuRasteriser(std::string_view glRenderer)
{
    std::string name(glRenderer);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (name.find(cpu) != std::string::npos)
            return true;
    return false;
}

bool SdlPlatform::NoDisplay()
{
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return !(x && *x) && !(w && *w);
}

Result<std::unique_ptr<SdlPlatform>> SdlPlatform::Create(const Options& options)
{
    if (options.offscreen)
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    {
        const SdlOwnBlocks sdl;
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            return MakeError(std::string("SDL could not start: ") + SDL_GetError());
    }
    auto impl = std::make_unique<Impl>();
    if (TTF_Init() != 0)
        return MakeError(std::string("SDL_ttf could not start: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    // The software renderer's frame goes to an X window as it is (shared
    // memory), not through a GL texture: that would cost an upload and a GL
    // frame each present, on the CPU where GL rasterises there. Off-screen no
    // GL library is loaded then (it would leak at every start). Wayland has
    // no such way and keeps the texture.
    if (const char* video = SDL_GetCurrentVideoDriver();
        options.offscreen || (video && std::strcmp(video, "x11") == 0))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    impl->logical = options.logical;
    // A window opens on the screen, whatever size or place was stored: a
    // stored place may be on a screen that is gone or smaller now.
    WindowPlacement placed{options.window, options.position, false};
    if (!options.offscreen)
    {
        const int display = options.position ? DisplayAt(options.position->x + options.window.width / 2,
                                                         options.position->y + options.window.height / 2)
                                             : 0;
        placed = placed.FitInto(UsableArea(display));
    }
    const int x = placed.position ? placed.position->x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = placed.position ? placed.position->y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    impl->window = SDL_CreateWindow(options.title.c_str(), x, y, placed.size.width, placed.size.height,
                                    SDL_WINDOW_RESIZABLE);
    if (!impl->window)
        return MakeError(std::string("no window: ") + SDL_GetError());
    const Uint32 flags =
        options.offscreen ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    impl->skipUnchanged = options.skipUnchangedFrames;
    {
        const SdlOwnBlocks sdl;
        impl->renderer = SDL_CreateRenderer(impl->window, -1, flags | SDL_RENDERER_TARGETTEXTURE);
        if (!impl->renderer)
            impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!impl->renderer)
        return MakeError(std::string("no renderer: ") + SDL_GetError());
    if (!options.offscreen)
        impl->renderer = AvoidCpuOpenGl(impl->window, impl->renderer, flags | SDL_RENDERER_TARGETTEXTURE);
    if (!impl->renderer)
        return MakeError(std::string("no renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(impl->renderer, &info) == 0)
        impl->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 ? 1 : 0;
    if (options.keepDrawnCopies && SDL_GetRendererInfo(impl->renderer, &info) == 0)
        impl->keepCopies =
            (info.flags & SDL_RENDERER_SOFTWARE) != 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    impl->ownTriangles = options.rasteriseInTargets && SDL_GetRendererInfo(impl->renderer, &info) == 0 &&
                         (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
                         (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    impl->ownScreenTriangles = options.rasteriseOnScreen && SDL_GetRendererInfo(impl->renderer, &info) == 0 &&
                               (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (const Uint32 f = SDL_GetWindowPixelFormat(impl->window); f != SDL_PIXELFORMAT_UNKNOWN)
        impl->screenFormat = f;
    impl->software =
        SDL_GetRendererInfo(impl->renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    impl->text = std::make_unique<SdlText>(impl->renderer);
    SDL_RenderSetLogicalSize(impl->renderer, options.logical.width, options.logical.height);
    auto platform = std::unique_ptr<SdlPlatform>(new SdlPlatform(std::move(impl)));
    if (options.fullscreen)
        platform->ToggleFullscreen();
    return platform;
}

SdlPlatform::SdlPlatform(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
SdlPlatform::~SdlPlatform() = default;

void SdlPlatform::PollEvents(std::vector<InputEvent>& out)
{
    SDL_Event e;
    while (SDL_PollEvent(&e))
    {
        InputEvent ev;
        switch (e.type)
        {
        case SDL_QUIT:
            ev.kind = InputEvent::Kind::Quit;
            out.push_back(ev);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A touch comes as its finger events; the mouse SDL makes of it would press twice.
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID)
                break;
            ev.kind =
                e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
            ev.position = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            out.push_back(ev);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID)
                break;
            ev.kind = InputEvent::Kind::PointerMove;
            ev.position = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            out.push_back(ev);
            break;
        case SDL_MOUSEWHEEL:
            ev.kind = InputEvent::Kind::Wheel;
            ev.wheel = e.wheel.preciseY;
            out.push_back(ev);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            ev.kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::PointerDown
                      : e.type == SDL_FINGERUP ? InputEvent::Kind::PointerUp
                                               : InputEvent::Kind::PointerMove;
            ev.pointer = 1 + static_cast<int>(e.tfinger.fingerId % 1000);
            // Fingers come normalised to the window; the game wants its logical units.
            ev.position = {e.tfinger.x * static_cast<float>(m_impl->logical.width),
                           e.tfinger.y * static_cast<float>(m_impl->logical.height)};
            out.push_back(ev);
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
            {
                ev.kind = InputEvent::Kind::Back;
                out.push_back(ev);
            }
            else if (e.key.keysym.sym == SDLK_F11)
                ToggleFullscreen();
            else if (const auto code = e.key.keysym.sym == SDLK_F12 && (e.key.keysym.mod & KMOD_SHIFT)
                                           ? InputEvent::KeyCode::ConsoleTools
                                       : e.key.keysym.sym == SDLK_F12       ? InputEvent::KeyCode::Console
                                       : e.key.keysym.sym == SDLK_BACKSPACE ? InputEvent::KeyCode::Backspace
                                       : e.key.keysym.sym == SDLK_RETURN    ? InputEvent::KeyCode::Enter
                                                                            : InputEvent::KeyCode::None;
                     code != InputEvent::KeyCode::None)
            {
                ev.kind = InputEvent::Kind::Key;
                ev.key = code;
                out.push_back(ev);
            }
            break;
        case SDL_TEXTINPUT:
            ev.kind = InputEvent::Kind::Text;
            ev.text = e.text.text;
            out.push_back(ev);
            break;
        case SDL_WINDOWEVENT:
            m_impl->mustDraw = true;
            switch (e.window.event)
            {
            // A window left in the background plays on: only a hidden one
            // pauses the game, as an app sent to the background does.
            case SDL_WINDOWEVENT_MINIMIZED:
                ev.kind = InputEvent::Kind::Pause;
                out.push_back(ev);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                ev.kind = InputEvent::Kind::Resume;
                out.push_back(ev);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // The renderer scales its logical size into the window, pointer
                // positions included: that size, not the window's pixels, is the
                // game's screen.
                ev.kind = InputEvent::Kind::Resize;
                ev.width = m_impl->logical.width;
                ev.height = m_impl->logical.height;
                out.push_back(ev);
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
}

bool SdlPlatform::PressEscape()
{
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.state = SDL_PRESSED;
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    return SDL_PushEvent(&key) == 1;
}

void SdlPlatform::ToggleFullscreen()
{
    // A borderless window over the whole display, placed by the game itself:
    // the desktop full-screen mode asks the window manager, and without one
    // nothing changes while SDL already reports the display's size.
    SDL_Window* window = m_impl->window;
    if (!m_impl->fullscreen)
    {
        // The windowed place is what the next start restores, not the full screen.
        m_impl->windowed = GetPlacement();
        SDL_Rect bounds{};
        const int display = SDL_GetWindowDisplayIndex(window);
        if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds) != 0)
            return;
        m_impl->fullscreen = true;
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, bounds.x, bounds.y);
        SDL_SetWindowSize(window, bounds.w, bounds.h);
        SDL_RaiseWindow(window);
        return;
    }
    m_impl->fullscreen = false;
    const WindowPlacement& back = m_impl->windowed;
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowSize(window, back.size.width, back.size.height);
    if (back.position)
        SDL_SetWindowPosition(window, back.position->x, back.position->y);
}

WindowPlacement SdlPlatform::GetPlacement() const
{
    WindowPlacement p;
    p.fullscreen = m_impl->fullscreen;
    if (m_impl->fullscreen)
    {
        p.size = m_impl->windowed.size;
        p.position = m_impl->windowed.position;
        return p;
    }
    SDL_GetWindowSize(m_impl->window, &p.size.width, &p.size.height);
    WindowPlacement::Position at;
    SDL_GetWindowPosition(m_impl->window, &at.x, &at.y);
    p.position = at;
    return p;
}

Result<TextureId> SdlPlatform::LoadImage(const std::filesystem::path& file)
{
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s)
        return MakeError(std::string("cannot read the picture: ") + IMG_GetError(), file.string());
    SDL_Texture* t = SDL_CreateTextureFromSurface(m_impl->renderer, s);
    SDL_FreeSurface(s);
    if (!t)
        return MakeError(std::string("cannot make a texture: ") + SDL_GetError(), file.string());
    return m_impl->Keep(t);
}

TextureId SdlPlatform::CreateTexture(const Texture2D& picture)
{
    // Streaming on the software renderer: the same surface, whose texels the
    // own rasteriser reads through a lock.
    const int access = m_impl->ownTriangles ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* t = SDL_CreateTexture(m_impl->renderer, SDL_PIXELFORMAT_RGBA32, access, picture.GetWidth(),
                                       picture.GetHeight());
    if (!t)
        return NoTexture;
    SDL_UpdateTexture(t, nullptr, picture.GetPixels().data(), picture.GetWidth() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return m_impl->Keep(t);
}

TextureId SdlPlatform::CreateRenderTarget(int width, int height)
{
    SDL_Texture* t =
        SDL_CreateTexture(m_impl->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (t)
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return m_impl->Keep(t);
}

void SdlPlatform::ReleaseTexture(TextureId texture)
{
    if (SDL_Texture* t = m_impl->Find(texture))
    {
        // A texture made later at the same place starts from SDL's clear.
        if (m_impl->mirror.owner == t)
            m_impl->mirror.owner = nullptr;
        m_impl->DropCopies([t](const Impl::CopyKey& k, const Impl::Copy&) { return k.source == t; });
        std::erase_if(m_impl->opaque,
                      [t, &rows = m_impl->opaqueRows](const auto& kept)
                      {
                          const bool gone = std::get<0>(kept.first) == t;
                          rows -= gone ? kept.second.rows.size() : 0;
                          return gone;
                      });
        m_impl->swapped.erase(t);
        m_impl->ink.erase(t);
        SDL_DestroyTexture(t);
        m_impl->textures.erase(texture);
    }
}

bool SdlPlatform::SetFont(const std::filesystem::path& file, int face)
{
    return m_impl->text->SetFont({}, file, face);
}

bool SdlPlatform::SetNamedFont(std::string_view name, const std::filesystem::path& file, int face)
{
    return m_impl->text->SetFont(name, file, face);
}

bool SdlPlatform::AddFallbackFont(const std::filesystem::path& file, int face)
{
    return m_impl->text->AddFallback(file, face);
}

Vector2 SdlPlatform::MeasureText(std::string_view text, int pixelSize)
{
    return m_impl->text->Measure({}, text, pixelSize);
}

Vector2 SdlPlatform::MeasureFontText(std::string_view font, std::string_view text, int pixelSize)
{
    return m_impl->text->Measure(font, text, pixelSize);
}

SdlPlatform::TextStats SdlPlatform::GetTextStats() const
{
    const SdlText::Stats s = m_impl->text->GetStats();
    return {s.texturesMade, s.cached};
}

void SdlPlatform::Impl::GeometryQuad(const DrawList::Command& c)
{
    const Rect& q = c.rect;
    const Rect& uv = c.uv;
    const SDL_Vertex v[4] = {V(q.x, q.y, c.color, uv.x, uv.y), V(q.xMax(), q.y, c.color, uv.xMax(), uv.y),
                             V(q.xMax(), q.yMax(), c.color, uv.xMax(), uv.yMax()),
                             V(q.x, q.yMax(), c.color, uv.x, uv.yMax())};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, Find(c.texture), v, 4, idx, 6);
}

bool SdlPlatform::Impl::Stretched(const DrawList::Command& c, SDL_Rect& s, SDL_Rect& d, SDL_Rect& on,
                                  CopyKey& key)
{
    const Rect& q = c.rect;
    d = {static_cast<int>(q.x), static_cast<int>(q.y), static_cast<int>(q.width), static_cast<int>(q.height)};
    SDL_Texture* t = keepCopies ? Find(c.texture) : nullptr;
    int tw = 0, th = 0;
    if (!t || SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) != 0)
        return false;
    const Rect& uv = c.uv;
    s = TexelPart(uv, tw, th);
    if (uv.x < 0 || uv.y < 0 || uv.xMax() > 1 || uv.yMax() > 1 || s.w <= 0 || s.h <= 0 ||
        (s.w == d.w && s.h == d.h))
        return false;
    const SDL_Rect screen{0, 0, logical.width, logical.height};
    if (!SDL_IntersectRect(&d, &screen, &on))
        on = d;
    key = {t, s.x, s.y, s.w, s.h, on.w, on.h, Packed({c.color.r, c.color.g, c.color.b, 255})};
    key.atX = on.x - d.x;
    key.atY = on.y - d.y;
    return true;
}

bool SdlPlatform::Impl::Inked(SDL_Texture* t, const Rect& uv, SDL_Rect& d, SDL_Rect& s) const
{
    const auto it = ink.find(t);
    int tw = 0, th = 0;
    if (it == ink.end() || SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) != 0)
        return false;
    s = TexelPart(uv, tw, th);
    if (uv.x < 0 || uv.y < 0 || uv.xMax() > 1 || uv.yMax() > 1 || s.w != d.w || s.h != d.h || s.w <= 0 ||
        s.h <= 0)
        return false;
    SDL_Rect in{};
    if (!SDL_IntersectRect(&s, &it->second, &in))
        in = {s.x, s.y, 0, 0};
    d = {d.x + in.x - s.x, d.y + in.y - s.y, in.w, in.h};
    s = in;
    return true;
}

void SdlPlatform::Impl::Quad(const DrawList::Command& c)
{
    ++stats.quads;
    const Rect& q = c.rect;
    // As SDL's renderer takes a float rectangle: its corner and size each cut to whole pixels.
    SDL_Rect d{static_cast<int>(q.x), static_cast<int>(q.y), static_cast<int>(q.width),
               static_cast<int>(q.height)};
    SDL_Texture* t = Find(c.texture);
    SDL_Rect inked{};
    const bool narrowed = keepCopies && t && Inked(t, c.uv, d, inked);
    if (!Shows(d))
        return;
    if (!keepCopies)
    {
        stats.blended += !t && c.color.a == 255 ? 0 : 1;
        GeometryQuad(c);
        return;
    }
    if (!t)
    {
        // Opaque colour is written, not blended.
        const bool blend = c.color.a < 255;
        stats.blended += blend ? 1 : 0;
        SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_SetRenderDrawBlendMode(renderer, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, &d);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return;
    }
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    SDL_QueryTexture(t, &format, &access, &tw, &th);
    const Rect& uv = c.uv;
    const SDL_Rect s = narrowed ? inked : TexelPart(uv, tw, th);
    // A mirrored or wrapping part is no rectangle of the texture: triangles draw it.
    if (uv.x < 0 || uv.y < 0 || uv.xMax() > 1 || uv.yMax() > 1 || s.w <= 0 || s.h <= 0)
    {
        ++stats.blended;
        GeometryQuad(c);
        return;
    }
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(t, &mode);
    stats.blended += mode == SDL_BLENDMODE_NONE ? 0 : 1;
    if (s.w != d.w || s.h != d.h)
        ++stats.scaled;
    // On the screen only: into a render target SDL's blending stretch and its
    // 1:1 blend leave different alpha behind. A render target's pictures are
    // its own to change: no copy of one would follow them.
    if ((s.w != d.w || s.h != d.h) && !target && access != SDL_TEXTUREACCESS_TARGET)
    {
        // Tinted already, in the screen's channel order: blending it then takes
        // SDL's quick 1:1 blend, with no per-pixel tint (its fade stays one).
        const Color32 tint{c.color.r, c.color.g, c.color.b, 255};
        SDL_Rect part{}, box{}, on{};
        CopyKey key;
        Stretched(c, part, box, on, key);
        SDL_Texture* copy =
            CopyFor(key, SDL_PIXELFORMAT_ARGB8888, on,
                    [&]
                    {
                        // Stretched and tinted as the renderer would, before blending.
                        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
                        SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
                        SDL_SetTextureAlphaMod(t, 255);
                        const SDL_Rect whole{-key.atX, -key.atY, d.w, d.h};
                        SDL_RenderCopy(renderer, t, &s, on.w == d.w && on.h == d.h ? nullptr : &whole);
                        SDL_SetTextureBlendMode(t, mode);
                    });
        if (copy)
        {
            SDL_SetTextureBlendMode(copy, mode);
            SDL_SetTextureColorMod(copy, 255, 255, 255);
            SDL_SetTextureAlphaMod(copy, c.color.a);
            SDL_RenderCopy(renderer, copy, nullptr, &on);
            return;
        }
    }
    SDL_SetTextureColorMod(t, c.color.r, c.color.g, c.color.b);
    SDL_SetTextureAlphaMod(t, c.color.a);
    SDL_RenderCopy(renderer, t, &s, &d);
}

void SdlPlatform::Impl::Triangles(const DrawList& list, const DrawList::Command& c, Vector2 offset)
{
    verts.clear();
    const auto& src = list.GetVertices();
    for (uint32_t i = c.firstVertex; i < c.firstVertex + c.vertexCount; ++i)
        verts.push_back(V(src[i].position.x - offset.x, src[i].position.y - offset.y, src[i].color,
                          src[i].uv.x, src[i].uv.y));
    const int* idx = c.indexCount ? list.GetIndices().data() + c.firstIndex : nullptr;
    SDL_RenderGeometry(renderer, Find(c.texture), verts.data(), static_cast<int>(verts.size()), idx,
                       static_cast<int>(c.indexCount));
}

namespace
{
// The four corners of a quad as DrawList::VerticalGradient and the UI's
// shaded sprites make it (two triangles on an upright rectangle, corners
// from the top left clockwise); null for any other geometry.
const Vertex2D* UprightQuad(const DrawList& list, const DrawList::Command& c)
{
    if (c.vertexCount != 4 || c.indexCount != 6)
        return nullptr;
    const int* idx = list.GetIndices().data() + c.firstIndex;
    const int order[6] = {0, 1, 2, 0, 2, 3};
    if (!std::equal(idx, idx + 6, order))
        return nullptr;
    const Vertex2D* v = list.GetVertices().data() + c.firstVertex;
    const bool upright = v[0].position.y == v[1].position.y && v[2].position.y == v[3].position.y &&
                         v[0].position.x == v[3].position.x && v[1].position.x == v[2].position.x &&
                         v[0].position.x < v[1].position.x && v[0].position.y < v[3].position.y;
    return upright ? v : nullptr;
}

// An untextured, opaque rectangle as DrawList::VerticalGradient makes it:
// what a kept copy can stand for. `whole`: its corners are on whole pixels.
bool IsOpaqueGradient(const DrawList& list, const DrawList::Command& c, bool& whole)
{
    const Vertex2D* v = c.texture == NoTexture ? UprightQuad(list, c) : nullptr;
    if (!v)
        return false;
    whole = true;
    for (int i = 0; i < 4; ++i)
    {
        if (v[i].color.a != 255)
            return false;
        whole = whole && v[i].position.x == std::floor(v[i].position.x) &&
                v[i].position.y == std::floor(v[i].position.y);
    }
    return true;
}

// A picture's rectangular part on an upright rectangle, shaded from its top
// edge's colour to its bottom edge's, as the UI draws a shaded sprite: what a
// kept copy can stand for. Its texture's part comes back in `uv`.
bool IsShadedPicture(const DrawList& list, const DrawList::Command& c, Rect& uv)
{
    const Vertex2D* v = c.texture != NoTexture ? UprightQuad(list, c) : nullptr;
    if (!v)
        return false;
    const bool part = v[0].uv.y == v[1].uv.y && v[2].uv.y == v[3].uv.y && v[0].uv.x == v[3].uv.x &&
                      v[1].uv.x == v[2].uv.x && v[0].uv.x < v[1].uv.x && v[0].uv.y < v[3].uv.y &&
                      v[0].uv.x >= 0 && v[0].uv.y >= 0 && v[1].uv.x <= 1 && v[3].uv.y <= 1;
    if (!part || !(v[0].color == v[1].color) || !(v[2].color == v[3].color))
        return false;
    uv = {v[0].uv.x, v[0].uv.y, v[1].uv.x - v[0].uv.x, v[3].uv.y - v[0].uv.y};
    return true;
}
} // namespace

namespace
{
// SDL's software triangle, pixel for pixel (SDL_SW_BlitTriangle with its
// blending loop): points in half pixels, the top-left rule, texels taken at
// the barycentric mean cut toward zero. The two divisions a pixel become a
// quotient and remainder carried along the row.
struct Texels
{
    const uint8_t* pixels = nullptr;
    int pitch = 0, width = 0, height = 0;
    const OpaqueRows* opaque = nullptr; // over the texels the triangle reads; null: unknown
};

struct Canvas
{
    uint32_t* pixels = nullptr; // RGBA32, as the texels
    int stride = 0;             // in pixels
    SDL_Rect clip{};            // the target's bounds and clip
};

int64_t FloorDiv(int64_t a, int64_t b) // b > 0
{
    const int64_t q = a / b;
    return q - ((a % b != 0) && (a < 0) ? 1 : 0);
}

int64_t Cross(SDL_Point a, SDL_Point b, int64_t cx, int64_t cy)
{
    return int64_t{b.x - a.x} * (cy - a.y) - int64_t{b.y - a.y} * (cx - a.x);
}

bool TopLeft(SDL_Point a, SDL_Point b, bool clockwise)
{
    if (clockwise)
        return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// The barycentric mean of one texel coordinate along a row, value / area
// cut toward zero, as a quotient and remainder carried from pixel to pixel.
struct Stepper
{
    int64_t q = 0, r = 0, dq = 0, dr = 0;
    Stepper(int64_t value, int64_t step, int64_t area)
    {
        q = FloorDiv(value, area);
        r = value - q * area;
        dq = FloorDiv(step, area);
        dr = step - dq * area;
    }
};

// One texel tinted, faded and blended over the pixel as SDL's blitters do.
template <bool modColour, bool modAlpha> inline void Blend(uint32_t texel, SDL_Color colour, uint32_t& d)
{
    uint32_t sa = texel >> 24;
    if (modAlpha)
        sa = sa * colour.a / 255;
    if (sa == 0)
        return; // blending nothing leaves the pixel as it was
    if (!modColour && sa == 255)
    {
        d = texel;
        return;
    }
    uint32_t sr = texel & 0xff, sg = (texel >> 8) & 0xff, sb = (texel >> 16) & 0xff;
    if (modColour)
    {
        sr = sr * colour.r / 255;
        sg = sg * colour.g / 255;
        sb = sb * colour.b / 255;
    }
    if (sa == 255)
    {
        d = sr | (sg << 8) | (sb << 16) | (0xffu << 24);
        return;
    }
    sr = sr * sa / 255;
    sg = sg * sa / 255;
    sb = sb * sa / 255;
    const uint32_t keep = 255 - sa;
    const uint32_t dr = d & 0xff, dg = (d >> 8) & 0xff, db = (d >> 16) & 0xff, da = d >> 24;
    d = (sr + keep * dr / 255) | ((sg + keep * dg / 255) << 8) | ((sb + keep * db / 255) << 16) |
        ((sa + keep * da / 255) << 24);
}

#if defined(__SSE2__)
// x / 255 cut toward zero, exact for every product of two bytes.
inline __m128i Div255(__m128i x)
{
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Two texels over two pixels, one channel a 16-bit lane: Blend<false, false>
// without its branches (nothing and full cover fall out of the sums exactly).
inline __m128i BlendTwo(__m128i texels, __m128i pixels)
{
    const __m128i alpha =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(texels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    // The colour is scaled by the texel's alpha, the alpha itself kept.
    const __m128i cover =
        _mm_or_si128(_mm_andnot_si128(alphaLanes, alpha), _mm_and_si128(alphaLanes, _mm_set1_epi16(255)));
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return _mm_add_epi16(Div255(_mm_mullo_epi16(texels, cover)), Div255(_mm_mullo_epi16(pixels, keep)));
}

// Four texels blended over four pixels as Blend<false, false> does each.
// Most groups are all solid or all see-through: those skip the sums.
inline void BlendFour(__m128i t, uint32_t* out)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int32_t>(0xff000000u));
    const __m128i alpha = _mm_and_si128(t, alphaMask);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xffff)
    {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), t);
        return;
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xffff)
        return;
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
    const __m128i lo = BlendTwo(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = BlendTwo(_mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(lo, hi));
}

// Four texels tinted and blended over four pixels as Blend<true, false> does
// each: `tint` holds the tint's channels (and 255 for alpha) in 16-bit lanes,
// two pixels' worth.
inline void BlendFourTinted(__m128i t, uint32_t* out, __m128i tint)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int32_t>(0xff000000u));
    const __m128i alpha = _mm_and_si128(t, alphaMask);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xffff)
        return;
    const __m128i lo = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(t, zero), tint));
    const __m128i hi = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(t, zero), tint));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xffff)
    {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(lo, hi));
        return;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
    _mm_storeu_si128(
        reinterpret_cast<__m128i*>(out),
        _mm_packus_epi16(BlendTwo(lo, _mm_unpacklo_epi8(d, zero)), BlendTwo(hi, _mm_unpackhi_epi8(d, zero))));
}
#endif

// Pixels [from, to) of a row's run whose texel coordinates may fall outside
// the picture, clamped to it (below zero the floor kept here and SDL's cut
// toward zero clamp alike). `u` and `v` are the coordinates' values times
// the area at the run's first pixel and their steps.
struct RunValues
{
    int64_t u, du, v, dv, area;
};

template <bool modColour, bool modAlpha>
void BlitClamped(const Texels& src, const RunValues& run, SDL_Color colour, uint32_t* out, int64_t from,
                 int64_t to)
{
    if (from >= to)
        return;
    const Stepper u(run.u + from * run.du, run.du, run.area), v(run.v + from * run.dv, run.dv, run.area);
    const int64_t lastX = src.width - 1, lastY = src.height - 1, area = run.area;
    int64_t uq = u.q, ur = u.r, vq = v.q, vr = v.r;
    for (int64_t x = from; x < to; ++x)
    {
        uint32_t texel;
        std::memcpy(&texel,
                    src.pixels + std::clamp<int64_t>(vq, 0, lastY) * src.pitch +
                        std::clamp<int64_t>(uq, 0, lastX) * 4,
                    4);
        Blend<modColour, modAlpha>(texel, colour, out[x]);
        ur += u.dr;
        const int64_t uc = ur >= area ? 1 : 0;
        uq += u.dq + uc;
        ur -= area & -uc;
        vr += v.dr;
        const int64_t vc = vr >= area ? 1 : 0;
        vq += v.dq + vc;
        vr -= area & -vc;
    }
}

// Narrows [first, last] to the pixels whose coordinate value + x * step,
// divided by the area, falls in [0, size).
void KeepInside(int64_t value, int64_t step, int64_t area, int64_t size, int64_t& first, int64_t& last)
{
    const int64_t end = size * area; // first value past the picture
    if (step > 0)
    {
        first = std::max(first, -FloorDiv(value, step));
        last = std::min(last, FloorDiv(end - 1 - value, step));
    }
    else if (step < 0)
    {
        last = std::min(last, FloorDiv(value, -step));
        first = std::max(first, -FloorDiv(end - 1 - value, -step));
    }
    else if (value < 0 || value >= end)
        last = first - 1;
}

// Narrows [first, last] to the pixels whose texel can be opaque: `along`
// is the coordinate the spans are kept by (from the region's top), `across` the one
// they bound. False when no pixel is left.
bool KeepOpaque(const OpaqueRows& opaque, int64_t along, int64_t alongStep, int64_t across,
                int64_t acrossStep, int64_t area, int64_t& first, int64_t& last)
{
    const int64_t a0 = FloorDiv(along + first * alongStep, area),
                  a1 = FloorDiv(along + last * alongStep, area);
    const int64_t from = std::min(a0, a1) - opaque.top, to = std::max(a0, a1) - opaque.top;
    if (from < 0 || to >= static_cast<int64_t>(opaque.rows.size()))
        return true; // outside the region: nothing known
    const auto [lo32, hi32] = opaque.Span(static_cast<size_t>(from), static_cast<size_t>(to));
    const int64_t lo = lo32, hi = hi32;
    if (lo > hi)
        return false;
    KeepInside(across - lo * area, acrossStep, area, hi - lo + 1, first, last);
    return first <= last;
}

// One row's run of a triangle, `count` pixels from `out`. Where both texel
// coordinates stay inside the picture only the remainders are carried and
// the texel's offset moves by whole steps plus the carries; clamping is
// left to the run's ends. Everything lives in locals, as the pixels written
// could alias anything read.
template <bool modColour, bool modAlpha>
void BlitRun(const Texels& src, const RunValues& run, SDL_Color colour, uint32_t* out, int64_t count)
{
    int64_t first = 0, last = count - 1;
    KeepInside(run.u, run.du, run.area, src.width, first, last);
    KeepInside(run.v, run.dv, run.area, src.height, first, last);
    if (first > last)
    {
        BlitClamped<modColour, modAlpha>(src, run, colour, out, 0, count);
        return;
    }
    BlitClamped<modColour, modAlpha>(src, run, colour, out, 0, first);
    BlitClamped<modColour, modAlpha>(src, run, colour, out, last + 1, count);
    // See-through texels blend to nothing: only where the run's texel can be
    // opaque in one of the texel rows it crosses is it drawn.
    if (src.opaque && !KeepOpaque(*src.opaque, run.v, run.dv, run.u, run.du, run.area, first, last))
        return;
    const Stepper u(run.u + first * run.du, run.du, run.area), v(run.v + first * run.dv, run.dv, run.area);
    const uint8_t* const texels = src.pixels;
    const int64_t pitch = src.pitch, area = run.area, udr = u.dr, vdr = v.dr;
    const int64_t step = v.dq * pitch + u.dq * 4;
    int64_t at = v.q * pitch + u.q * 4, ur = u.r, vr = v.r;
    // One pixel on. Branch free, and short: each pixel's carry waits on the one before.
    const auto next = [&]
    {
        ur += udr;
        vr += vdr;
        const bool uc = ur >= area, vc = vr >= area;
        ur = uc ? ur - area : ur;
        vr = vc ? vr - area : vr;
        at += step + (uc ? 4 : 0) + (vc ? pitch : 0);
    };
    int64_t x = first;
#if defined(__SSE2__)
    // Unfaded and small enough for 32-bit lanes: four pixels a step, each
    // lane carrying its own pixel's remainders four pixels on, so no carry
    // waits on the one before, nor a branch on it; blended together.
    if constexpr (!modAlpha)
        if (last - first >= 7 && area < (int64_t{1} << 30) &&
            int64_t{src.pitch} * src.height < (int64_t{1} << 30))
        {
            alignas(16) int32_t lanes[3][4];
            for (int k = 0; k < 4; ++k)
            {
                lanes[0][k] = static_cast<int32_t>(ur);
                lanes[1][k] = static_cast<int32_t>(vr);
                lanes[2][k] = static_cast<int32_t>(at);
                next();
            }
            const int64_t u4 = 4 * udr, v4 = 4 * vdr;
            const __m128i areas = _mm_set1_epi32(static_cast<int32_t>(area)),
                          lastRemainder = _mm_set1_epi32(static_cast<int32_t>(area - 1)),
                          du = _mm_set1_epi32(static_cast<int32_t>(u4 % area)),
                          dv = _mm_set1_epi32(static_cast<int32_t>(v4 % area)),
                          dat = _mm_set1_epi32(
                              static_cast<int32_t>(4 * step + u4 / area * 4 + v4 / area * pitch)),
                          texel = _mm_set1_epi32(4), row = _mm_set1_epi32(static_cast<int32_t>(pitch)),
                          tint = _mm_set_epi16(255, colour.b, colour.g, colour.r, 255, colour.b, colour.g,
                                               colour.r);
            __m128i ru = _mm_load_si128(reinterpret_cast<const __m128i*>(lanes[0])),
                    rv = _mm_load_si128(reinterpret_cast<const __m128i*>(lanes[1])),
                    offsets = _mm_load_si128(reinterpret_cast<const __m128i*>(lanes[2]));
            const auto load = [texels](int32_t offset)
            {
                int32_t value;
                std::memcpy(&value, texels + offset, 4);
                return _mm_cvtsi32_si128(value);
            };
            for (; x + 3 <= last; x += 4)
            {
                const __m128i t0 = load(_mm_cvtsi128_si32(offsets)),
                              t1 = load(_mm_cvtsi128_si32(_mm_shuffle_epi32(offsets, 1))),
                              t2 = load(_mm_cvtsi128_si32(_mm_shuffle_epi32(offsets, 2))),
                              t3 = load(_mm_cvtsi128_si32(_mm_shuffle_epi32(offsets, 3)));
                const __m128i four =
                    _mm_unpacklo_epi64(_mm_unpacklo_epi32(t0, t1), _mm_unpacklo_epi32(t2, t3));
                if constexpr (modColour)
                    BlendFourTinted(four, out + x, tint);
                else
                    BlendFour(four, out + x);
                ru = _mm_add_epi32(ru, du);
                rv = _mm_add_epi32(rv, dv);
                const __m128i cu = _mm_cmpgt_epi32(ru, lastRemainder),
                              cv = _mm_cmpgt_epi32(rv, lastRemainder);
                ru = _mm_sub_epi32(ru, _mm_and_si128(cu, areas));
                rv = _mm_sub_epi32(rv, _mm_and_si128(cv, areas));
                offsets = _mm_add_epi32(offsets, _mm_add_epi32(dat, _mm_add_epi32(_mm_and_si128(cu, texel),
                                                                                  _mm_and_si128(cv, row))));
            }
            // The rest from the first lane, which is at pixel x.
            ur = _mm_cvtsi128_si32(ru);
            vr = _mm_cvtsi128_si32(rv);
            at = _mm_cvtsi128_si32(offsets);
        }
#endif
    for (; x <= last; ++x)
    {
        uint32_t texel;
        std::memcpy(&texel, texels + at, 4);
        Blend<modColour, modAlpha>(texel, colour, out[x]);
        next();
    }
}

// The drawn part of the canvas; empty when nothing is.
template <bool modColour, bool modAlpha>
SDL_Rect BlitTriangle(const Texels& src, SDL_Point s0, SDL_Point s1, SDL_Point s2, SDL_Point d0, SDL_Point d1,
                      SDL_Point d2, SDL_Color colour, Canvas& dst)
{
    int64_t area = Cross(d0, d1, d2.x, d2.y);
    if (area == 0)
        return {};
    const int minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
    const int minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
    SDL_Rect rect{minX >> 1, minY >> 1, (maxX - minX) >> 1, (maxY - minY) >> 1};
    if (!SDL_IntersectRect(&rect, &dst.clip, &rect))
        return {};
    // The largest texel coordinate is one short: the mean reaches it.
    {
        const int sx = std::max({s0.x, s1.x, s2.x}), sy = std::max({s0.y, s1.y, s2.y});
        if (sx > std::min({s0.x, s1.x, s2.x}))
            for (SDL_Point* p : {&s0, &s1, &s2})
                p->x -= p->x == sx ? 1 : 0;
        if (sy > std::min({s0.y, s1.y, s2.y}))
            for (SDL_Point* p : {&s0, &s1, &s2})
                p->y -= p->y == sy ? 1 : 0;
    }
    const bool clockwise = area > 0;
    area = std::abs(area);
    const int64_t sign = clockwise ? 1 : -1;
    const int64_t step0 = sign * 2 * (d1.y - d2.y), step1 = sign * 2 * (d2.y - d0.y),
                  step2 = sign * 2 * (d0.y - d1.y);
    const int64_t down0 = sign * 2 * (d2.x - d1.x), down1 = sign * 2 * (d0.x - d2.x),
                  down2 = sign * 2 * (d1.x - d0.x);
    const int64_t px = int64_t{rect.x} * 2 + 1, py = int64_t{rect.y} * 2 + 1;
    int64_t row0 = sign * Cross(d1, d2, px, py), row1 = sign * Cross(d2, d0, px, py),
            row2 = sign * Cross(d0, d1, px, py);
    const int64_t bias0 = TopLeft(d1, d2, clockwise) ? 0 : -1, bias1 = TopLeft(d2, d0, clockwise) ? 0 : -1,
                  bias2 = TopLeft(d0, d1, clockwise) ? 0 : -1;
    const int64_t s20x = s0.x - s2.x, s21x = s1.x - s2.x, s20y = s0.y - s2.y, s21y = s1.y - s2.y;
    // SDL keeps these in an int.
    const int64_t s2xArea = static_cast<int32_t>(static_cast<uint32_t>(int64_t{s2.x} * area));
    const int64_t s2yArea = static_cast<int32_t>(static_cast<uint32_t>(int64_t{s2.y} * area));
    SDL_Rect drawn{};
    for (int y = 0; y < rect.h; ++y, row0 += down0, row1 += down1, row2 += down2)
    {
        // The row's run inside all three edges: row + x * step + bias >= 0.
        int64_t lo = 0, hi = rect.w - 1;
        bool none = false;
        for (const auto& [row, step, bias] :
             {std::tuple{row0, step0, bias0}, std::tuple{row1, step1, bias1}, std::tuple{row2, step2, bias2}})
        {
            const int64_t at = row + bias;
            if (step > 0)
                lo = std::max(lo, -FloorDiv(at, step));
            else if (step < 0)
                hi = std::min(hi, FloorDiv(at, -step));
            else if (at < 0)
                none = true;
        }
        if (none || lo > hi)
            continue;
        const int64_t w0 = row0 + lo * step0, w1 = row1 + lo * step1;
        const RunValues values{w0 * s20x + w1 * s21x + s2xArea, step0 * s20x + step1 * s21x,
                               w0 * s20y + w1 * s21y + s2yArea, step0 * s20y + step1 * s21y, area};
        uint32_t* out = dst.pixels + static_cast<ptrdiff_t>(rect.y + y) * dst.stride + rect.x + lo;
        BlitRun<modColour, modAlpha>(src, values, colour, out, hi - lo + 1);
        const SDL_Rect run{rect.x + static_cast<int>(lo), rect.y + y, static_cast<int>(hi - lo + 1), 1};
        SDL_UnionRect(&drawn, &run, &drawn);
    }
    return drawn;
}

SDL_Rect BlitTriangle(const Texels& src, SDL_Point s0, SDL_Point s1, SDL_Point s2, SDL_Point d0, SDL_Point d1,
                      SDL_Point d2, SDL_Color colour, Canvas& dst)
{
    const bool modColour = colour.r != 255 || colour.g != 255 || colour.b != 255;
    const bool modAlpha = colour.a != 255;
    if (modColour)
        return modAlpha ? BlitTriangle<true, true>(src, s0, s1, s2, d0, d1, d2, colour, dst)
                        : BlitTriangle<true, false>(src, s0, s1, s2, d0, d1, d2, colour, dst);
    return modAlpha ? BlitTriangle<false, true>(src, s0, s1, s2, d0, d1, d2, colour, dst)
                    : BlitTriangle<false, false>(src, s0, s1, s2, d0, d1, d2, colour, dst);
}

// The texels [from, from + size) stretched over `size` pixels the way SDL's
// scaling blitters step: 16.16 fixed point from the middle of the first pixel.
void StretchSteps(int from, int texels, int pixels, std::vector<int>& out)
{
    out.resize(static_cast<size_t>(pixels));
    const uint64_t step = (static_cast<uint64_t>(texels) << 16) / static_cast<uint64_t>(pixels);
    uint64_t at = step / 2;
    for (int i = 0; i < pixels; ++i, at += step)
        out[static_cast<size_t>(i)] = from + static_cast<int>(at >> 16);
}

template <bool modColour, bool modAlpha>
void BlitStretched(const Texels& src, const SDL_Rect& s, const SDL_Rect& d, SDL_Color colour, Canvas& dst,
                   std::vector<int>& columns, std::vector<int>& rows)
{
    StretchSteps(s.x, s.w, d.w, columns);
    StretchSteps(s.y, s.h, d.h, rows);
    for (int y = 0; y < d.h; ++y)
    {
        const uint8_t* line = src.pixels + static_cast<ptrdiff_t>(rows[static_cast<size_t>(y)]) * src.pitch;
        uint32_t* out = dst.pixels + static_cast<ptrdiff_t>(d.y + y) * dst.stride + d.x;
        int x = 0;
#if defined(__SSE2__)
        if constexpr (!modColour && !modAlpha)
            for (const int* column = columns.data(); x + 4 <= d.w; x += 4, column += 4)
            {
                const auto at = [&](int k)
                {
                    int32_t texel;
                    std::memcpy(&texel, line + static_cast<ptrdiff_t>(column[k]) * 4, 4);
                    return _mm_cvtsi32_si128(texel);
                };
                BlendFour(
                    _mm_unpacklo_epi64(_mm_unpacklo_epi32(at(0), at(1)), _mm_unpacklo_epi32(at(2), at(3))),
                    out + x);
            }
#endif
        for (; x < d.w; ++x)
        {
            uint32_t texel;
            std::memcpy(&texel, line + static_cast<ptrdiff_t>(columns[static_cast<size_t>(x)]) * 4, 4);
            Blend<modColour, modAlpha>(texel, colour, out[x]);
        }
    }
}

// SDL's software renderer takes two triangles that make an upright, evenly
// coloured rectangle for a stretched blit of the texture's part: the
// rectangle's corners are the triangles' top-left and bottom-right points,
// cut toward zero. That blit is drawn here when it needs no clipping and
// does stretch; false leaves it to SDL (a 1:1 blit takes other blitters).
bool BlitUprightQuad(const Texels& src, const Vertex2D* p, Canvas& dst, SDL_Rect& drawn,
                     std::vector<int>& columns, std::vector<int>& rows)
{
    // The second triangle (0, 2, 3) against the first (0, 1, 2), as SDL pairs them.
    const int k[3] = {0, 2, 3};
    const auto x = [&](int i) { return p[i].position.x; };
    const auto y = [&](int i) { return p[i].position.y; };
    int a = 0, b = 0;
    if (x(k[0]) <= x(k[1]) && y(k[0]) <= y(k[1]))
        a = x(k[0]) <= x(k[2]) && y(k[0]) <= y(k[2]) ? k[0] : k[2];
    else
        a = x(k[1]) <= x(k[2]) && y(k[1]) <= y(k[2]) ? k[1] : k[2];
    if (x(k[0]) >= x(k[1]) && y(k[0]) >= y(k[1]))
        b = x(k[0]) >= x(k[2]) && y(k[0]) >= y(k[2]) ? k[0] : k[2];
    else
        b = x(k[1]) >= x(k[2]) && y(k[1]) >= y(k[2]) ? k[1] : k[2];
    const int c = k[0] != a && k[0] != b ? k[0] : k[1] != a && k[1] != b ? k[1] : k[2];
    const auto corner = [&](int third)
    { return (x(a) == x(third) && y(b) == y(third)) || (y(a) == y(third) && x(b) == x(third)); };
    if (!corner(c) || !corner(1))
        return false;
    const float tw = static_cast<float>(src.width), th = static_cast<float>(src.height);
    SDL_Rect s{static_cast<int>(p[a].uv.x * tw), static_cast<int>(p[a].uv.y * th), 0, 0};
    s.w = static_cast<int>(p[b].uv.x * tw - static_cast<float>(s.x));
    s.h = static_cast<int>(p[b].uv.y * th - static_cast<float>(s.y));
    const SDL_Rect d{static_cast<int>(x(a)), static_cast<int>(y(a)), static_cast<int>(x(b) - x(a)),
                     static_cast<int>(y(b) - y(a))};
    const SDL_Rect& clip = dst.clip;
    if (s.w <= 0 || s.h <= 0 || s.x + s.w > src.width || s.y + s.h > src.height || d.w <= 0 || d.h <= 0 ||
        (s.w == d.w && s.h == d.h) || x(a) < 0 || y(a) < 0 || d.x < clip.x || d.y < clip.y ||
        d.x + d.w > clip.x + clip.w || d.y + d.h > clip.y + clip.h)
        return false;
    const SDL_Color colour = ToSdl(p[0].color);
    const bool modColour = colour.r != 255 || colour.g != 255 || colour.b != 255;
    const bool modAlpha = colour.a != 255;
    if (modColour)
        modAlpha ? BlitStretched<true, true>(src, s, d, colour, dst, columns, rows)
                 : BlitStretched<true, false>(src, s, d, colour, dst, columns, rows);
    else
        modAlpha ? BlitStretched<false, true>(src, s, d, colour, dst, columns, rows)
                 : BlitStretched<false, false>(src, s, d, colour, dst, columns, rows);
    drawn = d;
    return true;
}
} // namespace

void SdlPlatform::Impl::BeginMirror(bool keep)
{
    int w = 0, h = 0;
    SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
    if (w != mirror.width || h != mirror.height)
    {
        mirror.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
        mirror.width = w;
        mirror.height = h;
        mirror.stale = {};
        keep = false;
    }
    mirror.owed = keep ? mirror.stale : SDL_Rect{};
    // Cleared as the target was: only what an earlier frame left needs it.
    for (int y = mirror.stale.y; y < mirror.stale.y + mirror.stale.h; ++y)
        std::fill_n(mirror.pixels.begin() + static_cast<ptrdiff_t>(y) * w + mirror.stale.x, mirror.stale.w,
                    0u);
    mirror.stale = {};
    mirror.dirty = {};
    mirror.target = target;
    mirror.owner = target;
    mirror.ownOnly = true;
}

void SdlPlatform::Impl::FlushMirror()
{
    if (!mirror.target)
        return;
    SDL_Rect up{};
    SDL_UnionRect(&mirror.dirty, &mirror.owed, &up);
    if (SDL_RectEmpty(&up))
        return;
    // What SDL has queued for the target (its clear) goes first.
    SDL_RenderFlush(renderer);
    // The mirror is see-through black in the owed part it has not drawn on.
    SDL_UpdateTexture(mirror.target, &up,
                      mirror.pixels.data() + static_cast<ptrdiff_t>(up.y) * mirror.width + up.x,
                      mirror.width * 4);
    SDL_UnionRect(&mirror.stale, &mirror.dirty, &mirror.stale);
    mirror.dirty = {};
    mirror.owed = {};
}

namespace
{
// Pictures as the skeleton and turned widgets lay them, which the back end's
// rasteriser draws as SDL would: a streamed picture blended, in quads of four
// corners and two triangles of one colour each. Null for anything else.
SDL_Texture* PictureQuads(SDL_Texture* t, const DrawList& list, const DrawList::Command& c, int& tw, int& th)
{
    if (!t || c.vertexCount % 4 != 0 || c.indexCount != c.vertexCount / 4 * 6)
        return nullptr;
    Uint32 format = 0;
    int access = 0;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_QueryTexture(t, &format, &access, &tw, &th);
    SDL_GetTextureBlendMode(t, &mode);
    if (format != SDL_PIXELFORMAT_RGBA32 || access != SDL_TEXTUREACCESS_STREAMING ||
        mode != SDL_BLENDMODE_BLEND)
        return nullptr;
    const Vertex2D* v = list.GetVertices().data() + c.firstVertex;
    const int* idx = list.GetIndices().data() + c.firstIndex;
    const int order[6] = {0, 1, 2, 0, 2, 3};
    const uint32_t quads = c.vertexCount / 4;
    for (uint32_t q = 0; q < quads; ++q)
        for (int k = 0; k < 6; ++k)
        {
            const Vertex2D& p = v[4 * q + static_cast<uint32_t>(k % 4)];
            if (idx[6 * q + static_cast<uint32_t>(k)] != static_cast<int>(4 * q) + order[k] ||
                !(p.color == v[4 * q].color) || !(std::abs(p.position.x) <= 4096) ||
                !(std::abs(p.position.y) <= 4096) ||
                !(p.uv.x >= 0 && p.uv.x <= 1 && p.uv.y >= 0 && p.uv.y <= 1))
                return nullptr;
        }
    return t;
}

bool IsUpright(const Vertex2D* p)
{
    return (p[0].position.x == p[1].position.x || p[0].position.y == p[1].position.y) &&
           (p[1].position.x == p[2].position.x || p[1].position.y == p[2].position.y);
}

// An upright quad whose texel coordinates grow where its pixel ones do,
// neither turned nor mirrored.
bool RunsAsItsTexels(const Vertex2D* p)
{
    for (int k = 0; k < 4; ++k)
    {
        const Vertex2D &a = p[k], &b = p[(k + 1) % 4];
        const float dx = b.position.x - a.position.x, dy = b.position.y - a.position.y;
        const float du = b.uv.x - a.uv.x, dv = b.uv.y - a.uv.y;
        if ((dx > 0) != (du > 0) || (dx < 0) != (du < 0) || (dy > 0) != (dv > 0) || (dy < 0) != (dv < 0))
            return false;
    }
    return true;
}

// As SDL queues a picture's corners: texels and half pixels cut toward zero.
SDL_Point TexelOf(const Vertex2D& p, int tw, int th)
{
    return {static_cast<int>(p.uv.x * static_cast<float>(tw)),
            static_cast<int>(p.uv.y * static_cast<float>(th))};
}

SDL_Point HalfPixelOf(const Vertex2D& p)
{
    return {static_cast<int>(p.position.x) * 2, static_cast<int>(p.position.y) * 2};
}

// The texels one quad's corners reach, inside the picture.
SDL_Rect TexelRegion(const Vertex2D* p, int tw, int th)
{
    const SDL_Point k[4] = {TexelOf(p[0], tw, th), TexelOf(p[1], tw, th), TexelOf(p[2], tw, th),
                            TexelOf(p[3], tw, th)};
    const int x0 = std::min({k[0].x, k[1].x, k[2].x, k[3].x}),
              x1 = std::max({k[0].x, k[1].x, k[2].x, k[3].x});
    const int y0 = std::min({k[0].y, k[1].y, k[2].y, k[3].y}),
              y1 = std::max({k[0].y, k[1].y, k[2].y, k[3].y});
    return {x0, y0, std::min(x1, tw - 1) - x0 + 1, std::min(y1, th - 1) - y0 + 1};
}
} // namespace

bool SdlPlatform::Impl::MirroredGeometry(const DrawList& list, const DrawList::Command& c)
{
    int tw = 0, th = 0;
    SDL_Texture* t = PictureQuads(Find(c.texture), list, c, tw, th);
    if (!t)
        return false;
    const Vertex2D* v = list.GetVertices().data() + c.firstVertex;
    const int order[6] = {0, 1, 2, 0, 2, 3};
    const uint32_t quads = c.vertexCount / 4;
    Canvas canvas{mirror.pixels.data(), mirror.width, bounds};
    if (clipped && !clips.empty() && !SDL_IntersectRect(&canvas.clip, &clips.back(), &canvas.clip))
        return true;
    void* texels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &texels, &pitch) != 0)
        return false;
    bool locked = true;
    for (uint32_t q = 0; q < quads; ++q)
    {
        const Vertex2D* p = v + 4 * q;
        const bool upright = IsUpright(p);
        if (upright)
        {
            if (!locked && SDL_LockTexture(t, nullptr, &texels, &pitch) != 0)
                return true; // the rest of the picture is lost for this frame
            locked = true;
            SDL_Rect drawn{};
            if (BlitUprightQuad({static_cast<const uint8_t*>(texels), pitch, tw, th}, p, canvas, drawn,
                                mirror.columns, mirror.rows))
            {
                SDL_UnionRect(&mirror.dirty, &drawn, &mirror.dirty);
                continue;
            }
        }
        if (upright)
        {
            // SDL draws an upright one as a stretched rectangle: let it, then take its pixels back.
            if (locked)
                SDL_UnlockTexture(t);
            locked = false;
            FlushMirror();
            SDL_Vertex corners[4];
            for (int k = 0; k < 4; ++k)
                corners[k] = V(p[k].position.x, p[k].position.y, p[k].color, p[k].uv.x, p[k].uv.y);
            SDL_RenderGeometry(renderer, t, corners, 4, order, 6);
            const float x0 = std::min({p[0].position.x, p[1].position.x, p[2].position.x, p[3].position.x});
            const float y0 = std::min({p[0].position.y, p[1].position.y, p[2].position.y, p[3].position.y});
            const float x1 = std::max({p[0].position.x, p[1].position.x, p[2].position.x, p[3].position.x});
            const float y1 = std::max({p[0].position.y, p[1].position.y, p[2].position.y, p[3].position.y});
            SDL_Rect box{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                         static_cast<int>(std::ceil(x1) - std::floor(x0)) + 2,
                         static_cast<int>(std::ceil(y1) - std::floor(y0)) + 2};
            if (SDL_IntersectRect(&box, &bounds, &box))
            {
                SDL_RenderReadPixels(renderer, &box, SDL_PIXELFORMAT_RGBA32,
                                     mirror.pixels.data() + static_cast<ptrdiff_t>(box.y) * mirror.width +
                                         box.x,
                                     mirror.width * 4);
                SDL_UnionRect(&mirror.stale, &box, &mirror.stale);
            }
            continue;
        }
        if (!locked && SDL_LockTexture(t, nullptr, &texels, &pitch) != 0)
            return true; // the rest of the picture is lost for this frame
        locked = true;
        const Texels now{static_cast<const uint8_t*>(texels), pitch, tw, th,
                         &Opaque(t, static_cast<const uint8_t*>(texels), pitch, TexelRegion(p, tw, th))};
        const SDL_Color colour = ToSdl(p[0].color);
        for (int tri = 0; tri < 2; ++tri)
        {
            const Vertex2D &a = p[order[3 * tri]], &b = p[order[3 * tri + 1]], &e = p[order[3 * tri + 2]];
            const SDL_Rect drawn =
                BlitTriangle(now, TexelOf(a, tw, th), TexelOf(b, tw, th), TexelOf(e, tw, th), HalfPixelOf(a),
                             HalfPixelOf(b), HalfPixelOf(e), colour, canvas);
            SDL_UnionRect(&mirror.dirty, &drawn, &mirror.dirty);
        }
    }
    if (locked)
        SDL_UnlockTexture(t);
    return true;
}

namespace
{
// A probe pixel's name for its place: never black, so the letterbox tells.
constexpr int kPlaceBits = 12;
constexpr uint32_t kPlaceMask = (1u << kPlaceBits) - 1;
constexpr uint32_t kRgb = 0xffffffu;

uint32_t PlaceName(int x, int y)
{
    return 0xff000000u | static_cast<uint32_t>(x + 1) | (static_cast<uint32_t>(y + 1) << kPlaceBits);
}

// The run of `map`'s entries (window columns or rows, from 0) that show
// composed ones in [from, to).
std::pair<int, int> ShownRun(const std::vector<int>& map, int from, int to)
{
    const auto first = std::lower_bound(map.begin(), map.end(), from);
    const auto last = std::lower_bound(first, map.end(), to);
    return {static_cast<int>(first - map.begin()), static_cast<int>(last - map.begin())};
}
} // namespace

SDL_Surface* SdlPlatform::Impl::MappedWindow()
{
    SDL_Surface* s = SDL_GetWindowSurface(window);
    return scaled.For(s, logical, composed) && !scaled.columns.empty() ? s : nullptr;
}

void SdlPlatform::Impl::CopyWholeScaled(SDL_Texture* t)
{
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, t, nullptr, nullptr);
}

bool SdlPlatform::Impl::MapScaledCopy()
{
    scaled = {};
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!s)
        return false;
    scaled.window = s;
    scaled.width = s->w;
    scaled.height = s->h;
    scaled.pitch = s->pitch;
    scaled.from = logical;
    scaled.composed = composed;
    const int w = logical.width, h = logical.height;
    if (s->format->BytesPerPixel != 4 || s->format->format != screenFormat || s->pitch % 4 != 0 ||
        (screenFormat != SDL_PIXELFORMAT_ARGB8888 && screenFormat != SDL_PIXELFORMAT_RGB888) ||
        w >= static_cast<int>(kPlaceMask) || h >= static_cast<int>(kPlaceMask))
        return false;
    SDL_Texture* probe = SDL_CreateTexture(renderer, screenFormat, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!probe)
        return false;
    SDL_ScaleMode mode{};
    if (SDL_GetTextureScaleMode(composed, &mode) == 0)
        SDL_SetTextureScaleMode(probe, mode);
    std::vector<uint32_t> names(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            names[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = PlaceName(x, y);
    const bool copied = SDL_UpdateTexture(probe, nullptr, names.data(), w * 4) == 0;
    if (copied)
        CopyWholeScaled(probe);
    SDL_RenderFlush(renderer);
    SDL_DestroyTexture(probe);
    if (!copied || (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0))
        return false;
    const auto at = [s](int x, int y) {
        return static_cast<const uint32_t*>(s->pixels)[static_cast<ptrdiff_t>(y) * (s->pitch / 4) + x] & kRgb;
    };
    // Nearest-pixel scaling: each window column shows one composed column
    // whatever the row, and the other way round; anything else (a smoothed
    // copy) is copied whole every frame.
    std::vector<int> columns(static_cast<size_t>(s->w), -1), rows(static_cast<size_t>(s->h), -1);
    bool ok = true;
    for (int y = 0; y < s->h && ok; ++y)
        for (int x = 0; x < s->w && ok; ++x)
        {
            const uint32_t v = at(x, y);
            if (v == 0)
                continue;
            const int cx = static_cast<int>(v & kPlaceMask) - 1, cy = static_cast<int>(v >> kPlaceBits) - 1;
            int& col = columns[static_cast<size_t>(x)];
            int& row = rows[static_cast<size_t>(y)];
            ok = cx >= 0 && cx < w && cy >= 0 && cy < h && (col < 0 || col == cx) && (row < 0 || row == cy);
            col = cx;
            row = cy;
        }
    for (int y = 0; y < s->h && ok; ++y)
        for (int x = 0; x < s->w && ok; ++x)
        {
            const int col = columns[static_cast<size_t>(x)], row = rows[static_cast<size_t>(y)];
            ok = at(x, y) == (col >= 0 && row >= 0 ? PlaceName(col, row) & kRgb : 0);
        }
    if (SDL_MUSTLOCK(s))
        SDL_UnlockSurface(s);
    // The shown columns (and rows) in one run, never going back.
    const auto run = [&ok](std::vector<int>& map, int& first)
    {
        const auto begin = std::find_if(map.begin(), map.end(), [](int v) { return v >= 0; });
        const auto end = std::find_if(begin, map.end(), [](int v) { return v < 0; });
        ok = ok && begin != end && std::all_of(end, map.end(), [](int v) { return v < 0; }) &&
             std::is_sorted(begin, end);
        first = static_cast<int>(begin - map.begin());
        map = std::vector<int>(begin, end);
    };
    int x0 = 0, y0 = 0;
    run(columns, x0);
    run(rows, y0);
    if (!ok)
        return false;
    scaled.x0 = x0;
    scaled.y0 = y0;
    scaled.columns = std::move(columns);
    scaled.rows = std::move(rows);
    return true;
}

bool SdlPlatform::Impl::CopyPartsScaled()
{
    if (!scaled.holds || !MappedWindow())
        return false;
    // Read while the composed frame is the target; each part's pixels in a
    // row, in room kept between frames.
    size_t used = 0;
    std::vector<ScaledPart>& parts = scaledParts;
    parts.clear();
    const SDL_Rect all{0, 0, logical.width, logical.height};
    for (const SDL_Rect& c : changed)
    {
        ScaledPart p{};
        if (!SDL_IntersectRect(&c, &all, &p.from))
            continue;
        p.columns = ShownRun(scaled.columns, p.from.x, p.from.x + p.from.w);
        p.rows = ShownRun(scaled.rows, p.from.y, p.from.y + p.from.h);
        if (p.columns.first == p.columns.second || p.rows.first == p.rows.second)
            continue; // between the window's pixels
        p.at = used;
        used += static_cast<size_t>(p.from.w) * static_cast<size_t>(p.from.h);
        if (partPixels.size() < used)
            partPixels.resize(used);
        if (SDL_RenderReadPixels(renderer, &p.from, screenFormat, partPixels.data() + p.at, p.from.w * 4) !=
            0)
            return false;
        parts.push_back(p);
    }
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_Surface* s = MappedWindow();
    if (!s || (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0))
        return false;
    double written = 0;
    for (const ScaledPart& p : parts)
    {
        for (int r = p.rows.first; r < p.rows.second; ++r)
        {
            const uint32_t* from = partPixels.data() + p.at +
                                   static_cast<size_t>(scaled.rows[static_cast<size_t>(r)] - p.from.y) *
                                       static_cast<size_t>(p.from.w);
            auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) +
                                                   static_cast<ptrdiff_t>(scaled.y0 + r) * s->pitch) +
                       scaled.x0;
            for (int c = p.columns.first; c < p.columns.second; ++c)
                to[c] = from[scaled.columns[static_cast<size_t>(c)] - p.from.x];
        }
        written += static_cast<double>(p.columns.second - p.columns.first) * (p.rows.second - p.rows.first);
    }
    if (SDL_MUSTLOCK(s))
        SDL_UnlockSurface(s);
    stats.copied = written / (static_cast<double>(s->w) * static_cast<double>(s->h));
    return true;
}

SDL_Surface* SdlPlatform::Impl::ScreenPixels()
{
    if (!software || target)
        return nullptr;
    float sx = 0, sy = 0;
    SDL_RenderGetScale(renderer, &sx, &sy);
    SDL_Rect view{};
    SDL_RenderGetViewport(renderer, &view);
    if (sx != 1.0f || sy != 1.0f || view.x != 0 || view.y != 0)
        return nullptr;
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!s || s->w != logical.width || s->h != logical.height || s->pitch % 4 != 0 ||
        (s->format->format != SDL_PIXELFORMAT_ARGB8888 && s->format->format != SDL_PIXELFORMAT_RGB888))
        return nullptr;
    return s;
}

const std::vector<uint32_t>* SdlPlatform::Impl::Swapped(SDL_Texture* t, int width, int height)
{
    auto [it, made] = swapped.try_emplace(t);
    if (!made)
        return &it->second;
    void* texels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &texels, &pitch) != 0)
    {
        swapped.erase(it);
        return nullptr;
    }
    std::vector<uint32_t>& out = it->second;
    out.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
    {
        const auto* row = static_cast<const uint8_t*>(texels) + static_cast<ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x)
        {
            uint32_t p;
            std::memcpy(&p, row + x * 4, 4);
            out[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
        }
    }
    SDL_UnlockTexture(t);
    return &out;
}

bool SdlPlatform::Impl::ScreenGeometry(const DrawList& list, const DrawList::Command& c)
{
    if (!ownScreenTriangles || target)
        return false;
    int tw = 0, th = 0;
    SDL_Texture* t = PictureQuads(Find(c.texture), list, c, tw, th);
    if (!t)
        return false;
    // An upright one whose texels run as its pixels do SDL blits stretched,
    // with blitters of its own: left to it.
    const Vertex2D* v = list.GetVertices().data() + c.firstVertex;
    const uint32_t quads = c.vertexCount / 4;
    for (uint32_t q = 0; q < quads; ++q)
        if (IsUpright(v + 4 * q) && RunsAsItsTexels(v + 4 * q))
            return false;
    SDL_Surface* screen = ScreenPixels();
    if (!screen)
        return false;
    const std::vector<uint32_t>* texels = Swapped(t, tw, th);
    if (!texels)
        return false;
    SDL_Rect clip = bounds;
    if ((clipped && !clips.empty() && !SDL_IntersectRect(&clip, &clips.back(), &clip)) ||
        (partial && !SDL_IntersectRect(&clip, &dirty, &clip)))
        return true;
    // What SDL has queued goes on the window first.
    SDL_RenderFlush(renderer);
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0)
        return false;
    // The window's pixels hold blue where the texels hold red: the texels
    // and the tint are swapped the same way, and each channel blends as SDL's
    // triangle blends it, whatever its place.
    Canvas canvas{static_cast<uint32_t*>(screen->pixels), screen->pitch / 4, clip};
    const auto* bytes = reinterpret_cast<const uint8_t*>(texels->data());
    const int pitch = tw * 4;
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (uint32_t q = 0; q < quads; ++q)
    {
        const Vertex2D* p = v + 4 * q;
        const Texels now{bytes, pitch, tw, th, &Opaque(t, bytes, pitch, TexelRegion(p, tw, th))};
        SDL_Color colour = ToSdl(p[0].color);
        std::swap(colour.r, colour.b);
        for (int tri = 0; tri < 2; ++tri)
        {
            const Vertex2D &a = p[order[3 * tri]], &b = p[order[3 * tri + 1]], &e = p[order[3 * tri + 2]];
            BlitTriangle(now, TexelOf(a, tw, th), TexelOf(b, tw, th), TexelOf(e, tw, th), HalfPixelOf(a),
                         HalfPixelOf(b), HalfPixelOf(e), colour, canvas);
        }
    }
    if (SDL_MUSTLOCK(screen))
        SDL_UnlockSurface(screen);
    return true;
}

const OpaqueRows& SdlPlatform::Impl::Opaque(SDL_Texture* t, const uint8_t* texels, int pitch, SDL_Rect region)
{
    // Pictures whose texel corners move: start over rather than grow (a
    // row's span and its joins take some 70 bytes).
    if (opaque.size() >= 4096 || opaqueRows + static_cast<size_t>(std::max(region.h, 0)) > (size_t{1} << 18))
    {
        opaque.clear();
        opaqueRows = 0;
    }
    auto [it, made] = opaque.try_emplace({t, region.x, region.y, region.w, region.h});
    OpaqueRows& rows = it->second;
    if (!made)
        return rows;
    rows.top = region.y;
    rows.rows.assign(static_cast<size_t>(std::max(region.h, 0)), {INT_MAX, INT_MIN});
    for (int y = 0; y < region.h; ++y)
    {
        const uint8_t* row = texels + static_cast<ptrdiff_t>(region.y + y) * pitch;
        auto& span = rows.rows[static_cast<size_t>(y)];
        for (int x = region.x; x < region.x + region.w; ++x)
            if (row[x * 4 + 3] != 0)
                span = {std::min(span.first, x), x};
    }
    rows.Index();
    opaqueRows += static_cast<size_t>(std::max(region.h, 0));
    return rows;
}

void SdlPlatform::Impl::Geometry(const DrawList& list, const DrawList::Command& c)
{
    stats.triangles += (c.indexCount ? c.indexCount : c.vertexCount) / 3;
    const auto& src = list.GetVertices();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (uint32_t i = c.firstVertex; i < c.firstVertex + c.vertexCount; ++i)
    {
        x0 = std::min(x0, src[i].position.x);
        y0 = std::min(y0, src[i].position.y);
        x1 = std::max(x1, src[i].position.x);
        y1 = std::max(y1, src[i].position.y);
    }
    if (c.vertexCount == 0)
        return;
    const auto whole = [](float v) { return static_cast<int>(std::clamp(v, -1e8f, 1e8f)); };
    const SDL_Rect box{whole(std::floor(x0)), whole(std::floor(y0)), whole(std::ceil(x1) - std::floor(x0)),
                       whole(std::ceil(y1) - std::floor(y0))};
    if (!Shows(box))
        return;
    if (mirror.target)
    {
        if (MirroredGeometry(list, c))
            return;
        EndMirror();
    }
    SdlDraws();
    Rect uv;
    SDL_Texture* t = keepCopies && !target ? Find(c.texture) : nullptr;
    int access = 0;
    if (t && SDL_QueryTexture(t, nullptr, &access, nullptr, nullptr) == 0 &&
        access == SDL_TEXTUREACCESS_TARGET)
        t = nullptr; // a render target changes under any copy of it
    if (t && IsShadedPicture(list, c, uv))
    {
        // Stretched, tinted and shaded once into the copy; each frame then
        // blends it 1:1, where SDL rasterises a textured triangle pixel by pixel.
        Uint32 format = 0;
        int tw = 0, th = 0;
        SDL_QueryTexture(t, &format, nullptr, &tw, &th);
        const Vertex2D* v = src.data() + c.firstVertex;
        const SDL_Rect part = TexelPart(uv, tw, th);
        const CopyKey key{
            t, part.x, part.y, part.w, part.h, box.w, box.h, Packed(v[0].color), Packed(v[3].color)};
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(t, &mode);
        SDL_Texture* copy = CopyFor(key, SDL_PIXELFORMAT_ARGB8888, box,
                                    [&]
                                    {
                                        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
                                        Triangles(list, c, {std::floor(x0), std::floor(y0)});
                                        SDL_SetTextureBlendMode(t, mode);
                                    });
        if (copy)
        {
            SDL_SetTextureBlendMode(copy, mode);
            SDL_SetTextureColorMod(copy, 255, 255, 255);
            SDL_SetTextureAlphaMod(copy, 255);
            SDL_RenderCopy(renderer, copy, nullptr, &box);
            return;
        }
    }
    bool onPixels = false;
    if (keepCopies && !target && IsOpaqueGradient(list, c, onPixels))
    {
        // Painted whole pixels off, it covers the pixels SDL's triangles do
        // (edges off whole pixels, as where a wall meets a floor at y = 793.6,
        // leave their last row or column to the next picture): see-through
        // where it does not cover, and blended. Where its edges fall is part
        // of what it is.
        const Vertex2D* v = src.data() + c.firstVertex;
        const float left = static_cast<float>(box.x), top = static_cast<float>(box.y);
        const CopyKey key{nullptr,
                          Packed(v[0].color),
                          Packed(v[1].color),
                          Packed(v[2].color),
                          Packed(v[3].color),
                          box.w,
                          box.h,
                          std::bit_cast<int>(x1 - left),
                          std::bit_cast<int>(y0 - top),
                          std::bit_cast<int>(x0 - left),
                          std::bit_cast<int>(y1 - top)};
        const SDL_BlendMode mode = onPixels ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        SDL_Texture* copy = CopyFor(key, onPixels ? screenFormat : Uint32{SDL_PIXELFORMAT_ARGB8888}, box,
                                    [&]
                                    {
                                        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                                        Triangles(list, c, {left, top});
                                        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                                    });
        if (copy)
        {
            SDL_SetTextureBlendMode(copy, mode);
            SDL_RenderCopy(renderer, copy, nullptr, &box);
            return;
        }
    }
    if (ScreenGeometry(list, c))
        return;
    Triangles(list, c, {0, 0});
}

namespace
{
bool SameCommand(const DrawList& la, const DrawList::Command& a, const DrawList& lb,
                 const DrawList::Command& b)
{
    if (a.kind != b.kind || a.texture != b.texture || !(a.rect == b.rect) || !(a.uv == b.uv) ||
        !(a.color == b.color) || a.vertexCount != b.vertexCount || a.indexCount != b.indexCount ||
        a.pixelSize != b.pixelSize || a.clearTarget != b.clearTarget || a.align != b.align ||
        a.text != b.text || a.font != b.font)
        return false;
    const Vertex2D* va = la.GetVertices().data() + a.firstVertex;
    const Vertex2D* vb = lb.GetVertices().data() + b.firstVertex;
    for (uint32_t i = 0; i < a.vertexCount; ++i)
        if (!(va[i].position == vb[i].position) || !(va[i].color == vb[i].color) || !(va[i].uv == vb[i].uv))
            return false;
    return a.indexCount == 0 || std::equal(la.GetIndices().begin() + a.firstIndex,
                                           la.GetIndices().begin() + a.firstIndex + a.indexCount,
                                           lb.GetIndices().begin() + b.firstIndex);
}

// Whole pixels around a box of floats, with a pixel spare each side for
// SDL's rounding.
SDL_Rect Around(float x0, float y0, float x1, float y1)
{
    const auto whole = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
    const int l = whole(std::floor(x0)) - 2, t = whole(std::floor(y0)) - 2;
    return {l, t, whole(std::ceil(x1)) + 2 - l, whole(std::ceil(y1)) + 2 - t};
}

void Unite(SDL_Rect& into, const SDL_Rect& r)
{
    if (SDL_RectEmpty(&r))
        return;
    if (SDL_RectEmpty(&into))
        into = r;
    else
        SDL_UnionRect(&into, &r, &into);
}

int64_t Area(const SDL_Rect& r)
{
    return int64_t{r.w} * r.h;
}
} // namespace

bool SdlPlatform::Impl::Bounds(const DrawList& list, const DrawList::Command& c, SDL_Rect& out)
{
    out = {};
    switch (c.kind)
    {
    case DrawList::Kind::Quad:
        out = Around(c.rect.x, c.rect.y, c.rect.xMax(), c.rect.yMax());
        return true;
    case DrawList::Kind::Geometry:
    {
        if (c.vertexCount == 0)
            return true;
        const Vertex2D* v = list.GetVertices().data() + c.firstVertex;
        float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
        for (uint32_t i = 1; i < c.vertexCount; ++i)
        {
            x0 = std::min(x0, v[i].position.x);
            y0 = std::min(y0, v[i].position.y);
            x1 = std::max(x1, v[i].position.x);
            y1 = std::max(y1, v[i].position.y);
        }
        out = Around(x0, y0, x1, y1);
        return true;
    }
    case DrawList::Kind::Text:
    {
        // Placed as the text is drawn: aligned across its box, in its middle
        // down, or down from its top where the box has no height.
        const Vector2 size = text->Measure(c.font, c.text, c.pixelSize);
        const float width = size.x;
        const float height = std::max(size.y, 2.0f * static_cast<float>(c.pixelSize));
        float x = c.rect.x;
        if (c.align == TextAlign::Center)
            x += (c.rect.width - width) / 2;
        else if (c.align == TextAlign::Right)
            x += c.rect.width - width;
        const float top = c.rect.height > 0 ? c.rect.y + (c.rect.height - height) / 2 : c.rect.y;
        out = Around(std::min(x, c.rect.x), top, std::max(x + width, c.rect.xMax()),
                     std::max(top + height, c.rect.yMax()));
        return true;
    }
    case DrawList::Kind::PushClip:
    case DrawList::Kind::PopClip:
    case DrawList::Kind::SetTarget:
        return false;
    }
    return false;
}

SdlPlatform::Impl::Told SdlPlatform::Impl::Changes(const DrawList& list)
{
    changed.clear();
    std::map<TextureId, SDL_Rect> inTargets;
    const auto giveUp = [&]
    {
        targetsChanged.clear();
        return Told::Not;
    };
    if (!(list.GetClearColor() == shown.GetClearColor()))
        return giveUp();
    const auto& now = list.GetCommands();
    const auto& was = shown.GetCommands();
    // Where a command differs, both its places change: where it was and where it is.
    TextureId into = NoTexture;
    std::vector<SDL_Rect> onScreen;
    const auto add = [&](const DrawList& l, const DrawList::Command& c)
    {
        SDL_Rect r;
        if (!Bounds(l, c, r))
            return false;
        if (into == NoTexture)
            onScreen.push_back(r);
        else
            Unite(inTargets[into], r);
        return true;
    };
    same.assign(now.size(), 0);
    for (size_t i = 0; i < std::max(now.size(), was.size()); ++i)
    {
        const DrawList::Command* a = i < now.size() ? &now[i] : nullptr;
        const DrawList::Command* b = i < was.size() ? &was[i] : nullptr;
        if (a && b && SameCommand(list, *a, shown, *b))
        {
            same[i] = 1;
            if (a->kind == DrawList::Kind::SetTarget)
                into = a->texture;
            continue;
        }
        if ((a && !add(list, *a)) || (b && !add(shown, *b)))
            return giveUp();
    }
    // A target drawn on the screen changes there as much as it changed; the
    // screen may show last frame's filling of it.
    std::map<TextureId, SDL_Rect> targets = inTargets;
    for (const auto& [t, r] : targetsChanged)
        Unite(targets[t], r);
    if (!targets.empty())
    {
        into = NoTexture;
        for (const DrawList::Command& c : now)
        {
            if (c.kind == DrawList::Kind::SetTarget)
                into = c.texture;
            const auto it = c.kind == DrawList::Kind::SetTarget ? targets.end() : targets.find(c.texture);
            if (it == targets.end() || SDL_RectEmpty(&it->second))
                continue;
            if (into != NoTexture)
                return giveUp(); // a target drawn into another
            SDL_Rect r;
            if (!Bounds(list, c, r))
                return giveUp();
            int tw = 0, th = 0;
            SDL_Texture* t = Find(c.texture);
            if (c.kind == DrawList::Kind::Quad && t && SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) == 0 &&
                tw > 0 && th > 0 && c.uv.width > 0 && c.uv.height > 0)
            {
                const SDL_Rect& p = it->second;
                const auto across = [&](int texel)
                { return c.rect.x + (static_cast<float>(texel) / tw - c.uv.x) / c.uv.width * c.rect.width; };
                const auto down = [&](int texel) {
                    return c.rect.y + (static_cast<float>(texel) / th - c.uv.y) / c.uv.height * c.rect.height;
                };
                SDL_Rect part = Around(across(p.x), down(p.y), across(p.x + p.w), down(p.y + p.h));
                if (!SDL_IntersectRect(&part, &r, &r))
                    continue;
            }
            onScreen.push_back(r);
        }
    }
    targetsChanged = std::move(inTargets);
    // Parts that overlap are one; many parts, or most of the screen, are drawn whole.
    const SDL_Rect screen{0, 0, logical.width, logical.height};
    for (SDL_Rect r : onScreen)
    {
        if (!SDL_IntersectRect(&r, &screen, &r))
            continue;
        for (bool merged = true; merged;)
        {
            merged = false;
            for (auto it = changed.begin(); it != changed.end(); ++it)
                if (SDL_HasIntersection(&*it, &r))
                {
                    SDL_UnionRect(&*it, &r, &r);
                    changed.erase(it);
                    merged = true;
                    break;
                }
        }
        changed.push_back(r);
    }
    // A picture the shown frame stretched without a kept copy cannot be
    // drawn in part: SDL's clipped stretch picks its texels a pixel off from
    // the whole one. A part that meets one takes it whole.
    const auto growOverStretched = [&]
    {
        bool grown = false;
        into = NoTexture;
        for (size_t i = 0; i < now.size(); ++i)
        {
            const DrawList::Command& c = now[i];
            if (c.kind == DrawList::Kind::SetTarget)
                into = c.texture;
            SDL_Rect part, box, on;
            CopyKey key;
            if (into != NoTexture || c.kind != DrawList::Kind::Quad || !Stretched(c, part, box, on, key) ||
                ShownCopy(i, key))
                continue;
            const SDL_Rect whole = Around(static_cast<float>(on.x), static_cast<float>(on.y),
                                          static_cast<float>(on.x + on.w), static_cast<float>(on.y + on.h));
            for (SDL_Rect& r : changed)
            {
                SDL_Rect both;
                SDL_UnionRect(&r, &whole, &both);
                if (SDL_HasIntersection(&r, &whole) && !SDL_RectEquals(&both, &r))
                {
                    r = both;
                    grown = true;
                }
            }
        }
        return grown;
    };
    // Parts that meet are one: a part drawn over another would draw a
    // picture the other drew wholly a second time, in part.
    const auto mergeMeeting = [&]
    {
        bool merged = false;
        for (bool again = true; again;)
        {
            again = false;
            for (size_t i = 0; i < changed.size() && !again; ++i)
                for (size_t j = i + 1; j < changed.size(); ++j)
                    if (SDL_HasIntersection(&changed[i], &changed[j]))
                    {
                        SDL_UnionRect(&changed[i], &changed[j], &changed[i]);
                        changed.erase(changed.begin() + static_cast<ptrdiff_t>(j));
                        again = merged = true;
                        break;
                    }
        }
        return merged;
    };
    constexpr size_t MaxParts = 16;
    // Far more parts than are kept: finding which to merge would cost more
    // than drawing the frame whole.
    if (changed.size() > 2 * MaxParts)
        return Told::Most;
    const auto settle = [&]
    {
        for (bool moved = true; moved && !changed.empty();)
        {
            const bool grown = growOverStretched();
            moved = mergeMeeting() || grown;
        }
    };
    settle();
    if (changed.size() > MaxParts)
    {
        // Past that many, the two whose union adds the least are one.
        while (changed.size() > MaxParts)
        {
            size_t bi = 0, bj = 1;
            int64_t least = INT64_MAX;
            for (size_t i = 0; i < changed.size(); ++i)
                for (size_t j = i + 1; j < changed.size(); ++j)
                {
                    SDL_Rect u;
                    SDL_UnionRect(&changed[i], &changed[j], &u);
                    if (const int64_t more = Area(u) - Area(changed[i]) - Area(changed[j]); more < least)
                    {
                        least = more;
                        bi = i;
                        bj = j;
                    }
                }
            SDL_UnionRect(&changed[bi], &changed[bj], &changed[bi]);
            changed.erase(changed.begin() + static_cast<ptrdiff_t>(bj));
        }
        // The unions may meet other parts and pictures; settling never adds a part.
        settle();
    }
    int64_t area = 0;
    for (const SDL_Rect& r : changed)
        area += Area(r);
    return area * 2 <= Area(screen) ? Told::Parts : Told::Most;
}

void SdlPlatform::Impl::Play(const DrawList& list, bool screenOnly)
{
    SDL_Renderer* r = renderer;
    bool inTarget = false;
    const auto& commands = list.GetCommands();
    for (size_t i = 0; i < commands.size(); ++i)
    {
        const DrawList::Command& c = commands[i];
        playing = i;
        // Targets are filled once a frame: a later part of the screen only draws.
        if (screenOnly && inTarget && c.kind != DrawList::Kind::SetTarget &&
            c.kind != DrawList::Kind::PushClip && c.kind != DrawList::Kind::PopClip)
            continue;
        if (target)
            if (const auto it = ink.find(target); it != ink.end())
            {
                SDL_Rect b{};
                if (Bounds(list, c, b))
                    Unite(it->second, b);
            }
        switch (c.kind)
        {
        case DrawList::Kind::Quad:
            EndMirror();
            SdlDraws();
            Quad(c);
            break;
        case DrawList::Kind::Geometry:
            Geometry(list, c);
            break;
        case DrawList::Kind::Text:
            ++stats.texts;
            EndMirror();
            SdlDraws();
            text->Draw(c.font, c.text, c.pixelSize, c.color, c.rect, c.align);
            break;
        case DrawList::Kind::PushClip:
        {
            SDL_Rect clip{static_cast<int>(c.rect.x), static_cast<int>(c.rect.y),
                          static_cast<int>(c.rect.width), static_cast<int>(c.rect.height)};
            if (!clips.empty())
                SDL_IntersectRect(&clip, &clips.back(), &clip);
            clips.push_back(clip);
            clipped = true;
            ApplyClip();
            break;
        }
        case DrawList::Kind::PopClip:
            if (!clips.empty())
                clips.pop_back();
            clipped = !clips.empty();
            ApplyClip();
            break;
        case DrawList::Kind::SetTarget:
            if (screenOnly)
            {
                inTarget = c.texture != NoTexture;
                clipped = false;
                ApplyClip();
                break;
            }
            EndMirror();
            SetTarget(Find(c.texture));
            if (c.clearTarget && target)
            {
                const bool keep = ownTriangles && mirror.owner == target && mirror.ownOnly;
                if (!keep)
                {
                    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
                    SDL_RenderClear(r);
                }
                if (ownTriangles)
                    BeginMirror(keep);
                ink[target] = {};
            }
            break;
        }
    }
    EndMirror();
}

void SdlPlatform::Render(const DrawList& list)
{
    Impl& m = *m_impl;
    SDL_Renderer* r = m.renderer;
    m.stats = {};
    // Parts only where the pixels drawn stay one for one: the window's at the
    // logical size, else the composed frame's.
    int w = 0, h = 0;
    SDL_SetRenderTarget(r, nullptr); // the output's size is the target's while one is set
    const bool scaled = m.software && SDL_GetRendererOutputSize(r, &w, &h) == 0 &&
                        (w != m.logical.width || h != m.logical.height);
    int cw = 0, ch = 0;
    if (m.composed && (!scaled || SDL_QueryTexture(m.composed, nullptr, nullptr, &cw, &ch) != 0 ||
                       cw != m.logical.width || ch != m.logical.height))
    {
        SDL_DestroyTexture(m.composed);
        m.composed = nullptr;
    }
    if (scaled && !m.composed)
    {
        m.composed =
            SDL_CreateTexture(r, m.screenFormat, SDL_TEXTUREACCESS_TARGET, m.logical.width, m.logical.height);
        m.mustDraw = true; // nothing in it yet
    }
    m.composing = m.composed != nullptr;
    const bool drawParts = m.skipUnchanged && m.software && (!scaled || m.composing);
    bool same = false;
    if (!drawParts)
    {
        m.targetsChanged.clear();
        same = m.skipUnchanged && !m.mustDraw && list.DrawsTheSameAs(m.shown);
        if (same && !m.drawAllNext)
        {
            m.stats.unchanged = true;
            return;
        }
    }
    const Impl::Told told = drawParts && !m.mustDraw ? m.Changes(list) : Impl::Told::Not;
    const bool parts = told == Impl::Told::Parts && !m.drawAllNext;
    if (parts && m.changed.empty())
    {
        m.stats.unchanged = true;
        return;
    }
    // Drawn whole without telling what its targets changed (or a changed
    // frame where parts are not drawn): the screen may show last frame's
    // filling of a target, so the next frame is drawn whole, even unchanged.
    m.drawAllNext =
        (drawParts ? told == Impl::Told::Not : !same) &&
        std::any_of(list.GetCommands().begin(), list.GetCommands().end(),
                    [](const DrawList::Command& c) { return c.kind == DrawList::Kind::SetTarget; });
    m.clips.clear();
    m.clipped = false;
    m.partial = false;
    m.SetTarget(nullptr);
    m.stats.targets = 0;
    SDL_RenderSetClipRect(r, nullptr);
    const Color32 clear = list.GetClearColor();
    const SDL_FRect all{0, 0, static_cast<float>(m.logical.width), static_cast<float>(m.logical.height)};
    const auto fill = [&]
    {
        SDL_SetRenderDrawColor(r, clear.r, clear.g, clear.b, 255);
        // Opaque: written, not blended.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(r, &all);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    };
    // What the frame does not draw again stays as the shown frame drew it.
    const size_t count = list.GetCommands().size();
    m.ways.assign(count, {});
    if (parts)
        for (size_t i = 0; i < count; ++i)
            if (m.same[i] && i < m.shownWays.size())
                m.ways[i] = m.shownWays[i];
    if (!parts)
    {
        m.same.clear();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        fill();
        m.Play(list, false);
        m.stats.redrawn = 1.0;
    }
    else
        for (size_t i = 0; i < m.changed.size(); ++i)
        {
            m.inParts = true;
            m.partial = true;
            m.dirty = m.changed[i];
            m.clips.clear();
            m.clipped = false;
            m.SetTarget(nullptr);
            fill();
            m.Play(list, i > 0);
            m.stats.redrawn += static_cast<double>(Area(m.dirty)) /
                               (static_cast<double>(m.logical.width) * static_cast<double>(m.logical.height));
        }
    m.partial = false;
    m.SetTarget(nullptr);
    --m.stats.targets;
    if (m.composing && !(parts && m.CopyPartsScaled()))
    {
        // Whole: the way SDL copies it is read first, once for the window's pixels.
        if (!m.scaled.For(SDL_GetWindowSurface(m.window), m.logical, m.composed))
            m.MapScaledCopy();
        m.CopyWholeScaled(m.composed);
        m.scaled.holds = m.MappedWindow() != nullptr;
        m.stats.copied = 1.0;
    }
    else if (!m.composing)
        m.scaled.holds = false;
    SDL_RenderPresent(r);
    m.text->EndFrame();
    m.EndFrameCopies();
    m.inParts = false;
    ++m.frame;
    if (m.skipUnchanged)
    {
        m.shown = list;
        m.shownWays.swap(m.ways);
        m.mustDraw = false;
    }
}

SdlPlatform::DrawStats SdlPlatform::GetDrawStats() const
{
    return m_impl->stats;
}

Result<Texture2D> SdlPlatform::Capture()
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_impl->renderer, &w, &h);
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // The software renderer keeps the presented frame in the window's surface.
    SDL_RenderSetLogicalSize(m_impl->renderer, 0, 0);
    const int read =
        SDL_RenderReadPixels(m_impl->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4);
    SDL_RenderSetLogicalSize(m_impl->renderer, m_impl->logical.width, m_impl->logical.height);
    if (read != 0)
        return MakeError(std::string("cannot read the frame: ") + SDL_GetError());
    Texture2D out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const uint8_t* p =
                &pixels[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            out.SetPixel(x, y, {p[0], p[1], p[2], 255});
        }
    return out;
}

PixelSize SdlPlatform::GetLogicalSize() const
{
    return m_impl->logical;
}

bool SdlPlatform::SetResolution(PixelSize logical, bool fullscreen)
{
    if (logical.width < 1 || logical.height < 1)
        return false;
    if (SDL_RenderSetLogicalSize(m_impl->renderer, logical.width, logical.height) != 0)
        return false;
    m_impl->logical = logical;
    if (fullscreen != m_impl->fullscreen)
        ToggleFullscreen();
    // The game lays its screen out again, as after the window was resized.
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.windowID = SDL_GetWindowID(m_impl->window);
    SDL_PushEvent(&resized);
    return true;
}

bool SdlPlatform::SetVSyncCount(int count)
{
    if (count < 0 || count > 2)
        return false;
    // SDL waits for one refresh at most; the loop paces the second.
    if (SDL_RenderSetVSync(m_impl->renderer, count > 0 ? 1 : 0) != 0)
        return false;
    m_impl->vsync = count;
    return true;
}

int SdlPlatform::GetVSyncCount() const
{
    return m_impl->vsync;
}

bool SdlPlatform::IsPresentVSync() const
{
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(m_impl->renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

PixelSize SdlPlatform::GetWindowSize() const
{
    int w = 0, h = 0;
    SDL_GetWindowSize(m_impl->window, &w, &h);
    return {w, h};
}

PixelSize SdlPlatform::GetDrawingSize() const
{
    // The software renderer composes every frame at the logical size.
    return m_impl->software ? m_impl->logical : GetWindowSize();
}

bool SdlPlatform::SetClipboardText(const std::string& text)
{
    if (SDL_SetClipboardText(text.c_str()) == 0)
        return true;
    Log::Warning(std::string("the clipboard was not set: ") + SDL_GetError());
    return false;
}

bool SdlPlatform::OpenURL(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    Log::Warning(std::string("the address was not opened: ") + SDL_GetError());
    return false;
}

} // namespace engine

#include "engine-sdl/SdlPlatform.h"

#include "engine-sdl/SdlText.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <map>
#include <tuple>

namespace engine
{

struct SdlPlatform::Impl
{
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    PixelSize logical;
    std::map<TextureId, SDL_Texture*> textures;
    TextureId next = 1;
    std::unique_ptr<SdlText> text;
    bool fullscreen = false;
    WindowPlacement windowed; // while full screen

    ~Impl()
    {
        text.reset(); // its fonts and textures go before the renderer and SDL_ttf
        for (auto& [id, t] : textures)
            SDL_DestroyTexture(t);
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
};

namespace
{
SDL_Color ToSdl(Color32 c)
{
    return {c.r, c.g, c.b, c.a};
}

SDL_Vertex V(float x, float y, Color32 c, float u, float v)
{
    return {{x, y}, ToSdl(c), {u, v}};
}
} // namespace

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
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return MakeError(std::string("SDL could not start: ") + SDL_GetError());
    auto impl = std::make_unique<Impl>();
    if (TTF_Init() != 0)
        return MakeError(std::string("SDL_ttf could not start: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    // Off-screen, the window's pixels stay in memory: no GL library is loaded
    // behind the software renderer (it would leak at every start).
    if (options.offscreen)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    impl->logical = options.logical;
    const int x = options.position ? options.position->x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = options.position ? options.position->y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    impl->window = SDL_CreateWindow(options.title.c_str(), x, y, options.window.width, options.window.height,
                                    SDL_WINDOW_RESIZABLE);
    if (!impl->window)
        return MakeError(std::string("no window: ") + SDL_GetError());
    const Uint32 flags =
        options.offscreen ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    impl->renderer = SDL_CreateRenderer(impl->window, -1, flags | SDL_RENDERER_TARGETTEXTURE);
    if (!impl->renderer)
        impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer)
        return MakeError(std::string("no renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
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
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event)
            {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
                ev.kind = InputEvent::Kind::Pause;
                out.push_back(ev);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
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

void SdlPlatform::ToggleFullscreen()
{
    // The windowed place is what the next start restores, not the full screen.
    if (!m_impl->fullscreen)
        m_impl->windowed = GetPlacement();
    m_impl->fullscreen = !m_impl->fullscreen;
    SDL_SetWindowFullscreen(m_impl->window, m_impl->fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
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
    SDL_Texture* t = SDL_CreateTexture(m_impl->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       picture.GetWidth(), picture.GetHeight());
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

void SdlPlatform::Render(const DrawList& list)
{
    SDL_Renderer* r = m_impl->renderer;
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    const Color32 clear = list.GetClearColor();
    SDL_SetRenderDrawColor(r, clear.r, clear.g, clear.b, 255);
    const SDL_FRect all{0, 0, static_cast<float>(m_impl->logical.width),
                        static_cast<float>(m_impl->logical.height)};
    SDL_RenderFillRectF(r, &all);
    std::vector<SDL_Rect> clips;
    std::vector<SDL_Vertex> verts;
    for (const DrawList::Command& c : list.GetCommands())
    {
        switch (c.kind)
        {
        case DrawList::Kind::Quad:
        {
            const Rect& q = c.rect;
            const Rect& uv = c.uv;
            const SDL_Vertex v[4] = {V(q.x, q.y, c.color, uv.x, uv.y),
                                     V(q.xMax(), q.y, c.color, uv.xMax(), uv.y),
                                     V(q.xMax(), q.yMax(), c.color, uv.xMax(), uv.yMax()),
                                     V(q.x, q.yMax(), c.color, uv.x, uv.yMax())};
            const int idx[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(r, m_impl->Find(c.texture), v, 4, idx, 6);
            break;
        }
        case DrawList::Kind::Geometry:
        {
            verts.clear();
            const auto& src = list.GetVertices();
            for (uint32_t i = c.firstVertex; i < c.firstVertex + c.vertexCount; ++i)
                verts.push_back(
                    V(src[i].position.x, src[i].position.y, src[i].color, src[i].uv.x, src[i].uv.y));
            const int* idx = c.indexCount ? list.GetIndices().data() + c.firstIndex : nullptr;
            SDL_RenderGeometry(r, m_impl->Find(c.texture), verts.data(), static_cast<int>(verts.size()), idx,
                               static_cast<int>(c.indexCount));
            break;
        }
        case DrawList::Kind::Text:
            m_impl->text->Draw(c.font, c.text, c.pixelSize, c.color, c.rect, c.align);
            break;
        case DrawList::Kind::PushClip:
        {
            SDL_Rect clip{static_cast<int>(c.rect.x), static_cast<int>(c.rect.y),
                          static_cast<int>(c.rect.width), static_cast<int>(c.rect.height)};
            if (!clips.empty())
                SDL_IntersectRect(&clip, &clips.back(), &clip);
            clips.push_back(clip);
            SDL_RenderSetClipRect(r, &clip);
            break;
        }
        case DrawList::Kind::PopClip:
            if (!clips.empty())
                clips.pop_back();
            SDL_RenderSetClipRect(r, clips.empty() ? nullptr : &clips.back());
            break;
        case DrawList::Kind::SetTarget:
            SDL_SetRenderTarget(r, m_impl->Find(c.texture));
            break;
        }
    }
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderPresent(r);
    m_impl->text->EndFrame();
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

PixelSize SdlPlatform::GetWindowSize() const
{
    int w = 0, h = 0;
    SDL_GetWindowSize(m_impl->window, &w, &h);
    return {w, h};
}

} // namespace engine

#pragma once

#include "engine/DrawList.h"
#include "engine/Math.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine
{

// Text for the SDL back end: fonts by name with fallbacks for scripts they
// lack, HarfBuzz shaping with the script of each run set on the font, and a
// cache of shaped runs as white textures tinted at drawing, so a text seen
// again costs no new texture. Runs are cached whole, not glyph by glyph:
// Thai and Devanagari shape across letters.
class SdlText final
{
public:
    explicit SdlText(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // "" is the default font, used for a name never set.
    bool SetFont(std::string_view name, const std::filesystem::path& file, int face);
    bool AddFallback(const std::filesystem::path& file, int face);
    Vector2 Measure(std::string_view font, std::string_view text, int pixelSize);
    // One line in the box: aligned across, in the middle down.
    void Draw(std::string_view font, std::string_view text, int pixelSize, Color32 color, const Rect& box,
              TextAlign align);
    // Drops runs no frame has drawn for a while.
    void EndFrame();

    struct Stats
    {
        size_t texturesMade = 0; // since the start
        size_t cached = 0;       // held now
    };
    Stats GetStats() const { return {m_made, m_cache.size()}; }
    // How many frames a run stays cached without being drawn.
    static constexpr uint64_t KeepFrames = 300;

private:
    struct Face
    {
        std::filesystem::path file;
        int face = 0;
        std::map<int, TTF_Font*> sizes;
    };
    struct Run
    {
        TTF_Font* font = nullptr;
        const char* script = nullptr;
        std::string text;
    };
    struct Entry
    {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        uint64_t lastFrame = 0;
    };
    using Key = std::tuple<TTF_Font*, std::string>;

    TTF_Font* Open(Face& f, int size);
    Face* Named(std::string_view name);
    std::vector<Run> Split(std::string_view font, std::string_view text, int size);
    Vector2 RunSize(const Run& r);
    Entry* Picture(const Run& r);
    void Forget();

    SDL_Renderer* m_renderer;
    std::map<std::string, Face, std::less<>> m_named;
    std::vector<std::unique_ptr<Face>> m_fallbacks;
    std::map<Key, Entry> m_cache;
    std::map<Key, Vector2> m_sizes;
    uint64_t m_frame = 0;
    size_t m_made = 0;
};

} // namespace engine

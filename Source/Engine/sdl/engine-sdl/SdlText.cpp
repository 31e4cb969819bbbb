/*
 * Turns UTF-8 text into shaped, cached textures and draws them with SDL_ttf. Split cuts a string
 * into runs that each use one font, trying the named font and then the fallbacks; Measure and Draw
 * both start from those runs, so layout and picture agree on the fonts. Sizes and textures are
 * cached by font pointer and text, which is why the caches must be dropped before a font closes.
 * EndFrame advances the frame counter that Picture stamps on each texture, and ages out those no
 * longer drawn.
 */
#include "engine-sdl/SdlText.h"

#include <algorithm>

namespace engine
{

namespace
{
// One code point from UTF-8; a bad byte reads as U+FFFD and moves one byte.
uint32_t Next(std::string_view s, size_t& i)
{
    // The lead byte gives the length n, and the mask keeps its payload bits. E0 B8 81: n is 3, the
    // mask 0F leaves 0, then 38 and 01 are shifted in, giving U+0E01.
    const auto b = static_cast<unsigned char>(s[i]);
    const size_t n = b < 0x80 ? 1 : b >= 0xF0 && b < 0xF8 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    // A stray continuation byte has n of 0; a sequence cut off by the end of the text would read
    // past it.
    if (n == 0 || i + n > s.size())
    {
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = n == 1 ? b : b & (0x7Fu >> n);
    for (size_t k = 1; k < n; ++k)
    {
        const auto c = static_cast<unsigned char>(s[i + k]);
        // Moving only one byte lets the byte that broke the sequence be read again as a start:
        // after E0 41, the A is kept.
        if ((c & 0xC0) != 0x80)
        {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += n;
    return cp;
}

// The script HarfBuzz shapes a run in (ISO 15924); null for letters of no script.
const char* ScriptOf(uint32_t c)
{
    if (c >= 0x0E00 && c <= 0x0E7F)
        return "Thai";
    if (c >= 0x0900 && c <= 0x097F)
        return "Deva";
    if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7A3))
        return "Hang";
    if (c >= 0x3040 && c <= 0x30FF)
        return "Kana";
    if ((c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF))
        return "Hani";
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F))
        return "Latn";
    return nullptr;
}
} // namespace

// Needs SDL_ttf and the renderer still running, as it closes fonts and destroys textures.
SdlText::~SdlText()
{
    Forget();
    for (auto& [name, f] : m_named)
        for (auto& [size, font] : f.sizes)
            TTF_CloseFont(font);
    for (auto& f : m_fallbacks)
        for (auto& [size, font] : f->sizes)
            TTF_CloseFont(font);
}

void SdlText::Forget()
{
    for (auto& [key, e] : m_cache)
        SDL_DestroyTexture(e.texture);
    m_cache.clear();
    m_sizes.clear();
}

bool SdlText::SetFont(std::string_view name, const std::filesystem::path& file, int face)
{
    // Opening at size 16 only tests the file and face, so a failure leaves the font set before
    // untouched. Real sizes open on demand.
    TTF_Font* probe = TTF_OpenFontIndex(file.c_str(), 16, face);
    if (!probe)
        return false;
    TTF_CloseFont(probe);
    // Cached runs name the fonts they were shaped with: those may close now.
    Forget();
    auto it = m_named.find(name);
    if (it == m_named.end())
        it = m_named.emplace(std::string(name), Face{}).first;
    for (auto& [size, font] : it->second.sizes)
        TTF_CloseFont(font);
    // The empty size map drops the pointers just closed.
    it->second = {file, face, {}};
    return true;
}

// Order of adding is order of preference, since Split takes the first fallback that has the glyph.
// Open fonts stay open, so the caches remain valid.
bool SdlText::AddFallback(const std::filesystem::path& file, int face)
{
    for (const auto& f : m_fallbacks)
        if (f->file == file && f->face == face)
            return true; // once is enough
    TTF_Font* probe = TTF_OpenFontIndex(file.c_str(), 16, face);
    if (!probe)
        return false;
    TTF_CloseFont(probe);
    m_fallbacks.push_back(std::make_unique<Face>(Face{file, face, {}}));
    return true;
}

TTF_Font* SdlText::Open(Face& f, int size)
{
    if (size <= 0)
        return nullptr;
    if (auto it = f.sizes.find(size); it != f.sizes.end())
        return it->second;
    TTF_Font* font = TTF_OpenFontIndex(f.file.c_str(), size, f.face);
    if (font)
        TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    // A failed open is stored as null too, so the file is not tried again for each text.
    f.sizes[size] = font;
    return font;
}

SdlText::Face* SdlText::Named(std::string_view name)
{
    if (auto it = m_named.find(name); it != m_named.end())
        return &it->second;
    // An unknown name falls back to the font set under the empty name, if there is one.
    const auto fallback = m_named.find(std::string_view{});
    return fallback == m_named.end() ? nullptr : &fallback->second;
}

std::vector<SdlText::Run> SdlText::Split(std::string_view font, std::string_view text, int size)
{
    std::vector<Run> runs;
    Face* named = Named(font);
    TTF_Font* primary = named ? Open(*named, size) : nullptr;
    for (size_t i = 0; i < text.size();)
    {
        const size_t at = i;
        const uint32_t cp = Next(text, i);
        // Marks, spaces and digits stay in the run they are in, so a
        // conjunct or a stacked vowel is shaped with its letter.
        TTF_Font* pick =
            !runs.empty() && TTF_GlyphIsProvided32(runs.back().font, cp) ? runs.back().font : nullptr;
        if (!pick && primary && TTF_GlyphIsProvided32(primary, cp))
            pick = primary;
        for (size_t k = 0; !pick && k < m_fallbacks.size(); ++k)
            if (TTF_Font* f = Open(*m_fallbacks[k], size); f && TTF_GlyphIsProvided32(f, cp))
                pick = f;
        if (!pick)
            pick = !runs.empty() ? runs.back().font : primary; // shown as the font's missing-letter box
        // With no font at all the character is dropped, so a text can give no runs.
        if (!pick)
            continue;
        if (runs.empty() || runs.back().font != pick)
            runs.push_back({pick, nullptr, {}});
        runs.back().text.append(text.substr(at, i - at));
        // Digits and spaces name no script, so the run waits for its first letter that does: "12
        // ab" becomes Latn at the a.
        if (!runs.back().script)
            runs.back().script = ScriptOf(cp);
    }
    return runs;
}

Vector2 SdlText::RunSize(const Run& r)
{
    // The key needs neither size nor script: each size has its own font pointer, and the script
    // follows from the text.
    Key key{r.font, r.text};
    if (auto it = m_sizes.find(key); it != m_sizes.end())
        return it->second;
    // The script is a setting of the font, which other runs share, so it is set anew before
    // shaping. Zyyy is ISO 15924's code for common characters.
    TTF_SetFontScriptName(r.font, r.script ? r.script : "Zyyy");
    int w = 0, h = 0;
    if (TTF_SizeUTF8(r.font, r.text.c_str(), &w, &h) != 0)
        h = TTF_FontHeight(r.font);
    // Measuring runs every layout; a flood of one-off texts must not grow it forever.
    if (m_sizes.size() > 8192)
        m_sizes.clear();
    return m_sizes[std::move(key)] = {static_cast<float>(w), static_cast<float>(h)};
}

SdlText::Entry* SdlText::Picture(const Run& r)
{
    Key key{r.font, r.text};
    if (auto it = m_cache.find(key); it != m_cache.end())
    {
        it->second.lastFrame = m_frame;
        return &it->second;
    }
    TTF_SetFontScriptName(r.font, r.script ? r.script : "Zyyy");
    // Drawn in white, so that Draw's colour modulation can give one cached texture any colour.
    SDL_Surface* s = TTF_RenderUTF8_Blended(r.font, r.text.c_str(), {255, 255, 255, 255});
    if (!s)
        return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(m_renderer, s);
    const int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (!t)
        return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    ++m_made;
    return &(m_cache[std::move(key)] = {t, w, h, m_frame});
}

Vector2 SdlText::Measure(std::string_view font, std::string_view text, int pixelSize)
{
    // Text without runs still measures one line: no width, pixelSize high.
    Vector2 size{0, static_cast<float>(pixelSize)};
    for (const Run& r : Split(font, text, pixelSize))
    {
        const Vector2 s = RunSize(r);
        size.x += s.x;
        size.y = std::max(size.y, s.y);
    }
    return size;
}

void SdlText::Draw(std::string_view font, std::string_view text, int pixelSize, Color32 color,
                   const Rect& box, TextAlign align)
{
    // Alignment and the shared baseline need the total width and the largest ascent, so all runs
    // are measured before the first is drawn.
    const std::vector<Run> runs = Split(font, text, pixelSize);
    float width = 0;
    int ascent = 0, height = 0;
    for (const Run& r : runs)
    {
        width += RunSize(r).x;
        ascent = std::max(ascent, TTF_FontAscent(r.font));
        height = std::max(height, TTF_FontHeight(r.font));
    }
    float x = box.x;
    if (align == TextAlign::Center)
        x += (box.width - width) / 2;
    else if (align == TextAlign::Right)
        x += box.width - width;
    // The line sits in the middle of its box, so a label in a row or button is
    // centred whatever the font's line height; runs share one baseline.
    const float top = box.height > 0 ? box.y + (box.height - static_cast<float>(height)) / 2 : box.y;
    for (const Run& r : runs)
    {
        const Entry* e = Picture(r);
        if (!e)
            continue;
        SDL_SetTextureColorMod(e->texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(e->texture, color.a);
        // A run with a smaller ascent moves down by the difference: beside an ascent of 20, one of
        // 15 starts 5 lower.
        const SDL_FRect dst{x, top + static_cast<float>(ascent - TTF_FontAscent(r.font)),
                            static_cast<float>(e->width), static_cast<float>(e->height)};
        SDL_RenderCopyF(m_renderer, e->texture, nullptr, &dst);
        x += static_cast<float>(e->width);
    }
}

void SdlText::EndFrame()
{
    ++m_frame;
    // A texture last drawn in frame 10 stays until the counter passes 10 + KeepFrames.
    for (auto it = m_cache.begin(); it != m_cache.end();)
        if (it->second.lastFrame + KeepFrames < m_frame)
        {
            SDL_DestroyTexture(it->second.texture);
            it = m_cache.erase(it);
        }
        else
            ++it;
}

} // namespace engine

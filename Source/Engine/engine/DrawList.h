#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// A picture the back end owns; 0 draws plain colour.
using TextureId = uint32_t;
constexpr TextureId NoTexture = 0;

struct Vertex2D
{
    Vector2 position;
    Color32 color;
    Vector2 uv;
};

enum class TextAlign
{
    Left,
    Center,
    Right,
};

// What one frame draws, in logical units (the game's 720 x 1280 space). Screens
// fill it; a back end plays it. Keeping it plain data lets tests read what a
// screen drew without a window.
class DrawList final
{
public:
    enum class Kind
    {
        Quad,      // a textured quad, tinted
        Geometry,  // triangles with colour per vertex (gradients, meshes)
        Text,      // a line of UTF-8 text at a pixel size
        PushClip,  // clip to the rectangle, inside the one in force
        PopClip,   // back to the clip before
        SetTarget, // draw into a render target; NoTexture is the screen
    };
    struct Command
    {
        Kind kind = Kind::Quad;
        TextureId texture = NoTexture;
        Rect rect;           // Quad: where; Text: the anchor box; PushClip: the clip
        Rect uv{0, 0, 1, 1}; // Quad: the part of the texture
        Color32 color{255, 255, 255, 255};
        uint32_t firstVertex = 0; // Geometry: into GetVertices
        uint32_t vertexCount = 0;
        uint32_t firstIndex = 0; // Geometry: into GetIndices
        uint32_t indexCount = 0;
        std::string text;
        std::string font; // Text: by name; "" the default one
        int pixelSize = 0;
        TextAlign align = TextAlign::Left;
        bool clearTarget = false; // SetTarget: start the target see-through
    };

    DrawList() = default;
    DrawList(const DrawList& other);
    // Copies what the other draws; this list's spare text storage stays its
    // own, so a frame kept each frame (the one shown) allocates nothing.
    DrawList& operator=(const DrawList& other);
    DrawList(DrawList&&) noexcept = default;
    DrawList& operator=(DrawList&&) noexcept = default;
    ~DrawList() = default;

    void Clear();
    void SetClearColor(Color32 color) { m_clearColor = color; }
    Color32 GetClearColor() const { return m_clearColor; }

    void Quad(const Rect& rect, Color32 color, TextureId texture = NoTexture, const Rect& uv = {0, 0, 1, 1});
    // Index-less when indices is empty: every three vertices are a triangle.
    void Geometry(std::vector<Vertex2D> vertices, std::vector<int> indices = {},
                  TextureId texture = NoTexture);
    // A rectangle whose colour runs from top to bottom.
    void VerticalGradient(const Rect& rect, Color32 top, Color32 bottom);
    void Text(std::string_view text, const Rect& box, int pixelSize, Color32 color,
              TextAlign align = TextAlign::Left, std::string_view font = {});
    void PushClip(const Rect& rect);
    void PopClip();
    // clear: the target starts see-through (a picture drawn anew each frame).
    void SetTarget(TextureId target, bool clear = false);
    // Copies commands [first, end) of another list (with their vertices and indices).
    void Append(const DrawList& from, size_t first, size_t end);

    const std::vector<Command>& GetCommands() const { return m_commands; }
    const std::vector<Vertex2D>& GetVertices() const { return m_vertices; }
    const std::vector<int>& GetIndices() const { return m_indices; }
    // Every text drawn, in order: what tests read off a screen.
    std::vector<std::string> GetTexts() const;
    // Whether the two lists draw the same frame, command for command.
    bool DrawsTheSameAs(const DrawList& other) const;

private:
    std::vector<Command> m_commands;
    std::vector<Vertex2D> m_vertices;
    std::vector<int> m_indices;
    // Storage of texts too long to sit inside their string, kept from the
    // frame before so a warm frame's texts allocate nothing.
    std::vector<std::string> m_spareTexts;
    Color32 m_clearColor{0, 0, 0, 255};
};

} // namespace engine

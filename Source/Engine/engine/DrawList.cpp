/*
 * Records draw calls in order as commands, with mesh data in two shared arrays that Geometry
 * commands point into by offset and count. Clear and copy assignment move long text buffers to a
 * spare list, from which Text and later assignments take them back. Append rewrites the offsets
 * when it copies between lists, and DrawsTheSameAs compares two lists field by field.
 */
#include "engine/DrawList.h"

#include <algorithm>

namespace engine
{

// The spare texts are left out: they are storage and no part of the picture.
DrawList::DrawList(const DrawList& other)
    : m_commands(other.m_commands), m_vertices(other.m_vertices), m_indices(other.m_indices),
      m_clearColor(other.m_clearColor)
{
}

DrawList& DrawList::operator=(const DrawList& other)
{
    if (this == &other)
        return *this;
    // Commands this list has beyond the other's give their long texts'
    // storage to the spare list, and new ones take it back.
    const size_t count = other.m_commands.size();
    // Walks from the end, so the earliest surplus text lies at the back of the spare list and is
    // taken first. A capacity no larger than an empty string's means there is no separate buffer
    // to keep.
    for (size_t i = m_commands.size(); i > count; --i)
        if (std::string& text = m_commands[i - 1].text; text.capacity() > std::string().capacity())
            m_spareTexts.push_back(std::move(text));
    if (m_commands.size() > count)
        m_commands.resize(count);
    for (size_t i = 0; i < count; ++i)
    {
        const Command& from = other.m_commands[i];
        if (i == m_commands.size())
            m_commands.emplace_back();
        Command& to = m_commands[i];
        // Only a text that would outgrow its present buffer takes a spare one. An old buffer of
        // its own is swapped into the spare list; otherwise the spare entry is moved out and
        // removed.
        if (from.text.size() > to.text.capacity() && !m_spareTexts.empty())
        {
            if (to.text.capacity() > std::string().capacity())
                std::swap(to.text, m_spareTexts.back());
            else
            {
                to.text = std::move(m_spareTexts.back());
                m_spareTexts.pop_back();
            }
        }
        to = from; // a text fits in the storage there, if any did
    }
    // The commands were copied with their offsets unchanged, which holds because both arrays are
    // replaced whole.
    m_vertices = other.m_vertices;
    m_indices = other.m_indices;
    m_clearColor = other.m_clearColor;
    return *this;
}

void DrawList::Clear()
{
    // Backwards, so the next frame's first long text gets this frame's first buffer.
    for (auto c = m_commands.rbegin(); c != m_commands.rend(); ++c)
        if (c->text.capacity() > std::string().capacity())
            m_spareTexts.push_back(std::move(c->text));
    // The vectors keep their capacity for the next frame, and the clear colour stays as it was
    // set.
    m_commands.clear();
    m_vertices.clear();
    m_indices.clear();
}

void DrawList::Quad(const Rect& rect, Color32 color, TextureId texture, const Rect& uv)
{
    Command c;
    c.kind = Kind::Quad;
    c.rect = rect;
    c.color = color;
    c.texture = texture;
    c.uv = uv;
    m_commands.push_back(std::move(c));
}

void DrawList::Geometry(std::vector<Vertex2D> vertices, std::vector<int> indices, TextureId texture)
{
    Command c;
    c.kind = Kind::Geometry;
    c.texture = texture;
    // The offsets must be taken before the arrays grow. Indices are stored as given, not shifted
    // by firstVertex: a second quad of 4 vertices gets firstVertex 4 while its indices still start
    // at 0.
    c.firstVertex = static_cast<uint32_t>(m_vertices.size());
    c.vertexCount = static_cast<uint32_t>(vertices.size());
    c.firstIndex = static_cast<uint32_t>(m_indices.size());
    c.indexCount = static_cast<uint32_t>(indices.size());
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    m_indices.insert(m_indices.end(), indices.begin(), indices.end());
    m_commands.push_back(std::move(c));
}

void DrawList::VerticalGradient(const Rect& rect, Color32 top, Color32 bottom)
{
    // The corners run clockwise from the top left, and the two triangles share the diagonal from
    // there to the bottom right.
    Geometry({{{rect.x, rect.y}, top, {0, 0}},
              {{rect.xMax(), rect.y}, top, {1, 0}},
              {{rect.xMax(), rect.yMax()}, bottom, {1, 1}},
              {{rect.x, rect.yMax()}, bottom, {0, 1}}},
             {0, 1, 2, 0, 2, 3});
}

void DrawList::Text(std::string_view text, const Rect& box, int pixelSize, Color32 color, TextAlign align,
                    std::string_view font)
{
    Command c;
    c.kind = Kind::Text;
    // A text short enough to sit inside the string leaves the spare buffers for longer ones.
    if (text.size() > c.text.capacity() && !m_spareTexts.empty())
    {
        c.text = std::move(m_spareTexts.back());
        m_spareTexts.pop_back();
    }
    c.text.assign(text);
    c.font.assign(font);
    c.rect = box;
    c.pixelSize = pixelSize;
    c.color = color;
    c.align = align;
    m_commands.push_back(std::move(c));
}

void DrawList::PushClip(const Rect& rect)
{
    Command c;
    c.kind = Kind::PushClip;
    c.rect = rect;
    m_commands.push_back(std::move(c));
}

void DrawList::PopClip()
{
    Command c;
    c.kind = Kind::PopClip;
    m_commands.push_back(std::move(c));
}

void DrawList::SetTarget(TextureId target, bool clear)
{
    Command c;
    c.kind = Kind::SetTarget;
    c.texture = target;
    c.clearTarget = clear;
    m_commands.push_back(std::move(c));
}

void DrawList::Append(const DrawList& from, size_t first, size_t end)
{
    // An end beyond the other list is cut to its size, and a first at or past the end copies
    // nothing.
    end = std::min(end, from.m_commands.size());
    for (size_t i = first; i < end; ++i)
    {
        Command c = from.m_commands[i];
        if (c.kind == Kind::Geometry)
        {
            // The source positions must be read before the offsets are overwritten. A mesh at
            // vertex 8 of the source, added to a list holding 20 vertices, gets firstVertex 20 and
            // keeps its count.
            const auto v = from.m_vertices.begin() + c.firstVertex;
            const auto x = from.m_indices.begin() + c.firstIndex;
            c.firstVertex = static_cast<uint32_t>(m_vertices.size());
            c.firstIndex = static_cast<uint32_t>(m_indices.size());
            m_vertices.insert(m_vertices.end(), v, v + c.vertexCount);
            m_indices.insert(m_indices.end(), x, x + c.indexCount);
        }
        m_commands.push_back(std::move(c));
    }
}

std::vector<std::string> DrawList::GetTexts() const
{
    std::vector<std::string> texts;
    for (const Command& c : m_commands)
        if (c.kind == Kind::Text)
            texts.push_back(c.text);
    return texts;
}

bool DrawList::DrawsTheSameAs(const DrawList& other) const
{
    const auto sameVertex = [](const Vertex2D& a, const Vertex2D& b)
    { return a.position == b.position && a.color == b.color && a.uv == b.uv; };
    const auto sameCommand = [](const Command& a, const Command& b)
    {
        return a.kind == b.kind && a.texture == b.texture && a.rect == b.rect && a.uv == b.uv &&
               a.color == b.color && a.firstVertex == b.firstVertex && a.vertexCount == b.vertexCount &&
               a.firstIndex == b.firstIndex && a.indexCount == b.indexCount && a.pixelSize == b.pixelSize &&
               a.clearTarget == b.clearTarget && a.align == b.align && a.text == b.text && a.font == b.font;
    };
    // The offsets are compared too, so the same meshes stored in a different order count as a
    // difference. The four-iterator form of equal also compares lengths, so a list that merely
    // begins like the other does not match.
    return m_clearColor == other.m_clearColor && m_indices == other.m_indices &&
           std::equal(m_vertices.begin(), m_vertices.end(), other.m_vertices.begin(), other.m_vertices.end(),
                      sameVertex) &&
           std::equal(m_commands.begin(), m_commands.end(), other.m_commands.begin(), other.m_commands.end(),
                      sameCommand);
}

} // namespace engine

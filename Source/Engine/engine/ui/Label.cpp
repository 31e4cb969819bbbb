/*
 * Turns UTF-8 text with colour codes into measured, coloured lines. Markup is parsed into runs,
 * the runs are split into units that must stay whole, and a greedy pass over the units fills lines
 * up to a width. Process runs that layout according to the overflow mode and caches the lines,
 * while Wrap uses the same layout to put line breaks into the original text. Byte offsets into the
 * text without its colour codes link the layout back to the source.
 */
#include "engine/ui/Label.h"

#include "engine/Hex.h"
#include "engine/ui/TextMetrics.h"

#include <algorithm>
#include <cstdint>

namespace engine::ui
{

namespace
{
// Reads s[0] to s[5] unchecked, so the caller must pass six characters. On a bad digit `out` is
// untouched, and alpha is never written.
bool ReadColor(std::string_view s, Color& out)
{
    int v[6];
    for (size_t i = 0; i < 6; ++i)
        if ((v[i] = HexDigit(s[i])) < 0)
            return false;
    out.r = static_cast<float>(v[0] * 16 + v[1]) / 255.0f;
    out.g = static_cast<float>(v[2] * 16 + v[3]) / 255.0f;
    out.b = static_cast<float>(v[4] * 16 + v[5]) / 255.0f;
    return true;
}

// One code point and the bytes it took; bad bytes read as one unit each.
uint32_t Decode(std::string_view s, size_t i, size_t& len)
{
    const auto b = static_cast<unsigned char>(s[i]);
    // Stays 1 on every failure path, so the caller steps past a bad byte and tries again at the
    // next one.
    len = 1;
    if (b < 0x80)
        return b;
    size_t n = b >= 0xF0 && b < 0xF8 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    if (n == 0 || i + n > s.size())
        return 0xFFFD;
    // The mask drops the length bits of the lead byte: E3 81 82 starts as 3, becomes 0xC1, then
    // 0x3042.
    uint32_t cp = b & (0x7F >> n);
    for (size_t k = 1; k < n; ++k)
    {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (c & 0x3F);
    }
    len = n;
    return cp;
}

// Scripts written without spaces between words break between any two characters.
bool BreaksAnywhere(uint32_t c)
{
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3130 && c <= 0x318F) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// Marks that belong to the character before them: a line never starts with one.
bool JoinsPrevious(uint32_t c)
{
    return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
           (c >= 0x0E47 && c <= 0x0E4E) || (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F) ||
           (c >= 0x0951 && c <= 0x0957) || (c >= 0x0962 && c <= 0x0963) || c == 0x200C || c == 0x200D ||
           (c >= 0xFE00 && c <= 0xFE0F);
}

// Closing marks, the long-vowel mark and small kana never start a line;
// opening brackets never end one.
bool NoBreakBefore(uint32_t c)
{
    static constexpr uint32_t Marks[] = {
        '!',    ')',    ',',    '.',    '?',    0x2026, 0x3001, 0x3002, 0x3009, 0x300B,
        0x300D, 0x300F, 0x3011, 0x3015, 0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063,
        0x3083, 0x3085, 0x3087, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3,
        0x30E5, 0x30E7, 0x30FC, 0xFF01, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F}; // sorted
    return std::binary_search(std::begin(Marks), std::end(Marks), c);
}

bool NoBreakAfter(uint32_t c)
{
    return c == 0x3008 || c == 0x300A || c == 0x300C || c == 0x300E || c == 0x3010 || c == 0x3014 ||
           c == 0xFF08 || c == '(';
}

// The Devanagari sign that ties two consonants together; the code point after it joins the same
// unit.
constexpr uint32_t Virama = 0x094D;

// The smallest piece a line can be cut into: a code point plus the marks joined to it.
struct Unit
{
    std::string bytes;
    size_t offset = 0; // where the bytes start in the runs' texts put together
    size_t run = 0;
    bool space = false;
    bool newline = false;
    bool breakBefore = false;
};

std::vector<Unit> Split(const std::vector<TextRun>& runs)
{
    std::vector<Unit> units;
    // Carried across runs, so a colour change in the middle of a word neither allows a break nor
    // detaches a mark.
    uint32_t prev = 0;
    size_t offset = 0;
    for (size_t r = 0; r < runs.size(); ++r)
    {
        const std::string& s = runs[r].text;
        for (size_t i = 0; i < s.size();)
        {
            size_t len = 0;
            const uint32_t cp = Decode(s, i, len);
            const bool joins = JoinsPrevious(cp) || prev == Virama;
            // A joined mark takes the colour of the unit it lands in, even when it comes from a
            // later run. A mark that opens the text has nothing to join and becomes a unit itself.
            if (joins && !units.empty())
                units.back().bytes.append(s, i, len);
            else
            {
                Unit u;
                u.bytes.assign(s, i, len);
                u.offset = offset + i;
                u.run = r;
                u.space = cp == ' ' || cp == '\t';
                u.newline = cp == '\n';
                // A line may start after a space, or beside a character of an unspaced script
                // unless the punctuation rules forbid it. The first unit never has a break before
                // it.
                u.breakBefore =
                    !units.empty() && (units.back().space || ((BreaksAnywhere(cp) || BreaksAnywhere(prev)) &&
                                                              !NoBreakBefore(cp) && !NoBreakAfter(prev)));
                units.push_back(std::move(u));
            }
            prev = cp;
            i += len;
        }
        offset += s.size();
    }
    return units;
}
} // namespace

std::vector<std::string> SplitCharacters(std::string_view text)
{
    std::vector<std::string> out;
    // The text goes in as one run without parsing markup, so brackets count as ordinary
    // characters.
    for (Unit& u : Split({TextRun{std::string(text), {}}}))
        out.push_back(std::move(u.bytes));
    return out;
}

size_t MarkupCodeLength(std::string_view text, size_t at)
{
    if (at >= text.size() || text[at] != '[')
        return 0;
    if (text.substr(at, 3) == "[-]")
        return 3;
    Color c;
    // The length test comes first because it guards both the closing bracket lookup and the six
    // digits read after it.
    return at + 8 <= text.size() && text[at + 7] == ']' && ReadColor(text.substr(at + 1, 6), c) ? 8 : 0;
}

std::vector<TextRun> ParseMarkup(std::string_view text, Color base, bool markup)
{
    std::vector<TextRun> runs;
    // The base colour stays at the bottom and is never popped, so back() is always valid and a
    // surplus "[-]" disappears without effect.
    std::vector<Color> stack{base};
    std::string cur;
    auto flush = [&]
    {
        if (!cur.empty())
            runs.push_back({std::move(cur), stack.back()});
        cur.clear();
    };
    for (size_t i = 0; i < text.size();)
    {
        if (const size_t code = markup ? MarkupCodeLength(text, i) : 0)
        {
            // Text gathered so far must be stored before the stack changes, or it would take the
            // new colour. "a[FF0000]b[-]c" gives a in base, b in red, c in base.
            flush();
            Color c = stack.back();
            if (code == 8)
            {
                ReadColor(text.substr(i + 1, 6), c);
                c.a = base.a;
                stack.push_back(c);
            }
            else if (stack.size() > 1)
                stack.pop_back();
            i += code;
            continue;
        }
        cur.push_back(text[i]);
        ++i;
    }
    flush();
    return runs;
}

void Label::SetText(std::string text)
{
    if (text != m_text)
        m_dirty = true;
    m_text = std::move(text);
}

void Label::SetFont(std::string font)
{
    m_font = std::move(font);
    m_dirty = true;
}

void Label::SetFontSize(int size)
{
    // At least 1, so the shrinking loop in Process runs at least once.
    m_fontSize = std::max(1, size);
    m_dirty = true;
}

void Label::SetSpacing(float x, float y)
{
    m_spacingX = x;
    m_spacingY = y;
    m_dirty = true;
}

void Label::SetOverflow(Overflow o)
{
    m_overflow = o;
    m_dirty = true;
}

void Label::SetMarkup(bool on)
{
    m_markup = on;
    m_dirty = true;
}

// Fills lines greedily and goes back to the last allowed break when a unit overflows. Without
// `wrap` only newlines end a line, and the maximum sizes are ignored.
Label::Layout Label::Build(TextMetrics& metrics, std::string_view text, int size, bool wrap, float maxWidth,
                           float maxHeight) const
{
    const std::vector<TextRun> runs = ParseMarkup(text, GetColor(), m_markup);
    const std::vector<Unit> units = Split(runs);
    size_t visibleSize = 0;
    for (const TextRun& r : runs)
        visibleSize += r.text.size();
    Layout out;
    const float lineHeight = static_cast<float>(size) + m_spacingY;
    auto measure = [&](size_t from, size_t to)
    {
        std::string s;
        for (size_t i = from; i < to; ++i)
            s += units[i].bytes;
        const float w = metrics.Measure(m_font, s, size).x;
        // Spacing goes between units, so four units add three gaps.
        return to > from ? w + m_spacingX * static_cast<float>(to - from - 1) : 0.0f;
    };
    auto emit = [&](size_t from, size_t to)
    {
        // Trailing spaces count neither towards the line's width nor its span, which keeps them
        // from making a line too wide.
        while (to > from && units[to - 1].space)
            --to;
        Line line;
        for (size_t i = from; i < to; ++i)
        {
            const TextRun& src = runs[units[i].run];
            if (line.runs.empty() || line.runs.back().color != src.color)
                line.runs.push_back({{}, src.color});
            line.runs.back().text += units[i].bytes;
        }
        line.width = measure(from, to);
        out.widest = std::max(out.widest, line.width);
        out.lines.push_back(std::move(line));
        // An empty line still gets an empty span at its own position, so spans and lines stay
        // matched by index.
        const size_t begin = from < units.size() ? units[from].offset : visibleSize;
        out.spans.emplace_back(begin, to > from ? units[to - 1].offset + units[to - 1].bytes.size() : begin);
    };
    size_t start = 0;
    size_t lastBreak = 0;
    for (size_t i = 0; i < units.size(); ++i)
    {
        if (units[i].newline)
        {
            emit(start, i);
            start = lastBreak = i + 1;
            continue;
        }
        if (units[i].breakBefore && i > start)
            lastBreak = i;
        // The first unit of a line is accepted whatever its width; otherwise a box narrower than
        // one character would never advance.
        if (!wrap || i == start || measure(start, i + 1) <= maxWidth)
            continue;
        if (units[i].space)
            continue; // trailing spaces hang past the edge
        // With room for four units, "ab cd" overflows at d and is cut before c, the last break.
        // Without a break inside the line the word is split at i.
        size_t cut = lastBreak > start ? lastBreak : i;
        if (cut == i && lastBreak <= start)
            out.fits = false; // a word wider than the box
        emit(start, cut);
        while (cut < units.size() && units[cut].space)
            ++cut;
        // Scanning resumes at the cut, so units already passed are measured again as part of the
        // new line.
        start = lastBreak = cut;
        i = cut - 1; // cut > start, so this never wraps below zero
    }
    // Empty text still yields one empty line, but a final newline adds no line after it.
    if (start < units.size() || out.lines.empty())
        emit(start, units.size());
    // The last line has no spacing below it: three lines at size 24 with spacing 4 take 3 * 28 - 4
    // = 80.
    if (wrap &&
        (out.widest > maxWidth || static_cast<float>(out.lines.size()) * lineHeight - m_spacingY > maxHeight))
        out.fits = false;
    return out;
}

// Lays out at the set font size, not the shrunk one, and leaves the label's cached lines alone.
bool Label::Wrap(TextMetrics& metrics, std::string_view text, std::string& out) const
{
    const Layout l = Build(metrics, text, m_fontSize, true, GetWidth(), GetHeight());
    out.clear();
    // The text again with the layout's breaks: the spaces a break ate go, the
    // colour codes stay beside the letters they stood by.
    size_t line = 0;
    // Counts source bytes outside colour codes, the same measure the spans use.
    size_t visible = 0;
    auto breakLines = [&]
    {
        // Runs before a code is copied, so a code in front of a line's first letter lands after
        // the break.
        for (; line + 1 < l.spans.size() && l.spans[line + 1].first <= visible; ++line)
            out += '\n';
    };
    for (size_t i = 0; i < text.size();)
    {
        breakLines();
        if (const size_t code = m_markup ? MarkupCodeLength(text, i) : 0)
        {
            out.append(text, i, code);
            i += code;
            continue;
        }
        // Bytes between spans are eaten spaces and old newlines. For "ab cd" with spans 0..2 and
        // 3..5, byte 2 is dropped and a newline is written before byte 3.
        if (visible >= l.spans[line].first && visible < l.spans[line].second)
            out += text[i];
        ++visible;
        ++i;
    }
    visible = text.size() + 1; // past every line left
    breakLines();
    return l.fits;
}

void Label::Process(TextMetrics& metrics)
{
    // Size and colour are compared here because the label's own setters, which mark it dirty, do
    // not cover them.
    if (!m_dirty && m_laidSize == Vector2{GetWidth(), GetHeight()} && m_laidColor == GetColor())
        return;
    Layout l;
    m_finalFontSize = m_fontSize;
    switch (m_overflow)
    {
    case Overflow::ShrinkContent:
        // Tries each size downwards and stops at the first that fits; if none does, the layout at
        // size 1 is kept.
        for (int size = m_fontSize; size >= 1; --size)
        {
            l = Build(metrics, m_text, size, true, GetWidth(), GetHeight());
            m_finalFontSize = size;
            if (l.fits)
                break;
        }
        break;
    case Overflow::ClampContent:
    {
        l = Build(metrics, m_text, m_fontSize, true, GetWidth(), GetHeight());
        const float lh = static_cast<float>(m_fontSize) + m_spacingY;
        // Solves n * lh - spacing <= height for whole lines: height 80, size 24 and spacing 4 give
        // 84 / 28 = 3.
        const auto keep = static_cast<size_t>(std::max(0.0f, (GetHeight() + m_spacingY) / lh));
        if (l.lines.size() > keep)
            l.lines.resize(keep);
        break;
    }
    case Overflow::ResizeFreely:
        l = Build(metrics, m_text, m_fontSize, false, 0, 0);
        SetWidth(l.widest);
        SetHeight(static_cast<float>(l.lines.size()) * (static_cast<float>(m_fontSize) + m_spacingY) -
                  m_spacingY);
        break;
    case Overflow::ResizeHeight:
        // The huge height keeps the box's present height out of the layout, since the height is
        // the result here.
        l = Build(metrics, m_text, m_fontSize, true, GetWidth(), 1e9f);
        SetHeight(static_cast<float>(l.lines.size()) * (static_cast<float>(m_fontSize) + m_spacingY) -
                  m_spacingY);
        break;
    }
    m_lines = std::move(l.lines);
    // Measured again because clamping may have dropped the widest line.
    float widest = 0;
    for (const Line& line : m_lines)
        widest = std::max(widest, line.width);
    const float lh = static_cast<float>(m_finalFontSize) + m_spacingY;
    m_printedSize = {widest, m_lines.empty() ? 0.0f : static_cast<float>(m_lines.size()) * lh - m_spacingY};
    // Read back after the resizing modes have set the box, so the label's own resize does not
    // cause another layout.
    m_laidSize = {GetWidth(), GetHeight()};
    m_laidColor = GetColor();
    m_dirty = false;
}

} // namespace engine::ui

#pragma once

#include "engine/DrawList.h"
#include "engine/ui/Widget.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::ui
{

class TextMetrics;

// One stretch of text in one colour.
struct TextRun
{
    std::string text;
    Color color;
};

// Splits "[RRGGBB]red[-] plain" into coloured runs. With markup off (text that
// came from other players) brackets are just text.
std::vector<TextRun> ParseMarkup(std::string_view text, Color base, bool markup);

// The length of the colour code ("[RRGGBB]" or "[-]") that starts at text[at];
// 0 when none does.
size_t MarkupCodeLength(std::string_view text, size_t at);

// The characters character spacing goes between: each a code point with the
// marks that join it (a Thai vowel, a Devanagari conjunct), never torn apart.
std::vector<std::string> SplitCharacters(std::string_view text);

// UTF-8 text in a box: markup, wrap, spacing, alignment and what to do when it
// does not fit.
class Label final : public Widget
{
public:
    enum class Overflow
    {
        ShrinkContent, // smaller font until it fits
        ClampContent,  // wrap, and drop lines below the box
        ResizeFreely,  // one line per break; the box takes the text's size
        ResizeHeight,  // wrap to the width; the box takes the text's height
    };
    struct Line
    {
        std::vector<TextRun> runs;
        float width = 0;
    };

    static constexpr const char* CommonFont = "Font_CommonUI";
    static constexpr const char* NumberFont = "Font_Number";

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    const std::string& GetFont() const { return m_font; }
    void SetFont(std::string font);
    int GetFontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    void SetSpacing(float x, float y);
    float GetSpacingX() const { return m_spacingX; }
    TextAlign GetAlignment() const { return m_alignment; }
    void SetAlignment(TextAlign a) { m_alignment = a; }
    Overflow GetOverflow() const { return m_overflow; }
    void SetOverflow(Overflow o);
    bool GetMarkup() const { return m_markup; }
    void SetMarkup(bool on);

    // Lays the text out with these metrics (again only after a change).
    void Process(TextMetrics& metrics);
    const std::vector<Line>& GetLines() const { return m_lines; }
    Vector2 GetPrintedSize() const { return m_printedSize; }
    // The size the text prints at after shrinking.
    int GetFinalFontSize() const { return m_finalFontSize; }
    float GetLineHeight() const { return static_cast<float>(m_finalFontSize) + m_spacingY; }

    // Wraps text to the width and height; `out` gets the lines joined by '\n',
    // colour codes kept where they stood. False when it does not all fit.
    bool Wrap(TextMetrics& metrics, std::string_view text, std::string& out) const;

private:
    struct Layout
    {
        std::vector<Line> lines;
        // Each line's bytes [first, second) in the text with the colour codes taken out.
        std::vector<std::pair<size_t, size_t>> spans;
        bool fits = true;
        float widest = 0;
    };
    Layout Build(TextMetrics& metrics, std::string_view text, int size, bool wrap, float maxWidth,
                 float maxHeight) const;

    std::string m_text;
    std::string m_font = CommonFont;
    int m_fontSize = 24;
    float m_spacingX = 0;
    float m_spacingY = 0;
    TextAlign m_alignment = TextAlign::Left;
    Overflow m_overflow = Overflow::ShrinkContent;
    bool m_markup = true;

    bool m_dirty = true;
    Vector2 m_laidSize;
    // The runs carry the label's colour: a fade or a new colour lays them out again.
    Color m_laidColor;
    std::vector<Line> m_lines;
    Vector2 m_printedSize;
    int m_finalFontSize = 24;
};

} // namespace engine::ui

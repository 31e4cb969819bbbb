#include "UiTestSupport.h"

#include "engine/ui/Label.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

TEST(UiMarkup, SplitsColouredRuns)
{
    const Color base{1, 1, 1, 0.5f};
    struct Case
    {
        const char* text;
        bool markup;
        std::vector<std::string> texts;
        std::vector<Color> colors;
    };
    const Color red{1, 0, 0, 0.5f}, blue{0, 0, 1, 0.5f};
    const Case cases[] = {
        {"plain", true, {"plain"}, {base}},
        {"a[FF0000]b[-]c", true, {"a", "b", "c"}, {base, red, base}},
        {"[ff0000]r[0000FF]b[-]r[-]w", true, {"r", "b", "r", "w"}, {red, blue, red, base}},
        {"[-][-]x", true, {"x"}, {base}},                    // pops never empty the stack
        {"[GG0000]x", true, {"[GG0000]x"}, {base}},          // not a colour: text
        {"[FF0000", true, {"[FF0000"}, {base}},              // cut short
        {"a[FF0000]b[-]", false, {"a[FF0000]b[-]"}, {base}}, // another player's text
    };
    for (const Case& c : cases)
    {
        const std::vector<TextRun> runs = ParseMarkup(c.text, base, c.markup);
        ASSERT_EQ(runs.size(), c.texts.size()) << c.text;
        for (size_t i = 0; i < runs.size(); ++i)
        {
            EXPECT_EQ(runs[i].text, c.texts[i]) << c.text;
            EXPECT_EQ(runs[i].color, c.colors[i]) << c.text;
        }
    }
}

TEST_F(UiTest, WrapBreaksWhereTheScriptAllows)
{
    FakeMetrics metrics;
    Label* label = Make<Label>("L", {}, 100, 1000);
    label->SetFontSize(20); // 10 units a character: 10 characters a line
    struct Case
    {
        std::string text;
        std::string wrapped;
        bool fits;
    };
    const Case cases[] = {
        {"hello world again", "hello\nworld\nagain", true},
        {"short", "short", true},
        {"one\ntwo", "one\ntwo", true},
        {"abcdefghijklmno", "abcdefghij\nklmno", false}, // a word wider than the box
        // Markup takes no room and stays where it stood.
        {"[FF0000]hello[-] world", "[FF0000]hello[-]\nworld", true},
        {"ab [00FF00]cdefgh ij[-] kl\n\n[0000FF]x", "ab [00FF00]cdefgh\nij[-] kl\n\n[0000FF]x", true},
        // Korean: any two syllables may part.
        {"가나다라마바사아자차카", "가나다라마바사아자차\n카", true},
        // Thai: the marks above stay with their letter and take no room.
        {"ก่ข้ค์ง้จ่ฉ้ช่ซ้ฌ่ญ้ฎ่", "ก่ข้ค์ง้จ่ฉ้ช่ซ้ฌ่ญ้\nฎ่", false},
        // Hindi: a conjunct (letter, virama, letter) never parts.
        {"aaaaaaaaaक्ष", "aaaaaaaaa\nक्ष", false},
    };
    for (const Case& c : cases)
    {
        std::string out;
        EXPECT_EQ(label->Wrap(metrics, c.text, out), c.fits) << c.text;
        EXPECT_EQ(out, c.wrapped) << c.text;
    }
    label->SetMarkup(false); // another player's brackets are text and take room
    std::string out;
    EXPECT_FALSE(label->Wrap(metrics, "[FF0000]hi[-]", out));
    EXPECT_EQ(out, "[FF0000]hi\n[-]");
}

TEST_F(UiTest, ShrinkToFitLowersTheFontUntilItFits)
{
    FakeMetrics metrics;
    Label* label = Make<Label>("L", {}, 100, 20);
    label->SetFontSize(20);
    label->SetText("hello world"); // 110 units at 20: two lines do not fit 20 high
    label->Process(metrics);
    EXPECT_EQ(label->GetFinalFontSize(), 18); // 9 units a character: 99 wide
    ASSERT_EQ(label->GetLines().size(), 1u);
    EXPECT_FLOAT_EQ(label->GetPrintedSize().x, 99);
    EXPECT_FLOAT_EQ(label->GetPrintedSize().y, 18);

    label->SetOverflow(Label::Overflow::ResizeFreely);
    label->Process(metrics);
    EXPECT_FLOAT_EQ(label->GetWidth(), 110);
    EXPECT_FLOAT_EQ(label->GetHeight(), 20);

    label->SetOverflow(Label::Overflow::ResizeHeight);
    label->SetWidth(60);
    label->SetSpacing(0, 4);
    label->Process(metrics);
    EXPECT_EQ(label->GetLines().size(), 2u);
    EXPECT_FLOAT_EQ(label->GetHeight(), 44); // 20 + 4 + 20

    label->SetOverflow(Label::Overflow::ClampContent);
    label->SetHeight(20);
    label->Process(metrics);
    ASSERT_EQ(label->GetLines().size(), 1u);
    EXPECT_EQ(label->GetLines()[0].runs[0].text, "hello");
}

TEST_F(UiTest, LabelKeepsRunColoursPerLine)
{
    FakeMetrics metrics;
    Label* label = Make<Label>("L", {}, 100, 100);
    label->SetFontSize(20);
    label->SetText("ab[00FF00]cd ef[-]gh");
    label->SetWidth(50); // "abcd" then "efgh"
    label->Process(metrics);
    ASSERT_EQ(label->GetLines().size(), 2u);
    ASSERT_EQ(label->GetLines()[0].runs.size(), 2u);
    EXPECT_EQ(label->GetLines()[0].runs[1].text, "cd");
    EXPECT_EQ(label->GetLines()[0].runs[1].color, (Color{0, 1, 0, 1}));
    ASSERT_EQ(label->GetLines()[1].runs.size(), 2u);
    EXPECT_EQ(label->GetLines()[1].runs[0].text, "ef");
    EXPECT_EQ(label->GetLines()[1].runs[0].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(label->GetLines()[1].runs[1].color, Color::White());
}

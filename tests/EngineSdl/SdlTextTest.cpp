// Text through SDL_ttf off-screen: named fonts with fallbacks, shaping, and
// the cache of shaped runs.
#include "SdlTestSupport.h"

#include <gtest/gtest.h>

namespace
{
const std::filesystem::path Fonts = "/usr/share/fonts";
const std::filesystem::path Cjk = Fonts / "opentype/noto/NotoSansCJK-Bold.ttc"; // face 1: Korean
const std::filesystem::path Thai = Fonts / "truetype/noto/NotoSansThai-Bold.ttf";
const std::filesystem::path Deva = Fonts / "truetype/noto/NotoSansDevanagari-Bold.ttf";

class SdlTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform = MakeOffscreenPlatform();
        ASSERT_TRUE(platform);
        ASSERT_TRUE(platform->SetFont(Cjk, 1));
    }
    float Width(std::string_view text, std::string_view font = {})
    {
        return platform->MeasureFontText(font, text, 32).x;
    }
    // How many pixels of the frame are not the clear colour.
    int Ink(const engine::DrawList& list)
    {
        platform->Render(list);
        auto frame = platform->Capture();
        EXPECT_TRUE(frame.ok());
        int n = 0;
        for (int y = 0; y < frame->GetHeight(); ++y)
            for (int x = 0; x < frame->GetWidth(); ++x)
                n += frame->GetPixel(x, y).r > 128;
        return n;
    }
    std::unique_ptr<engine::SdlPlatform> platform;
};
} // namespace

TEST_F(SdlTextTest, ThaiAndHindiAreShapedByTheirScript)
{
    ASSERT_TRUE(platform->SetNamedFont("Thai", Thai, 0));
    ASSERT_TRUE(platform->SetNamedFont("Deva", Deva, 0));
    // Thai tone and vowel marks sit over their letter and add no width.
    EXPECT_FLOAT_EQ(Width("ที่", "Thai"), Width("ท", "Thai"));
    // Devanagari: ka, virama, ssa join into one conjunct narrower than the two
    // letters; the i-sign before its letter is drawn, not left as a box.
    EXPECT_LT(Width("क्ष", "Deva"), Width("क", "Deva") + Width("ष", "Deva"));
    EXPECT_GT(Width("कि", "Deva"), Width("क", "Deva"));
}

TEST_F(SdlTextTest, LettersTheFontLacksComeFromAFallbackOfTheirScript)
{
    // The Korean font has no Thai: without a fallback every letter is the same missing-letter box.
    const float boxes = Width("กขค");
    ASSERT_TRUE(platform->AddFallbackFont(Thai, 0));
    ASSERT_TRUE(platform->AddFallbackFont(Deva, 0));
    EXPECT_NE(Width("กขค"), boxes);
    EXPECT_FLOAT_EQ(Width("กขค"), platform->MeasureFontText({}, "ก", 32).x + Width("ขค"));
    // A line mixing three scripts measures as its runs.
    EXPECT_FLOAT_EQ(Width("한국 ไทย"), Width("한국 ") + Width("ไทย"));
    EXPECT_FALSE(platform->AddFallbackFont(Fonts / "none.ttf", 0));
    // A name never set prints in the default font.
    EXPECT_FLOAT_EQ(Width("abc", "Font_Unknown"), Width("abc"));
}

TEST_F(SdlTextTest, ATextSeenAgainDrawsFromTheCache)
{
    engine::DrawList list;
    list.Text("안녕하세요", {0, 0, 400, 60}, 40, {255, 255, 255, 255});
    list.Text("안녕하세요", {0, 100, 400, 60}, 40, {255, 0, 0, 128}); // another colour: the same run
    list.Text("12345", {0, 200, 400, 60}, 40, {255, 255, 255, 255});
    const int ink = Ink(list);
    EXPECT_GT(ink, 500) << "the texts were drawn";
    const auto first = platform->GetTextStats();
    EXPECT_EQ(first.texturesMade, 2u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Ink(list), ink) << "every frame draws the same pixels";
    EXPECT_EQ(platform->GetTextStats().texturesMade, 2u) << "no new texture for a text seen before";

    // A run no frame draws for a while is let go.
    engine::DrawList other;
    other.Text("x", {0, 0, 40, 40}, 40, {255, 255, 255, 255});
    for (uint64_t i = 0; i <= 300; ++i)
        platform->Render(other);
    EXPECT_EQ(platform->GetTextStats().cached, 1u);
    // A new font empties the cache: its runs were shaped with the old one.
    ASSERT_TRUE(platform->SetFont(Cjk, 2));
    EXPECT_EQ(platform->GetTextStats().cached, 0u);
}

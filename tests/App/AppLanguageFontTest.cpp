/*
 * Checks which font files the game hands the back end for a language, and that these fonts hold
 * the letters the language needs. The fixture's tests put a recording platform into the app
 * context, so applying a language leaves a list of calls that can be compared as text. The glyph
 * test needs no platform: it opens the font files with SDL_ttf and asks for each letter. Both ways
 * need the real files in the context's font folder. The fixture changes the shared context and
 * language and puts both back afterwards.
 */
#include "ZKAppContext.h"
#include "ZKAppEnvironment.h"
#include "ZKLanguageFontTable.h"

#include "engine/Platform.h"
#include "engine/Preferences.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace
{
// Writes down which fonts the game hands the back end; a file that is not there cannot be read.
class FontJournal final : public engine::Platform
{
public:
    std::vector<std::string> calls;

    void PollEvents(std::vector<engine::InputEvent>&) override {}
    engine::Result<engine::TextureId> LoadImage(const std::filesystem::path&) override
    {
        return engine::NoTexture;
    }
    engine::TextureId CreateTexture(const engine::Texture2D&) override { return engine::NoTexture; }
    engine::TextureId CreateRenderTarget(int, int) override { return engine::NoTexture; }
    void ReleaseTexture(engine::TextureId) override {}
    bool SetFont(const std::filesystem::path& file, int face) override { return Note("default", file, face); }
    bool SetNamedFont(std::string_view name, const std::filesystem::path& file, int face) override
    {
        return Note(std::string(name), file, face);
    }
    bool AddFallbackFont(const std::filesystem::path& file, int face) override
    {
        return Note("fallback", file, face);
    }
    engine::Vector2 MeasureText(std::string_view, int) override { return {}; }
    void Render(const engine::DrawList&) override {}
    engine::Result<engine::Texture2D> Capture() override { return engine::Texture2D(1, 1); }
    engine::PixelSize GetLogicalSize() const override { return {720, 1280}; }
    engine::PixelSize GetWindowSize() const override { return {720, 1280}; }

private:
    bool Note(const std::string& what, const std::filesystem::path& file, int face)
    {
        // A missing file is refused before anything is written down, so `calls` lists only the
        // fonts that were accepted. The file is not opened, only looked for.
        if (!std::filesystem::exists(file))
            return false;
        // The folder is dropped, so the expected text does not depend on where the fonts lie. Face
        // 1 of a collection set as fallback reads "fallback NotoSansCJK-Bold.ttc:1".
        calls.push_back(what + " " + file.filename().string() + ":" + std::to_string(face));
        return true;
    }
};

class AppLanguageFontTest : public ::testing::Test
{
protected:
    // Context and language are copied before the body swaps the platform, so the copies hold the
    // state from before the test.
    AppLanguageFontTest() : saved(ZKAppContext::Get()), language(ZKAppEnvironment::GetLanguage())
    {
        ZKAppContext::Get().Platform = &fonts;
    }
    ~AppLanguageFontTest() override
    {
        // Restoring the whole context also undoes a changed FontFolder. It has to happen here,
        // while `fonts` still exists, or the context would keep a pointer to a destroyed platform.
        ZKAppContext::Get() = saved;
        ZKAppEnvironment::SetLanguage(language, prefs);
    }
    ZKAppContext saved;
    ZKLanguage language;
    FontJournal fonts;
    engine::Preferences prefs;
};
} // namespace

TEST_F(AppLanguageFontTest, LabelsFontsAndTheFallbacksForOtherScripts)
{
    ZKAppEnvironment::SetLanguage(ZKLanguage::TH, prefs);
    ASSERT_TRUE(ZKLanguageFontTable::ApplyCurrentLanguageFont());
    // The full list is compared, so an extra, missing or reordered call fails. The Thai font
    // appears again among the fallbacks although it is already the default.
    EXPECT_EQ(fonts.calls, (std::vector<std::string>{
                               "default NotoSerifThai-Bold.ttf:0",
                               "Font_CommonUI NotoSerifThai-Bold.ttf:0",
                               "Font_Number NotoSerifThai-Bold.ttf:0",
                               "fallback NotoSansCJK-Bold.ttc:1",
                               "fallback NotoSerifThai-Bold.ttf:0",
                               "fallback NotoSansDevanagari-Bold.ttf:0",
                               "fallback NotoSans-Bold.ttf:0",
                           }));

    // A font folder without the fonts: refused, and no label font is set from it.
    fonts.calls.clear();
    ZKAppContext::Get().FontFolder = "/nonexistent";
    EXPECT_FALSE(ZKLanguageFontTable::ApplyCurrentLanguageFont());
    // Not even the first font may have been accepted, so a failed change leaves no half-set
    // mixture of fonts.
    EXPECT_TRUE(fonts.calls.empty());
}

// The number font follows the language like the common font.
TEST_F(AppLanguageFontTest, TheNumberFontIsTheLanguagesFont)
{
    struct Case
    {
        ZKLanguage language;
        const char* font;
    };
    // Korean and Japanese use the same collection file and differ only in the face, 1 against 0,
    // so the face has to be part of the comparison.
    for (const Case c : {Case{ZKLanguage::KOR, "NotoSansCJK-Bold.ttc:1"}, Case{ZKLanguage::ENG, "NotoSansCJK-Bold.ttc:1"},
                         Case{ZKLanguage::JPN, "NotoSansCJK-Bold.ttc:0"},
                         Case{ZKLanguage::TH, "NotoSerifThai-Bold.ttf:0"},
                         Case{ZKLanguage::HI, "NotoSansDevanagari-Bold.ttf:0"},
                         Case{ZKLanguage::RU, "NotoSans-Bold.ttf:0"}})
    {
        // Cleared for each language, so that the fixed places 1 and 2 below belong to this
        // language's calls. Place 0 is the default font.
        fonts.calls.clear();
        ZKAppEnvironment::SetLanguage(c.language, prefs);
        ASSERT_TRUE(ZKLanguageFontTable::ApplyCurrentLanguageFont());
        ASSERT_GE(fonts.calls.size(), 3u);
        EXPECT_EQ(fonts.calls[1], std::string("Font_CommonUI ") + c.font) << static_cast<int>(c.language);
        EXPECT_EQ(fonts.calls[2], std::string("Font_Number ") + c.font) << static_cast<int>(c.language);
    }
}

namespace
{
// The code points of UTF-8 text.
std::vector<char32_t> CodePoints(std::string_view text)
{
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();)
    {
        // Read as unsigned, because a plain char may be negative from 0x80 up and would then pass
        // for a one-byte character.
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow. The text is taken to be valid UTF-8: a stray
        // continuation byte would be read as the lead of a two-byte character.
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        // The mask shrinks as the sequence grows: 0x1F, 0x0F and 0x07 for one, two and three
        // further bytes. For "ñ", bytes C3 B1, the lead gives 3, and 3 shifted by six bits joined
        // with 0x31 gives U+00F1.
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + static_cast<size_t>(k) < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(cp);
        // Steps over the whole character. For text cut off in mid-character this may pass the end,
        // which simply ends the loop.
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}
} // namespace

// Each language's own font draws its name in the language list and the
// letters of its words: no empty boxes in the labels after a change.
TEST(AppLanguageFontGlyphs, EachLanguagesFontHasItsScriptsLetters)
{
    struct Case
    {
        ZKLanguage language;
        const char* words;
    };
    const Case cases[] = {
        {ZKLanguage::KOR, "설정 배경음"},
        {ZKLanguage::ENG, "Settings"},
        {ZKLanguage::JPN, "設定 ひらがな カタカナ"},
        {ZKLanguage::ZH_HANS, "设置 语言"},
        {ZKLanguage::ZH_HANT, "設定 語言"},
        {ZKLanguage::DE, "Einstellungen äöüß"},
        {ZKLanguage::IT, "Impostazioni è"},
        {ZKLanguage::ES, "Configuración ñ ¿"},
        {ZKLanguage::FR, "Paramètres œ ç"},
        {ZKLanguage::ID, "Pengaturan"},
        {ZKLanguage::PT_BR, "Configurações ã"},
        {ZKLanguage::VI, "Cài đặt ngôn ngữ ệ"},
        {ZKLanguage::TR, "Ayarlar ğ ı İ ş"},
        {ZKLanguage::TH, "การตั้งค่า"},
        {ZKLanguage::RU, "Настройки ё"},
        {ZKLanguage::HI, "सेटिंग्स भाषा"},
        {ZKLanguage::PHI, "Mga setting ñ"},
    };
    ASSERT_EQ(TTF_Init(), 0);
    for (const Case& c : cases)
    {
        // Only the language's own font is asked, with no fallback, so a letter that another font
        // would supply still counts as missing.
        const ZKLanguageFontTable::Font font = ZKLanguageFontTable::GetSystemFont(c.language);
        const std::filesystem::path file = ZKAppContext::Get().FontFolder / font.file;
        // The face picks one font out of a collection file. The size of 24 has no bearing on which
        // glyphs the font holds.
        TTF_Font* opened = TTF_OpenFontIndex(file.string().c_str(), 24, font.face);
        ASSERT_NE(opened, nullptr) << file;
        const std::string text = std::string(ZKAppEnvironment::GetLanguageName(c.language)) + " " + c.words;
        for (const char32_t cp : CodePoints(text))
            if (cp != U' ')
            {
                // EXPECT lets the loop go on, so one run names every missing letter. This tests
                // only that a glyph exists for each code point, not how Thai or Hindi marks are
                // joined when drawn.
                EXPECT_TRUE(TTF_GlyphIsProvided32(opened, static_cast<Uint32>(cp)))
                    << ZKLanguageName(c.language) << ": U+" << std::hex << static_cast<uint32_t>(cp) << " in "
                    << file;
            }
        // Closed within the loop, since fonts must be closed before TTF_Quit.
        TTF_CloseFont(opened);
    }
    TTF_Quit();
}

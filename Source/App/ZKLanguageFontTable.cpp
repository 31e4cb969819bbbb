#include "ZKLanguageFontTable.h"

#include "ZKAppContext.h"
#include "ZKAppEnvironment.h"

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/ui/Label.h"

std::string_view ZKLanguageFontTable::GetFontPath(ZKLanguage language)
{
    switch (language)
    {
    case ZKLanguage::KOR:
    case ZKLanguage::ENG:
    case ZKLanguage::IT:
    case ZKLanguage::ID:
        return "Font/ONE Mobile POP";
    case ZKLanguage::JPN:
        return "Font/Corporate-Logo-Bold-ver2";
    case ZKLanguage::ZH_HANS:
    case ZKLanguage::ZH_HANT:
        return "Font/ONE Mobile POP_cn";
    case ZKLanguage::TH:
        return "Font/NotoSerifThai-Bold";
    default:
        return "Font/NotoSans-Bold";
    }
}

ZKLanguageFontTable::Font ZKLanguageFontTable::GetSystemFont(ZKLanguage language)
{
    // The collection's faces: 0 Japanese, 1 Korean, 2 simplified, 3 traditional.
    const std::filesystem::path cjk = "opentype/noto/NotoSansCJK-Bold.ttc";
    switch (language)
    {
    case ZKLanguage::KOR:
    case ZKLanguage::ENG:
    case ZKLanguage::IT:
    case ZKLanguage::ID:
        return {cjk, 1};
    case ZKLanguage::JPN:
        return {cjk, 0};
    case ZKLanguage::ZH_HANS:
        return {cjk, 2};
    case ZKLanguage::ZH_HANT:
        return {cjk, 3};
    case ZKLanguage::TH:
        return {"truetype/noto/NotoSerifThai-Bold.ttf", 0};
    // A Latin font has no Devanagari: Hindi would show as empty boxes.
    case ZKLanguage::HI:
        return {"truetype/noto/NotoSansDevanagari-Bold.ttf", 0};
    default:
        return {"truetype/noto/NotoSans-Bold.ttf", 0};
    }
}

bool ZKLanguageFontTable::ApplyCurrentLanguageFont()
{
    engine::Platform* platform = ZKAppContext::Get().Platform;
    if (!platform)
        return false;
    const std::filesystem::path& folder = ZKAppContext::Get().FontFolder;
    const Font font = GetSystemFont(ZKAppEnvironment::GetLanguage());
    const std::filesystem::path file = folder / font.file;
    if (!platform->SetFont(file, font.face))
    {
        engine::Log::Warning("ZKLanguageFontTable: cannot read the font " + file.string());
        return false;
    }
    // Labels name their font; numbers share it, so digits match the words beside them.
    platform->SetNamedFont(engine::ui::Label::CommonFont, file, font.face);
    platform->SetNamedFont(engine::ui::Label::NumberFont, file, font.face);
    // Text of other scripts on the same screen (another player's name, the
    // language list) falls back to the fonts of those scripts.
    for (const ZKLanguage other : {ZKLanguage::KOR, ZKLanguage::TH, ZKLanguage::HI, ZKLanguage::RU})
    {
        const Font f = GetSystemFont(other);
        platform->AddFallbackFont(folder / f.file, f.face);
    }
    return true;
}

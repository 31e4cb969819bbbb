/*
 * Keeps the run's facts in static members and works out the ones that need it: language and region
 * from a locale string, texts with a fallback, the screen size. GetSystemLocale yields a locale
 * that InitLanguage and InitRegion can take, and both cut it down through LocaleId. A stored
 * language choice goes before the locale. SetResolution reaches the platform through ZKAppContext,
 * so the context must be filled before it is called.
 */
#include "ZKAppEnvironment.h"

#include "ZKAppContext.h"
#include "ZKTextLookup.h"
#include "ZKTextTableStore.h"

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Preferences.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace
{
std::string Lower(std::string_view s)
{
    std::string out(s);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "ko_KR.UTF-8@euro" -> "ko_kr"
std::string LocaleId(std::string_view locale)
{
    const size_t cut = locale.find_first_of(".@");
    // "pt-BR" and "pt_BR" name the same locale.
    std::string id = Lower(locale.substr(0, cut));
    std::replace(id.begin(), id.end(), '-', '_');
    return id;
}
} // namespace

// Repeats the starting values from the header, so a new static member has to be added here too.
// Max_Count stands for a language not chosen yet, and clearing s_regionInit lets InitRegion work
// again.
void ZKAppEnvironment::Reset()
{
    s_started = false;
    s_resolutionWidth = s_resolutionHeight = 0;
    s_resolutionChanges = 0;
    s_tagLoadType = ZKTagLoadType::Debug;
    s_language = ZKLanguage::Max_Count;
    s_appVersion.clear();
    s_installer.clear();
    s_bootDone = false;
    s_paused = false;
    s_buildVersion.clear();
    s_packetVersion.clear();
    s_aosBuild = 0;
    s_iosBuild = 0;
    s_minimumLoadingMs = 500.0f;
    s_toolMode = false;
    s_regionInit = false;
    s_region.clear();
    s_graphicsMemoryMB = DesktopGraphicsMemoryMB;
}

void ZKAppEnvironment::SetInstallerName(std::string_view name)
{
    s_installer = name.empty() ? "none" : std::string(name);
}

void ZKAppEnvironment::SetVersionData(std::string build, std::string packet, int32_t aos, int32_t ios)
{
    s_buildVersion = std::move(build);
    s_packetVersion = std::move(packet);
    s_aosBuild = aos;
    s_iosBuild = ios;
}

ZKLanguage ZKAppEnvironment::DetectLanguage(std::string_view locale)
{
    const std::string id = LocaleId(locale);
    // Without an underscore find gives npos and the whole id is the code.
    const std::string code = id.substr(0, id.find('_'));
    if (code == "ko")
        return ZKLanguage::KOR;
    if (code == "en")
        return ZKLanguage::ENG;
    if (code == "ja")
        return ZKLanguage::JPN;
    // Chinese is the one language where the rest of the id matters: "zh_TW" and "zh_Hant_HK" give
    // ZH_HANT, while "zh_CN" and a bare "zh" give ZH_HANS.
    if (code == "zh")
        return id.find("zh_hant") != std::string::npos || id.find("zh_tw") != std::string::npos
                   ? ZKLanguage::ZH_HANT
                   : ZKLanguage::ZH_HANS;
    // Only the language part is compared, so "pt_PT" gives PT_BR just as "pt_BR" does.
    static constexpr std::pair<std::string_view, ZKLanguage> kCodes[] = {
        {"de", ZKLanguage::DE}, {"it", ZKLanguage::IT},    {"es", ZKLanguage::ES}, {"fr", ZKLanguage::FR},
        {"id", ZKLanguage::ID}, {"pt", ZKLanguage::PT_BR}, {"vi", ZKLanguage::VI}, {"tr", ZKLanguage::TR},
        {"th", ZKLanguage::TH}, {"ru", ZKLanguage::RU},    {"hi", ZKLanguage::HI},
    };
    for (const auto& [c, language] : kCodes)
        if (code == c)
            return language;
    // Max_Count tells the caller that no language matched; it must not be used as one.
    return ZKLanguage::Max_Count;
}

void ZKAppEnvironment::InitLanguage(engine::Preferences& prefs, std::string_view locale)
{
    if (prefs.HasKey(TranslateKey))
    {
        const int stored = prefs.GetInt(TranslateKey, -1);
        if (ZKLanguageIsValid(stored))
        {
            s_language = static_cast<ZKLanguage>(stored);
            return;
        }
        // Every language table is indexed by this value; a damaged or foreign
        // preference must not reach them.
        engine::Log::Warning("ZKAppEnvironment: stored language " + std::to_string(stored) +
                             " is not a language; detecting it again");
    }
    const ZKLanguage detected = DetectLanguage(locale);
    // A detected language is saved and from then on wins over the locale. The English fallback is
    // not saved, so the next start detects again.
    if (detected != ZKLanguage::Max_Count)
        SetLanguage(detected, prefs);
    else
        s_language = ZKLanguage::ENG;
}

void ZKAppEnvironment::SetLanguage(ZKLanguage language, engine::Preferences& prefs)
{
    // The language is set before saving, so it holds for this run even when the preferences can't
    // be written.
    s_language = language;
    prefs.SetInt(TranslateKey, static_cast<int>(language));
    if (const engine::Status saved = prefs.Save(); !saved.ok())
        engine::Log::Error("ZKAppEnvironment: the language choice was not saved: " +
                           saved.error().ToString());
}

std::string_view ZKAppEnvironment::GetLanguageName(ZKLanguage language)
{
    switch (language)
    {
    case ZKLanguage::ENG:
        return "English";
    case ZKLanguage::JPN:
        return "日本語";
    case ZKLanguage::ZH_HANS:
        return "簡體字";
    case ZKLanguage::ZH_HANT:
        return "繁體字";
    case ZKLanguage::DE:
        return "Deutsch";
    case ZKLanguage::IT:
        return "italiano";
    case ZKLanguage::ES:
        return "españa";
    case ZKLanguage::FR:
        return "français";
    case ZKLanguage::ID:
        return "Bahasa Indonesia";
    case ZKLanguage::PT_BR:
        return "português";
    case ZKLanguage::VI:
        return "tiếng Việt";
    case ZKLanguage::TR:
        return "Türkçe";
    case ZKLanguage::TH:
        return "ภาษาไทย";
    case ZKLanguage::RU:
        return "русский язык";
    case ZKLanguage::HI:
        return "हिन्दी";
    case ZKLanguage::PHI:
        return "Filipino";
    // Korean has no case of its own: KOR lands here, and so does Max_Count while no language is
    // set.
    default:
        return "한국어";
    }
}

std::string ZKAppEnvironment::GetSystemLocale()
{
    // The first usable variable wins, in this order. "C" and "POSIX" name no language and are
    // passed over: LC_ALL=C with LANG=ko_KR.UTF-8 gives "ko_KR.UTF-8".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name);
            v && *v && std::string_view(v) != "C" && std::string_view(v) != "POSIX")
            return v;
    return {};
}

void ZKAppEnvironment::InitRegion(std::string_view locale)
{
    if (s_regionInit)
        return;
    // Set before the locale is looked at, so even one without a country uses up the single run.
    s_regionInit = true;
    const std::string id = LocaleId(locale);
    const size_t sep = id.find('_');
    // Takes all that follows the first underscore: "ko_KR.UTF-8" becomes "ko_kr" and then "kr",
    // while "ko" alone leaves the region empty.
    s_region = sep == std::string::npos ? std::string() : id.substr(sep + 1);
}

std::string ZKAppEnvironment::GetTextOr(uint32_t id, std::string_view fallback)
{
    const ZKTextTableStore* store = ZKTextLookup::GetStore();
    // A missing store is treated like a missing text: both end in EmptyText and so in the
    // fallback.
    const std::string& text = store ? store->GetText(id) : ZKTextTableStore::EmptyText();
    return text.empty() || text == ZKTextTableStore::EmptyText() ? std::string(fallback) : text;
}

bool ZKAppEnvironment::SetResolution(int width, int height, bool fullscreen)
{
    engine::Platform* platform = ZKAppContext::Get().Platform;
    // Having no platform counts as a refusal, and a refusal leaves the kept size and the count
    // untouched.
    if (!platform || !platform->SetResolution({width, height}, fullscreen))
    {
        engine::Log::Warning("Resolution " + std::to_string(width) + " x " + std::to_string(height) +
                             " was not taken");
        return false;
    }
    s_resolutionWidth = width;
    s_resolutionHeight = height;
    // Counts each accepted request, even one for the size already set.
    ++s_resolutionChanges;
    return true;
}

#pragma once

#include "ZKLanguage.h"
#include "ZKTagLoadType.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine
{
class Preferences;
}

// The facts of this run: language, region, version data, whether start-up
// has finished and whether the app is paused. Filled by the entry and the
// boot; read by everything.
class ZKAppEnvironment final
{
public:
    static constexpr const char* TranslateKey = "MWM_TranslateKey";

    static void Reset(); // a fresh process, for tests

    static bool IsStarted() { return s_started; }
    static void SetStarted(bool v) { s_started = v; }
    static ZKTagLoadType GetTagLoadType() { return s_tagLoadType; }
    static void SetTagLoadType(ZKTagLoadType t) { s_tagLoadType = t; }
    static bool IsBootDone() { return s_bootDone; }
    static void SetBootDone(bool v) { s_bootDone = v; }
    static bool IsPaused() { return s_paused; }
    static void SetPaused(bool v) { s_paused = v; }
    static bool IsToolMode() { return s_toolMode; }
    static void SetToolMode(bool v) { s_toolMode = v; }
    static bool IsInEditor() { return false; }
    static float GetMinimumLoadingTimeMs() { return s_minimumLoadingMs; }
    // Asks the platform for that screen size; what it took and how often are kept.
    static bool SetResolution(int width, int height, bool fullscreen);
    static int GetSetResolutionWidth() { return s_resolutionWidth; }
    static int GetSetResolutionHeight() { return s_resolutionHeight; }
    static int GetResolutionChangeCount() { return s_resolutionChanges; }
    static void SetMinimumLoadingTimeMs(float ms) { s_minimumLoadingMs = ms; }

    static const std::string& GetAppVersion() { return s_appVersion; }
    static void SetAppVersion(std::string v) { s_appVersion = std::move(v); }
    static const std::string& GetInstallerName() { return s_installer; }
    // An empty name is recorded as "none".
    static void SetInstallerName(std::string_view name);
    static const std::string& GetBuildVersion() { return s_buildVersion; }
    static const std::string& GetPacketVersion() { return s_packetVersion; }
    static int32_t GetAndroidBuildNumber() { return s_aosBuild; }
    static int32_t GetIosBuildNumber() { return s_iosBuild; }
    static void SetVersionData(std::string build, std::string packet, int32_t aos, int32_t ios);

    // Language: the stored choice, else the locale; English when neither
    // names one of the 17. A stored value out of range is not a language and
    // counts as no choice.
    static void InitLanguage(engine::Preferences& prefs, std::string_view locale);
    static ZKLanguage DetectLanguage(std::string_view locale);
    static void SetLanguage(ZKLanguage language, engine::Preferences& prefs);
    static ZKLanguage GetLanguage() { return s_language; }
    // The text of the id in the chosen language; the fallback while no
    // table has it (the first loading screen is up before the tables load).
    static std::string GetTextOr(uint32_t id, std::string_view fallback);
    static std::string_view GetLanguageName(ZKLanguage language);
    // "ko_KR.UTF-8" style, from LC_ALL, LC_MESSAGES or LANG; empty when unset.
    static std::string GetSystemLocale();

    // Region from the locale's country part, lower case; once per process.
    static void InitRegion(std::string_view locale);
    static const std::string& GetRegion() { return s_region; }

    // Graphics memory in MB. SDL gives no portable query, and the desktops this
    // build runs on have well over 2 GB, so that is assumed until told otherwise.
    static constexpr int DesktopGraphicsMemoryMB = 4096;
    static constexpr int LargeGraphicsMemoryMB = 2047; // more than this counts as large
    static int GetGraphicsMemoryMB() { return s_graphicsMemoryMB; }
    static void SetGraphicsMemoryMB(int mb) { s_graphicsMemoryMB = mb; }
    static bool HasLargeGraphicsMemory() { return s_graphicsMemoryMB > LargeGraphicsMemoryMB; }

    static constexpr int GetReferenceWidth() { return 720; }
    static constexpr int GetReferenceHeight() { return 1280; }
    static constexpr int GetMaxReferenceHeight() { return 2000; }

private:
    static inline bool s_started = false;
    static inline int s_resolutionWidth = 0, s_resolutionHeight = 0;
    static inline int s_resolutionChanges = 0;
    static inline ZKTagLoadType s_tagLoadType = ZKTagLoadType::Debug;
    static inline ZKLanguage s_language = ZKLanguage::Max_Count;
    static inline std::string s_appVersion;
    static inline std::string s_installer;
    static inline bool s_bootDone = false;
    static inline bool s_paused = false;
    static inline std::string s_buildVersion;
    static inline std::string s_packetVersion;
    static inline int32_t s_aosBuild = 0;
    static inline int32_t s_iosBuild = 0;
    static inline float s_minimumLoadingMs = 500.0f;
    static inline bool s_toolMode = false;
    static inline bool s_regionInit = false;
    static inline std::string s_region;
    static inline int s_graphicsMemoryMB = DesktopGraphicsMemoryMB;
};

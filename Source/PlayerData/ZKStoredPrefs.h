#pragma once

#include "ZKSaveJson.h"

#include "engine/Log.h"
#include "engine/Preferences.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The thin wrapper through which small per-device values are read and
// written: flags are int 1, times the decimal text of a 64-bit number,
// records their JSON text. Nothing here travels with the account.
class ZKStoredPrefs final
{
public:
    explicit ZKStoredPrefs(engine::Preferences& prefs) : m_prefs(prefs) {}

    bool HasKey(std::string_view key) const { return m_prefs.HasKey(key); }
    int GetInt(std::string_view key, int fallback = 0) const { return m_prefs.GetInt(key, fallback); }
    void SetInt(std::string_view key, int value) { m_prefs.SetInt(key, value); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const
    {
        return m_prefs.GetString(key, fallback);
    }
    void SetString(std::string_view key, std::string_view value) { m_prefs.SetString(key, value); }

    // Stored only when the text is not empty; no flush.
    template <ZKSaveRecord R> void SetObject(std::string_view key, const R& record)
    {
        const std::string text = ZKSaveJson::Write(record);
        if (!text.empty())
            m_prefs.SetString(key, text);
    }
    // The stored record; the all-zero record when the key is absent, its text
    // empty, or the text not such a record (that last one is logged).
    template <ZKSaveRecord R> R GetObject(std::string_view key) const
    {
        const std::string text = m_prefs.HasKey(key) ? m_prefs.GetString(key) : std::string();
        if (text.empty())
            return R{};
        engine::Result<R> read = ZKSaveJson::Read<R>(text);
        if (!read)
        {
            engine::Log::Warning("stored preference " + std::string(key) +
                                 " unreadable: " + read.error().ToString());
            return R{};
        }
        return std::move(read.value());
    }
    // Flushes to permanent storage; a failure is logged, the values stay.
    void Save();

    // A signed 64-bit decimal text; none when empty or not a whole number.
    static std::optional<int64_t> ParseTime(std::string_view text);

private:
    engine::Preferences& m_prefs;
};

// The game's fixed keys of one-time popups, hints and prompt times. Every
// Set flushes.
class ZKPrefKeys final
{
public:
    static constexpr std::string_view AppUpdateKey = "AppUpdateKey";
    static constexpr std::string_view PiggyBankPopupKey = "PiggyBankPopupKey";
    static constexpr std::string_view PiggyBankFullKey = "PiggyBankFullKey";
    static constexpr std::string_view PvpPortraitTutoKey = "PvpPortraitTuto";
    static constexpr std::string_view AdsInduceKey = "SWAdsInduce";
    static constexpr std::string_view LongTimeNoSeeKey = "LTNSServerTimeKey";
    static constexpr std::string_view AuthLoginBalloonKey = "ALBTimeKey";
    // The prompt waits this long after an update was offered.
    static constexpr int64_t AppUpdateDelaySec = 259200;

    explicit ZKPrefKeys(ZKStoredPrefs& prefs) : m_prefs(prefs) {}

    // Local seconds since year 1; `localNow` when missing or not a number.
    int64_t GetAppUpdateTime(int64_t localNow) const;
    void SetAppUpdateTime(int64_t localSeconds) { SetTime(AppUpdateKey, localSeconds); }
    bool ShouldShowPiggyBankPopup() const { return m_prefs.GetInt(PiggyBankPopupKey, 0) != 1; }
    void SetPiggyBankPopupShown() { SetFlag(PiggyBankPopupKey, 1); }
    bool IsPiggyBankFull() const
    {
        return m_prefs.HasKey(PiggyBankFullKey) && m_prefs.GetInt(PiggyBankFullKey) == 1;
    }
    void SetPiggyBankFull(int value) { SetFlag(PiggyBankFullKey, value); }
    bool ShouldShowPvpPortraitTuto() const { return m_prefs.GetInt(PvpPortraitTutoKey, 0) != 1; }
    void SetPvpPortraitTutoShown() { SetFlag(PvpPortraitTutoKey, 1); }
    static std::string AdsInduceKeyOf(int level)
    {
        return std::string(AdsInduceKey) + "_" + std::to_string(level);
    }
    bool ShouldShowAdsInduce(int level) const { return m_prefs.GetInt(AdsInduceKeyOf(level), 0) != 1; }
    void SetAdsInduceShown(int level) { SetFlag(AdsInduceKeyOf(level), 1); }
    int64_t GetLongTimeNoSeeServerTime() const { return GetTime(LongTimeNoSeeKey, 0); }
    void SetLongTimeNoSeeServerTime(int64_t seconds) { SetTime(LongTimeNoSeeKey, seconds); }
    int64_t GetAuthLoginBalloonTime() const { return GetTime(AuthLoginBalloonKey, 0); }
    void SetAuthLoginBalloonTime(int64_t unixSeconds) { SetTime(AuthLoginBalloonKey, unixSeconds); }
    // For a new account: the one-time popups and hints show again; the update
    // prompt, the long-absence time, the ad offers and the terms stay.
    void ResetAll();

private:
    int64_t GetTime(std::string_view key, int64_t fallback) const;
    void SetTime(std::string_view key, int64_t value);
    void SetFlag(std::string_view key, int value);

    ZKStoredPrefs& m_prefs;
};

// The player's agreement to the terms of this terms version.
class ZKTermsLocalData final
{
public:
    static constexpr std::string_view Version = "0.0.0.1";
    static std::string Key() { return "TermsData_" + std::string(Version); }

    bool IsAgreed = false;

    bool Load(const ZKStoredPrefs& prefs)
    {
        IsAgreed = prefs.GetInt(Key(), 0) == 1;
        return true;
    }
    bool Save(ZKStoredPrefs& prefs) const
    {
        prefs.SetInt(Key(), IsAgreed ? 1 : 0);
        prefs.Save();
        return true;
    }
};

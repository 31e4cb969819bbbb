#pragma once

#include "ZKSaveJson.h"
#include "ZKStoredPrefs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The per-device options: sound volumes, push switches and the state of the
// review prompt. Each record lives in the stored preferences under the key
// prefix + type name + version; a new version is a new key.
enum class ZKOptionType
{
    Sound = 0,
    Push = 1,
    AppEvaluate = 2,
};

enum class ZKAppEvaluateShowType
{
    FirstShow = 0,
    AfterShow = 1,
    DontShow = 2,
};

struct ZKSoundOptionData
{
    static constexpr std::string_view TypeName = "ZKSoundOptionData";
    static constexpr std::string_view Version = "0.0.0.4";
    int32_t BGMVolume = 0;
    int32_t SfxVolume = 0;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("BGMVolume", BGMVolume);
        v("SfxVolume", SfxVolume);
    }
    ZKOptionType OptionType() const { return ZKOptionType::Sound; }
    void SetDefault() { BGMVolume = SfxVolume = 100; }
    bool Equals(const ZKSoundOptionData& o) const
    {
        return BGMVolume == o.BGMVolume && SfxVolume == o.SfxVolume;
    }
};

struct ZKPushOptionData
{
    static constexpr std::string_view TypeName = "ZKPushOptionData";
    static constexpr std::string_view Version = "0.0.0.1";
    bool UsePush = false;
    bool UseGlobalPush = false;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("UsePush", UsePush);
        v("UseGlobalPush", UseGlobalPush);
    }
    ZKOptionType OptionType() const { return ZKOptionType::Push; }
    void SetDefault() { UsePush = UseGlobalPush = true; }
    bool Equals(const ZKPushOptionData& o) const
    {
        return UsePush == o.UsePush && UseGlobalPush == o.UseGlobalPush;
    }
};

struct ZKAppEvaluateOptionData
{
    static constexpr std::string_view TypeName = "ZKAppEvaluateOptionData";
    static constexpr std::string_view Version = "0.0.0.1";
    int32_t AppEvaluateShowType = 0;
    // UTC ticks (100 ns since year 1) as decimal text.
    std::string AfterShowCheckStartUtcTicks;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("AppEvaluateShowType", AppEvaluateShowType);
        v("AfterShowCheckStartUtcTicks", AfterShowCheckStartUtcTicks);
    }
    ZKOptionType OptionType() const { return ZKOptionType::AppEvaluate; }
    void SetDefault()
    {
        AppEvaluateShowType = static_cast<int32_t>(ZKAppEvaluateShowType::FirstShow);
        AfterShowCheckStartUtcTicks = "0";
    }
    // Two records without a tick text are never equal, so such a record is
    // always stored.
    bool Equals(const ZKAppEvaluateOptionData& o) const
    {
        return AppEvaluateShowType == o.AppEvaluateShowType && !AfterShowCheckStartUtcTicks.empty() &&
               !o.AfterShowCheckStartUtcTicks.empty() &&
               AfterShowCheckStartUtcTicks == o.AfterShowCheckStartUtcTicks;
    }
    // 0 when the text is empty or not a number.
    int64_t GetAfterShowCheckStartUtcTicks() const
    {
        return ZKStoredPrefs::ParseTime(AfterShowCheckStartUtcTicks).value_or(0);
    }
};

class ZKOptionStore final
{
public:
    static constexpr std::string_view KeyPrefix = "C4289AC9-D2AD-4C31-A11C-6DB7155412F3";
    template <class R> static std::string KeyOf()
    {
        return std::string(KeyPrefix) + std::string(R::TypeName) + std::string(R::Version);
    }

    ZKSoundOptionData Sound;
    ZKPushOptionData Push;
    ZKAppEvaluateOptionData AppEvaluate;

    // Reads the three records; a missing key takes the defaults, and then all
    // three are written back.
    static ZKOptionStore Load(ZKStoredPrefs& prefs);
    void Save(ZKStoredPrefs& prefs) const;
};

class ZKOptionSystem final
{
public:
    explicit ZKOptionSystem(ZKStoredPrefs& prefs) : m_prefs(prefs) {}

    void Load() { m_store = ZKOptionStore::Load(m_prefs); }
    void Save();
    bool IsLoaded() const { return m_store.has_value(); }

    ZKSoundOptionData GetSoundOption() const { return Held().Sound; }
    ZKPushOptionData GetPushOption() const { return Held().Push; }
    ZKAppEvaluateOptionData GetAppEvaluateOption() const { return Held().AppEvaluate; }
    // Each writes all three records, and only when the value changed.
    void SetSoundOption(const ZKSoundOptionData& option) { Set(&ZKOptionStore::Sound, option); }
    void SetPushOption(const ZKPushOptionData& option) { Set(&ZKOptionStore::Push, option); }
    void SetAppEvaluateOption(const ZKAppEvaluateOptionData& option)
    {
        Set(&ZKOptionStore::AppEvaluate, option);
    }

private:
    const ZKOptionStore& Held() const
    {
        static const ZKOptionStore none{};
        return m_store ? *m_store : none;
    }
    template <class R> void Set(R ZKOptionStore::*member, const R& option)
    {
        if (!m_store || option.Equals((*m_store).*member))
            return;
        (*m_store).*member = option;
        Save();
    }

    ZKStoredPrefs& m_prefs;
    std::optional<ZKOptionStore> m_store;
};

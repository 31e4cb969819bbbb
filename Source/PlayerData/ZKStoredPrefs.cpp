/*
 * Flushes the stored preferences and turns time values into decimal text and back, with the
 * fixed-key setters writing through the wrapper and flushing at once.
 */
#include "ZKStoredPrefs.h"

#include <charconv>

void ZKStoredPrefs::Save()
{
    if (const engine::Status saved = m_prefs.Save(); !saved)
        engine::Log::Error("stored preferences not written: " + saved.error().ToString());
}

std::optional<int64_t> ZKStoredPrefs::ParseTime(std::string_view text)
{
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so "12x" is caught only by the end
    // check, while 9223372036854775808 overflows and is caught by the error code.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

int64_t ZKPrefKeys::GetAppUpdateTime(int64_t localNow) const
{
    return GetTime(AppUpdateKey, localNow);
}

int64_t ZKPrefKeys::GetTime(std::string_view key, int64_t fallback) const
{
    return ZKStoredPrefs::ParseTime(m_prefs.GetString(key, {})).value_or(fallback);
}

void ZKPrefKeys::SetTime(std::string_view key, int64_t value)
{
    m_prefs.SetString(key, std::to_string(value));
    m_prefs.Save();
}

void ZKPrefKeys::SetFlag(std::string_view key, int value)
{
    m_prefs.SetInt(key, value);
    m_prefs.Save();
}

void ZKPrefKeys::ResetAll()
{
    // The popup checks compare with 1, so 0 makes them show again.
    m_prefs.SetInt(PiggyBankPopupKey, 0);
    m_prefs.SetInt(PvpPortraitTutoKey, 0);
    m_prefs.SetInt(PiggyBankFullKey, 0);
    SetTime(AuthLoginBalloonKey, 0);
    m_prefs.Save();
}

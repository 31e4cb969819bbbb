/*
 * Reads and writes the two volumes as percentages in the preferences, passing each value through
 * the same clamp in both directions.
 */
#include "ZKPreferencesSoundOptions.h"

#include "engine/Preferences.h"

#include <algorithm>

namespace
{
// For example, 130 becomes 100 and -5 becomes 0.
int32_t Percent(int32_t v)
{
    return std::clamp<int32_t>(v, 0, 100);
}
} // namespace

int32_t ZKPreferencesSoundOptions::GetBGMVolume() const
{
    return Percent(m_preferences.GetInt(BGMVolumeKey, DefaultVolume));
}

int32_t ZKPreferencesSoundOptions::GetSfxVolume() const
{
    return Percent(m_preferences.GetInt(SfxVolumeKey, DefaultVolume));
}

void ZKPreferencesSoundOptions::SetBGMVolume(int32_t percent)
{
    m_preferences.SetInt(BGMVolumeKey, Percent(percent));
}

void ZKPreferencesSoundOptions::SetSfxVolume(int32_t percent)
{
    m_preferences.SetInt(SfxVolumeKey, Percent(percent));
}

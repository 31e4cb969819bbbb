/*
 * Answers the playlist's questions about the current track and play order from the stored
 * preferences, and about ownership from the list given at construction.
 */
#include "ZKPreferencesMusicSave.h"

#include "engine/Preferences.h"

#include <algorithm>

ZKPreferencesMusicSave::ZKPreferencesMusicSave(engine::Preferences& preferences, std::vector<uint32_t> list,
                                               std::vector<uint32_t> owned)
    : m_preferences(preferences), m_list(std::move(list)), m_owned(std::move(owned))
{
}

uint32_t ZKPreferencesMusicSave::GetCurrMusicItemID() const
{
    // The fallback is read from the list on each call and is not stored, so an empty list with no
    // saved track yields 0.
    const int fallback = m_list.empty() ? 0 : static_cast<int>(m_list.front());
    // A hand-edited value that names no music item only makes the playlist
    // move on to the list's first track.
    return static_cast<uint32_t>(m_preferences.GetInt(CurrMusicItemIDKey, fallback));
}

void ZKPreferencesMusicSave::SetCurrMusicItemID(uint32_t id)
{
    // The key test matters because the getter hides a missing key behind its fallback. With 5
    // listed first and nothing stored, setting 5 would look unchanged and never be written.
    if (!m_preferences.HasKey(CurrMusicItemIDKey) || GetCurrMusicItemID() != id)
        m_preferences.SetInt(CurrMusicItemIDKey, static_cast<int>(id));
}

int32_t ZKPreferencesMusicSave::GetCurrMusicOption() const
{
    return m_preferences.GetInt(CurrMusicOptionKey, 0);
}

void ZKPreferencesMusicSave::SetCurrMusicOption(int32_t option)
{
    if (!m_preferences.HasKey(CurrMusicOptionKey) || GetCurrMusicOption() != option)
        m_preferences.SetInt(CurrMusicOptionKey, option);
}

bool ZKPreferencesMusicSave::HasMusic(uint32_t itemID) const
{
    return std::find(m_owned.begin(), m_owned.end(), itemID) != m_owned.end();
}

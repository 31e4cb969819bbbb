#pragma once

#include "ZKIMusicSave.h"

#include <cstdint>
#include <vector>

namespace engine
{
class Preferences;
}

// The music save until the player's account is read at boot: the listed and
// owned tracks are given, the current track and the play order are kept in
// the stored preferences so the next start resumes with them.
class ZKPreferencesMusicSave final : public ZKIMusicSave
{
public:
    static constexpr const char* CurrMusicItemIDKey = "CurrMusicItemID";
    static constexpr const char* CurrMusicOptionKey = "CurrMusicOption";

    // With nothing stored yet the first listed track is current.
    ZKPreferencesMusicSave(engine::Preferences& preferences, std::vector<uint32_t> list,
                           std::vector<uint32_t> owned);

    const std::vector<uint32_t>& GetUseMusicItemIDList() const override { return m_list; }
    uint32_t GetCurrMusicItemID() const override;
    void SetCurrMusicItemID(uint32_t id) override;
    int32_t GetCurrMusicOption() const override;
    void SetCurrMusicOption(int32_t option) override;
    bool HasMusic(uint32_t itemID) const override;

private:
    engine::Preferences& m_preferences;
    std::vector<uint32_t> m_list;
    std::vector<uint32_t> m_owned;
};

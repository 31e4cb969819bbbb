#pragma once

#include "ZKISoundOptions.h"

namespace engine
{
class Preferences;
}

// The sound options kept in the stored preferences, clamped to 0..100 on the
// way in and out so a hand-edited file cannot push a volume out of range.
class ZKPreferencesSoundOptions final : public ZKISoundOptions
{
public:
    static constexpr const char* BGMVolumeKey = "BGMVolume";
    static constexpr const char* SfxVolumeKey = "SfxVolume";

    explicit ZKPreferencesSoundOptions(engine::Preferences& preferences) : m_preferences(preferences) {}

    int32_t GetBGMVolume() const override;
    int32_t GetSfxVolume() const override;
    void SetBGMVolume(int32_t percent) override;
    void SetSfxVolume(int32_t percent) override;

private:
    engine::Preferences& m_preferences;
};

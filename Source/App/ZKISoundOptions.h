#pragma once

#include <cstdint>

// The player's sound options as the sound manager reads them: integer
// percents 0 to 100, full volume when nothing is stored. The player data's
// option record implements this once it exists.
class ZKISoundOptions
{
public:
    static constexpr int32_t DefaultVolume = 100;

    virtual ~ZKISoundOptions() = default;
    virtual int32_t GetBGMVolume() const = 0;
    virtual int32_t GetSfxVolume() const = 0;
    virtual void SetBGMVolume(int32_t percent) = 0;
    virtual void SetSfxVolume(int32_t percent) = 0;
    // Both at once, as a settings screen closes; a store may write them in one go.
    virtual void SetVolumes(int32_t bgmPercent, int32_t sfxPercent)
    {
        SetBGMVolume(bgmPercent);
        SetSfxVolume(sfxPercent);
    }
};

#pragma once

#include "ZKSoundPlayer.h"

// UI one-shots through the manager's one UI source.
class ZKSoundUIPlayer final : public ZKSoundPlayer
{
protected:
    void PlayData(const ZKSoundData& row, float volumeFactor, bool loop) override;
};

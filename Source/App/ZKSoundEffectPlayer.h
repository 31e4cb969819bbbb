#pragma once

#include "ZKSoundPlayer.h"

// Effect one-shots on a source of its own.
class ZKSoundEffectPlayer final : public ZKSoundPlayer
{
public:
    engine::AudioSource* GetOwnSource() const { return m_own.Get(); }

protected:
    void Initialize() override;
    void PlayData(const ZKSoundData& row, float volumeFactor, bool loop) override;

private:
    engine::Handle<engine::AudioSource> m_own;
};

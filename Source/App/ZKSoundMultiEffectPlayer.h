#pragma once

#include "ZKSoundPlayer.h"

#include <deque>
#include <vector>

// Effects that overlap, each on a pooled source; a finished source goes back
// to the pool, one per frame. The pool grows when every source is busy.
class ZKSoundMultiEffectPlayer final : public ZKSoundPlayer
{
public:
    static constexpr int CacheCount = 25;

    void Caching();
    engine::AudioSource* TakeSource();
    size_t GetPoolCount() const { return m_pool.size(); }
    size_t GetPlayingCount() const { return m_playing.size(); }

protected:
    void PlayData(const ZKSoundData& row, float volumeFactor, bool loop) override;
    void OnUpdate() override;

private:
    std::deque<engine::Handle<engine::AudioSource>> m_pool;
    std::vector<engine::Handle<engine::AudioSource>> m_playing;
};

/*
 * Takes a source from the front of the pool for each play and lists it as playing; OnUpdate
 * returns it to the back once it falls silent. Caching fills the pool ahead of time, but plays
 * work without it.
 */
#include "ZKSoundMultiEffectPlayer.h"

#include "engine/Object.h"

void ZKSoundMultiEffectPlayer::Caching()
{
    for (int i = 0; i < CacheCount; ++i)
        m_pool.emplace_back(GetObject().AddComponent<engine::AudioSource>());
}

engine::AudioSource* ZKSoundMultiEffectPlayer::TakeSource()
{
    while (!m_pool.empty())
    {
        engine::AudioSource* source = m_pool.front().Get();
        m_pool.pop_front();
        if (source)
            return source;
    }
    return GetObject().AddComponent<engine::AudioSource>();
}

void ZKSoundMultiEffectPlayer::PlayData(const ZKSoundData& row, float, bool)
{
    engine::AudioSource* source = TakeSource();
    PlayOnSource(source, LoadClip(row.SoundClip), row);
    m_playing.emplace_back(source);
}

void ZKSoundMultiEffectPlayer::OnUpdate()
{
    for (auto it = m_playing.begin(); it != m_playing.end(); ++it)
    {
        engine::AudioSource* source = it->Get();
        if (source && !source->IsPlaying())
        {
            m_pool.push_back(*it);
            m_playing.erase(it);
            // The erase invalidates the iterator, so the loop must end here.
            return;
        }
    }
}

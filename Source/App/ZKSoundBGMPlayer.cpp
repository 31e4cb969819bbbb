/*
 * Maps the row of the sound id onto the manager's one current music track. PlayBGM remembers the
 * row, and pause, resume and stop address the manager by that row's clip name, so they do nothing
 * before the first successful lookup. State queries read the manager live.
 */
#include "ZKSoundBGMPlayer.h"

#include "ZKSoundManager.h"

void ZKSoundBGMPlayer::PlayBGM(bool fade)
{
    const ZKSoundData* row = FindData(GetSoundID());
    if (!row || row->SoundType != ZKSoundType::BGM)
        return;
    m_CurrSoundData = row;
    // Music never loops: the playlist starts the next track.
    if (ZKSoundManager* manager = ZKSoundManager::Instance())
        manager->PlayBGM(row->SoundClip, row->Volume, false, fade);
}

bool ZKSoundBGMPlayer::IsPlaying() const
{
    const ZKSoundManager* manager = ZKSoundManager::Instance();
    if (!manager || !manager->IsPlayingBgm())
        return false;
    return !(m_IsPreview && manager->GetBGMPlaybackTime() >= PreviewSeconds);
}

bool ZKSoundBGMPlayer::HasEnded() const
{
    const ZKSoundManager* manager = ZKSoundManager::Instance();
    if (!manager || !m_CurrSoundData)
        return false;
    // Stopping or fading out empties the current track and other music changes its name, so past
    // these checks a silent track has run out.
    const auto& track = manager->GetCurrentTrack();
    if (!track || track->paused || track->name != m_CurrSoundData->SoundClip)
        return false;
    return !IsPlaying();
}

float ZKSoundBGMPlayer::PlaybackTime() const
{
    const ZKSoundManager* manager = ZKSoundManager::Instance();
    return manager ? manager->GetBGMPlaybackTime() : 0.0f;
}

float ZKSoundBGMPlayer::TotalTime() const
{
    const ZKSoundManager* manager = ZKSoundManager::Instance();
    // Without a manager the total is 1, so playback time divided by it gives 0 instead of dividing
    // by zero.
    return manager ? manager->GetBGMTotalTime() : 1.0f;
}

void ZKSoundBGMPlayer::OnPause()
{
    if (ZKSoundManager* manager = ZKSoundManager::Instance(); manager && m_CurrSoundData)
        manager->PauseBGM(m_CurrSoundData->SoundClip);
}

void ZKSoundBGMPlayer::OnResume()
{
    if (ZKSoundManager* manager = ZKSoundManager::Instance(); manager && m_CurrSoundData)
        manager->ResumeBGM(m_CurrSoundData->SoundClip);
}

void ZKSoundBGMPlayer::OnStop()
{
    if (ZKSoundManager* manager = ZKSoundManager::Instance(); manager && m_CurrSoundData)
        manager->StopBGM(m_CurrSoundData->SoundClip);
}

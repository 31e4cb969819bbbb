/*
 * Sends each row to the manager's shared UI source; without a manager nothing sounds.
 */
#include "ZKSoundUIPlayer.h"

#include "ZKSoundManager.h"

void ZKSoundUIPlayer::PlayData(const ZKSoundData& row, float, bool)
{
    RememberData(row);
    if (ZKSoundManager* manager = ZKSoundManager::Instance())
        manager->PlayUIOneShot(row.SoundClip, row.Volume);
}

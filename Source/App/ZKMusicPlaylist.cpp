/*
 * Keeps background music going through one persistent player object and a set of static state.
 * Create makes the player, Start plays the saved track, and Update, stepped by the frame, notices
 * a track that has ended and asks PlayNext for another. Every change of track goes through Play,
 * which reads s_current, so callers set that first. s_waiting carries an ended or failed track
 * over to the next frame.
 */
#include "ZKMusicPlaylist.h"

#include "ZKAppEnvironment.h"
#include "ZKIMusicSave.h"
#include "ZKItemData.h"
#include "ZKRandom.h"
#include "ZKSoundBGMPlayer.h"
#include "ZKSoundManager.h"
#include "ZKTagCategoryInstance.h"

#include "engine/Object.h"
#include "engine/World.h"

namespace
{
// Seeded once, on the first random pick made without a generator from SetRandom; later picks
// continue the same sequence.
ZKRandom& OwnRandom()
{
    static ZKRandom random = []
    {
        ZKRandom r;
        r.SetSeed(0); // the clock's ticks: music order is not part of any play
        return r;
    }();
    return random;
}
} // namespace

void ZKMusicPlaylist::Create(engine::World& world)
{
    engine::Object* object = world.CreateObject(ObjectName);
    object->SetKeepAlive();
    s_player = object->AddComponent<ZKSoundBGMPlayer>();
}

ZKSoundBGMPlayer* ZKMusicPlaylist::GetPlayer()
{
    return s_player.Get();
}

// The save and the generator stay set. Start does nothing afterwards until Create has made a new
// player.
void ZKMusicPlaylist::Release()
{
    s_player.Reset();
    s_started = false;
    s_waiting = false;
    s_current = 0;
}

void ZKMusicPlaylist::Start()
{
    if (s_started || !s_player)
        return;
    s_started = true;
    s_current = s_save ? s_save->GetCurrMusicItemID() : 0;
    // If the saved track cannot play, s_waiting lets Update move on to the list instead of staying
    // silent.
    s_waiting = !Play(true, false);
}

void ZKMusicPlaylist::PlayTrack(uint32_t musicItemID)
{
    // The chosen track becomes current even when Play fails, so the next step in order starts from
    // it. A failure leaves s_waiting as it was.
    s_current = musicItemID;
    if (Play(false, !(s_save && s_save->HasMusic(musicItemID))))
        s_waiting = false;
}

bool ZKMusicPlaylist::IsPreview()
{
    const ZKSoundBGMPlayer* p = s_player.Get();
    return p && p->IsPreview();
}

float ZKMusicPlaylist::GetPlaybackTime()
{
    const ZKSoundBGMPlayer* p = s_player.Get();
    return p ? p->PlaybackTime() : 0.0f;
}

float ZKMusicPlaylist::GetTotalTime()
{
    const ZKSoundBGMPlayer* p = s_player.Get();
    // The total is 1 rather than 0 without a player, so a progress of time over total comes out as
    // 0 / 1 and not a division by zero.
    return p ? p->TotalTime() : 1.0f;
}

void ZKMusicPlaylist::Update()
{
    ZKSoundBGMPlayer* p = s_player.Get();
    if (!p || !s_started || ZKAppEnvironment::IsPaused() || p->IsPlaying())
        return;
    // Only a track that ended sets the flag. A player that is silent for another reason falls
    // through to the return below.
    if (p->HasEnded())
        s_waiting = true;
    if (!s_waiting)
        return;
    if (s_save && !s_save->GetUseMusicItemIDList().empty())
    {
        PlayNext(true);
        return;
    }
    // Nothing to move on to: a preview that has run its 30 s still has to go
    // quiet, as it would when the next track took over.
    if (p->IsPreview())
    {
        p->SetIsPreview(false);
        if (ZKSoundManager* manager = ZKSoundManager::Instance())
            manager->FadeOutBGM(true);
    }
}

// Both lookups come before the player is touched, so a failure leaves the playing track and the
// saved ID unchanged. A preview is saved as the current track too.
bool ZKMusicPlaylist::Play(bool fade, bool preview)
{
    const ZKItemCategory* items = ZKTagCategoryInstance<ZKItemCategory>::Get();
    const auto* music = items ? items->GetItemByUID<ZKItemData_Music>(s_current) : nullptr;
    ZKSoundBGMPlayer* p = s_player.Get();
    if (!music || !p)
        return false;
    p->SetSoundID(music->SoundUID);
    p->SetIsPreview(preview);
    p->PlayBGM(fade);
    if (s_save)
        s_save->SetCurrMusicItemID(s_current);
    return true;
}

void ZKMusicPlaylist::PlayNext(bool fade)
{
    const int32_t option = s_save ? s_save->GetCurrMusicOption() : 0;
    s_current = option == 0 ? PickNextInOrder() : PickRandom();
    // A pick without item data is retried next frame from the new s_current. In order with 5, 7, 9
    // and no data for 7, the end of 5 tries 7, then 9 a frame later.
    s_waiting = !Play(fade, false);
}

uint32_t ZKMusicPlaylist::PickNextInOrder()
{
    if (!s_save || s_save->GetUseMusicItemIDList().empty())
        return 0; // no track: nothing plays, rather than a step modulo zero
    const auto& list = s_save->GetUseMusicItemIDList();
    for (size_t p = 0; p < list.size(); ++p)
        if (list[p] == s_current)
            return list[(p + 1) % list.size()];
    return list.front();
}

uint32_t ZKMusicPlaylist::PickRandom()
{
    if (!s_save || s_save->GetUseMusicItemIDList().empty())
        return 0;
    const auto& list = s_save->GetUseMusicItemIDList();
    s_candidates.clear();
    for (uint32_t id : list)
        if (id != s_current)
            s_candidates.push_back(id);
    // The current track was left out to avoid playing it twice running; a list holding nothing
    // else repeats it.
    if (s_candidates.empty())
        return list.front();
    ZKRandom& random = s_random ? *s_random : OwnRandom();
    return s_candidates[static_cast<size_t>(random.Range(0, static_cast<int32_t>(s_candidates.size())))];
}

#pragma once

#include "engine/Handle.h"

#include <cstdint>
#include <vector>

class ZKIMusicSave;
class ZKRandom;
class ZKSoundBGMPlayer;

namespace engine
{
class World;
}

// The game's music: the player's list of owned tracks, one after another
// in order or at random, starting from the saved track; any track can be
// played from the music list, one the player does not own as a preview.
// The list moves on only when a track ends by itself: stopped music stays
// quiet.
class ZKMusicPlaylist final
{
public:
    static constexpr const char* ObjectName = "BGMPlayer";

    static void Create(engine::World& world);
    static void Release();
    // The save behind the list; none plays nothing.
    static void SetSave(ZKIMusicSave* save) { s_save = save; }
    static ZKIMusicSave* GetSave() { return s_save; }
    // The random pick's generator; none uses the playlist's own.
    static void SetRandom(ZKRandom* random) { s_random = random; }

    static void Start();
    static void PlayTrack(uint32_t musicItemID);
    static bool IsPreview();
    static float GetPlaybackTime();
    static float GetTotalTime();
    // Once a frame; the boot's frame steps it, before its other services.
    static void Update();

    static uint32_t GetCurrentMusicItemID() { return s_current; }
    static bool IsStarted() { return s_started; }
    static ZKSoundBGMPlayer* GetPlayer();

    static uint32_t PickNextInOrder();
    static uint32_t PickRandom();

private:
    // True when the track started.
    static bool Play(bool fade, bool preview);
    static void PlayNext(bool fade);

    static inline uint32_t s_current = 0;
    static inline bool s_started = false;
    // A track ran out (or could not start) and none has followed yet: the
    // list moves on as soon as it can. A stopped track leaves it clear.
    static inline bool s_waiting = false;
    static inline std::vector<uint32_t> s_candidates;
    static inline engine::Handle<ZKSoundBGMPlayer> s_player;
    static inline ZKIMusicSave* s_save = nullptr;
    static inline ZKRandom* s_random = nullptr;
};

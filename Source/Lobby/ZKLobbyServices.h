#pragma once

#include "ZKLobbyPopups.h"
#include "ZKLobbyState.h"

#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine
{
class Texture;
}

// What the lobby reaches outside itself: the account's facts, its popups,
// the goods counters, the entry request, the balloon and premium requests,
// the tutorial and quitting. The game fills it at boot (ZKLobbyBoot); a test
// fills it with its own state and a recording opener. Each hook may be
// empty: the lobby then skips that step.
struct ZKLobbyServices
{
    ZKLobbyState* State = nullptr;
    ZKILobbyPopups* Popups = nullptr;

    // The goods counters: shown values without the pending rewards, a flight
    // of gold, chocolate or watermelons from a point, and the saved values at once.
    std::function<void(int32_t gold, bool chocolate, bool watermelons)> InitHud;
    std::function<void(engine::Vector3 from, int32_t gold, int32_t chocolate, int32_t watermelons,
                       std::function<void()> done)>
        FlyGoods;
    std::function<void()> SyncHud;
    // The HUD shows only stars (the decoration tab) and back.
    std::function<void(bool starsOnly)> HudStarsOnly;

    // Play in the stage enter popup: the entry for the level (or the endless
    // stage); the game changes scene on a granted entry.
    std::function<void(int32_t level, bool infinite, const std::vector<uint32_t>& boosts, uint32_t freeBoost)>
        SendEntry;
    // The next endless level is drawn and kept before its enter popup opens,
    // so that the popup shows the stage Play starts; false when refused.
    std::function<void(std::function<void(bool ok)>)> DrawInfiniteLevel;
    // The balloon's request: granted chocolate and gold, or refused.
    std::function<void(std::function<void(bool ok, int32_t chocolate, int32_t gold)>)> GetBalloonReward;
    // The premium ticket's day reward: whether a reward bundle was granted.
    std::function<void(std::function<void(bool granted)>)> GetPremiumTicketReward;
    std::function<void(int32_t trigger, int32_t value)> TutorialTrigger;
    // Entering the lobby: no PvP room survives into it, and the day's
    // contents (daily reward, event days) are asked for again.
    std::function<void()> LeaveRoom;
    std::function<void()> UpdateDailyContents;
    // The screen a trigger's lesson stands on was left: that lesson goes.
    std::function<void(int32_t trigger)> PutAwayTutorial;

    // The album photo for the feed. The album at an index of the album table
    // becomes the current one (false when it may not: its decorations are not
    // all open; done answers the request); the HUD hides and comes back; the
    // album scene's capture mode hands its photo, none when the player left
    // it without one; the photo is stored as the album's feed picture (done
    // tells whether it was); the result popup shows it and runs closed after
    // either button (false: it did not open); a request's failure is shown.
    std::function<int32_t()> CurrentAlbumIndex;
    // Whether the feed holds the post of the album at that index.
    std::function<bool(int32_t albumIndex)> HasAlbumPost;
    std::function<bool(int32_t albumIndex, std::function<void(bool ok)> done)> ChangeAlbumAt;
    std::function<void(bool hidden)> HudHidden;
    std::function<void(std::function<void(std::shared_ptr<engine::Texture>)> done)> TakeAlbumPhoto;
    std::function<void(std::shared_ptr<engine::Texture> photo, int32_t albumIndex,
                       std::function<void(bool ok)> done)>
        PostAlbumPhoto;
    std::function<bool(std::shared_ptr<engine::Texture> photo, int32_t albumIndex,
                       std::function<void()> closed)>
        OpenPhotoResult;
    std::function<void()> ShowRequestError;

    static ZKLobbyServices& Get();
    static void Reset();
};

#pragma once

#include "ZKRequestRecord.h"
#include "ZKRewardLogic.h"

#include "engine/Math.h"
#include "engine/Texture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ZKAlbumItemState;

// What the album scene asks of the rest of the game. The game's boot fills
// it from the player data, the request sender and the popups
// (ZKAlbumBoot); tests set their own. An unset entry answers "nothing".
struct ZKAlbumServices
{
    using Action = std::function<void()>;

    std::function<ZKAlbumItemState*(uint32_t albumUID)> FindAlbum;
    std::function<uint32_t()> CurrentAlbumUID;
    // Every album's state, in the album table's order.
    std::function<std::vector<ZKAlbumItemState*>()> AlbumStates;
    Action ShowError;
    // The album module brought in line with the save's owned pieces.
    Action SyncAlbums;
    std::function<int32_t()> FreeDecoStars;
    std::function<int32_t()> BestClearLevel;
    std::function<bool()> IsTutorialRunning;
    std::function<bool()> IsInputLocked;
    std::function<void(const char* key, bool lock)> DirectLock;
    // The view the player left on the current album: zoom 0 when none.
    std::function<void(float& zoom, float& x)> LoadView;
    std::function<void(float zoom, float x)> SaveView;

    std::function<void(uint32_t albumUID, uint32_t decoUID, const ZKRequestCallback&)> BuyDeco;
    std::function<void(uint32_t albumUID, const ZKRequestCallback&)> ChangeAlbum;
    // The stars-missing notice; Play runs onPlay.
    std::function<void(Action onPlay)> OpenNoStar;
    // The album complete popup; done runs once it closed, whichever way.
    std::function<void(const std::vector<ZKRewardEntry>& rewards, Action done)> OpenDecoComplete;
    // The album's photo to the feed; done once its notice closed or at once.
    std::function<void(std::shared_ptr<engine::Texture> photo, int32_t albumIndex, Action done)> PostPhoto;
    // The part of the last drawn frame inside `frame` (screen pixels, top-left origin).
    std::function<std::shared_ptr<engine::Texture>(const engine::Rect& frame)> CaptureScreen;
    std::function<int32_t(uint32_t albumUID)> AlbumIndex;
    // The lobby around the scene: the home's exit button, the goods bar
    // hidden (pushed) and given back (popped), its star counter refreshed.
    std::function<void(bool shown)> ShowExitButton;
    std::function<void(bool hide)> HideGoods;
    Action StarsChanged;
    // A decoration was bought: the lobby's shortcut badge looks again.
    Action DecoBought;
    // The stars flight from the counter to a world point; done when landed.
    std::function<void(engine::Vector3 to, Action done)> FlyStars;
    // The character dressed in the current album's outfit, smiling.
    Action DressCharacter;
    Action SmileCharacter;
    Action NoStarsLeft;

    static ZKAlbumServices& Get();
    static void Reset();
};

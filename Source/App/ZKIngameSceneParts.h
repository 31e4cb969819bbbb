#pragma once

#include "ZKIIngameEffectManager.h"
#include "ZKIIngameMainScreen.h"
#include "ZKIIngamePresentation.h"
#include "ZKIIngameSound.h"
#include "ZKIIngameTutorialController.h"

#include "ZKIngameLocalEntry.h"
#include "ZKIngamePlayerInfo.h"
#include "ZKMissionTarget.h"
#include "ZKUserAccountInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ZKIngameLocalData;
class ZKIQuestBook;
class ZKIngameSceneFramework;

// Where the areas above the app frame plug in the parts of the in-game
// scene: the render bridge its presentation and sound, the board views the
// main screen, the effects and the tutorial theirs, each at its boot step.
// A part nobody registered is a stand-in that shows nothing: the scene then
// runs its play headless, as tests and the first builds do.
class ZKIngameSceneParts final
{
public:
    template <class T> using Factory = std::function<std::unique_ptr<T>()>;

    struct Factories
    {
        Factory<ZKIIngameSound> Sound;
        Factory<ZKIIngameMainScreen> MainScreen;
        Factory<ZKIIngameEffectManager> EffectManager;
        Factory<ZKIIngameTutorialController> TutorialController;
        Factory<ZKIIngamePresentation> Presentation;
        // Joins a presentation the scene made to the main screen, effects
        // and sound it built before it (the game sets it); none: the
        // presentation plays on its own ports.
        std::function<void(ZKIIngamePresentation& presentation, const ZKIngameSceneFramework& scene)>
            JoinPresentation;
        // Joins the skill demonstration's presentation to the effects and
        // sound it made for itself (the game sets it); none: it plays silent.
        std::function<void(ZKIIngamePresentation& presentation, ZKIIngameEffectManager& effects,
                           ZKIIngameSound& sound)>
            JoinDemoPresentation;
        // The player's held count of an item, for items bought during a
        // play; none: the bought items are not handed to the play.
        std::function<int32_t(uint32_t itemUid)> InventoryCount;
        // The consume item shop over the play (the popups set it): true when
        // the item was bought; none: an item with no use left does nothing.
        std::function<void(uint32_t itemUid, bool puzzle, std::function<void(bool bought)> onResult)>
            ConsumeItemShop;
        // The consume item explanation over the play (the popups set it):
        // onUse when its use button is taken; none: an item is used unexplained.
        std::function<void(uint32_t itemUid, ZKIngameLocalKind flag, std::function<void()> onUse)>
            ConsumeItemExplain;
        // Closes the consume-item explanation popup when it is shown (the
        // popups set it); none: there is nothing to close.
        std::function<void()> CloseItemExplanation;
        // Where the player is now, in the account module (the game sets
        // it); none: not recorded.
        std::function<void(ZKPlayPlace place, int32_t level)> SetPlayPlace;
        // Locks (true) or frees the input under a key, as the UI's input
        // locker does; none: no lock.
        std::function<void(std::string_view key, bool lock)> DirectLock;
        // Shows what the saves have waiting for the player: a disk-full
        // error, a choice between this device's save and the backend's
        // (the game sets it); the in-game and card game scenes ask only
        // when their play may pause.
        std::function<void()> ShowSaveNotices;
        // The Merge Match level the season plays now (the game sets it);
        // none or 0: there is none to enter.
        std::function<int32_t()> MergeMatchLevel;
        // The device's in-game flags (the game sets it); none: one-time
        // explanations never show.
        std::function<ZKIngameLocalData*()> LocalData;
        // The player's quests the play counts into (the game sets it);
        // none: a play counts no quest.
        std::function<ZKIQuestBook*()> Quests;

        // A message box with one button (answer true) or yes and no, until
        // the result popups and the pause menu are built; none: the result
        // popups answer at once as the headless host does and no pause menu
        // opens.
        std::function<void(const std::string& title, const std::string& message, bool yesNo,
                           std::function<void(bool)> answer)>
            Notice;
        // The result popups of a main stage (the popups set them); none: the
        // notice box above stands in. The failed popup's give-up is followed
        // by the retry offer, whose play enters again and whose close leaves.
        // The failed popup and the retry offer name the play they follow; the
        // offer's play hands over the boosters chosen for the new try.
        struct StagePlay
        {
            int32_t FieldLevel = 0;
            bool IsInfinite = false;
            // The play as it stands: its missions, and a Merge Match play's score.
            std::vector<ZKMissionTarget> Missions;
            int64_t MergeMatchScore = 0;
        };
        using RetryPlay = std::function<void(const std::vector<uint32_t>& boosts, uint32_t freeBoost)>;
        std::function<void(const StagePlay& play, std::function<void()> onClose)> ClearPopup;
        std::function<void(const StagePlay& play, int32_t revivalTurns, std::function<void()> onRevive,
                           std::function<void()> onGiveUp)>
            FailPopup;
        std::function<void(const StagePlay& play, RetryPlay onPlay, std::function<void()> onLeave)> RetryPopup;
        // A lost puzzle play's popup (the popups set it): retry plays the level
        // again, leave ends the play; none: the notice box stands in.
        std::function<void(int32_t remainBlockCount, std::function<void()> onRetry, std::function<void()> onLeave)>
            PuzzleFailPopup;
        // The end of a PvP game (the popups set it): both players as the
        // play started them; none: the notice box stands in.
        struct PvpPlayer
        {
            std::string Name;
            uint32_t PortraitID = 0;
            uint32_t WeaponID = 0;
        };
        std::function<void(bool isWin, int64_t scoreChange, const PvpPlayer& me, const PvpPlayer& other,
                           std::function<void()> onClose)>
            PvpResultPopup;
        // Both sides of a match against the scripted bot of a table row (the
        // lobby sets it): the player as a room match shows it, the bot from
        // its row; none, or no row: stand-ins the tables name.
        struct PvpBotMatch
        {
            ZKIngamePlayerInfo Me;
            ZKIngamePlayerInfo Bot;
        };
        std::function<std::optional<PvpBotMatch>(int32_t botIndex)> PvpBotMatchSides;
        // A refused retry entry (the popups set it): out of hearts, the hearts
        // popup; otherwise the error box. onClosed runs once it is answered.
        // None: the play ends at once.
        std::function<void(bool noHeart, std::function<void()> onClosed)> RetryRefused;
    };

    ZKIngameSceneParts() = delete;

    static Factories& Get() { return s_factories; }
    static void Reset() { s_factories = {}; }

    static std::unique_ptr<ZKIIngameSound> CreateSound();
    // CreateSound, started; a sound that does not start is logged under `owner`
    // and kept, so the scene plays on silent.
    static std::unique_ptr<ZKIIngameSound> StartSound(const std::string& owner);
    static std::unique_ptr<ZKIIngameMainScreen> CreateMainScreen();
    static std::unique_ptr<ZKIIngameEffectManager> CreateEffectManager();
    static std::unique_ptr<ZKIIngameTutorialController> CreateTutorialController();
    // ZKHeadlessPresentation when none is registered.
    static std::unique_ptr<ZKIIngamePresentation> CreatePresentation();

private:
    static inline Factories s_factories;
};

#pragma once

#include "ZKIIngameMainScreen.h"

#include "engine/Handle.h"
#include "engine/Routine.h"

#include <cstdint>
#include <functional>
#include <optional>

class ZKUIBoard;
class ZKUIIngameMain;
struct ZKHudPlay;

// The in-game scene's main screen part: owns the screen's object for the
// scene's visit, finds the scene's play and sets the screen up for it
// whenever a new one starts, and draws it over the scene.
class ZKHudMainScreen final : public ZKIIngameMainScreen
{
public:
    // What the screen is set up from, and a key that changes with every new
    // set-up of the play (none while there is no play to show).
    struct PlaySource
    {
        std::function<std::optional<ZKHudPlay>(uint64_t& key)> Find;
    };

    explicit ZKHudMainScreen(PlaySource source);
    ~ZKHudMainScreen() override;

    // Makes the in-game scene build this screen.
    static void Register();
    // Opens the pause menu over the play (the popups set it); none: no menu
    // opens.
    using PauseMenuOpener = std::function<void(const std::optional<ZKHudPlay>& play, Callback onGiveUp)>;
    static void SetPauseMenuOpener(PauseMenuOpener opener);
    // The scene's own play: the current in-game scene's context.
    static PlaySource ScenePlay();

    void SetActive(bool active) override;
    void Initialize(Callback onFirst, Callback onPause, ZKIIngameSound* sound, bool isPvp) override;
    void Clear() override;
    void ShowStoryFade(bool fadeIn, float duration) override;
    void SetTutorialFocus(bool on, bool raise, const std::vector<ZKGridPoint>& points, float delay) override;
    void OpenPauseMenu(Callback onGiveUp) override;
    bool IsPauseMenuShown() const override;
    void ClosePauseMenu() override;
    void CloseAllPopups() override;
    bool Draw(engine::DrawList& list) override;
    bool OnPointer(const engine::InputEvent& event, double time) override;
    void DecMoveTurnCount() override;
    void PlayDecMoveTurnAlarm() override;
    void UpdateRemainMoveTurnLabel() override;
    void SetCurrentTimeSlider(int32_t actorId, float ratio, float remainSeconds) override;
    bool SetCurrentPlayerUI(int32_t actorId) override;
    void SyncCurrSkillCollectCount(ZKActorSide side) override;
    void ShowRemainTurnBalloon(int32_t turns) override;
    void ShowEmotionBalloon(int32_t actorId, uint32_t emotionUid) override;
    void ShowPvpDisconnect(uint32_t subjectTextId, uint32_t messageTextId, int32_t remainSeconds) override;
    void HidePvpDisconnect() override;
    void PlaySelectedBlockDirect(ZKGridPoint cell) override;
    void StopSelectedBlockDirect() override;
    void StartBlockSelectMode(ZKActorSide side, uint32_t skillUid, uint32_t itemUid) override;
    void CancelBlockSelectMode() override;
    void SetItemCount(int32_t actorId, uint32_t itemUid, int32_t count, int32_t freeCount) override;
    void SetActiveFinishTimeDirectGroup(bool on) override;
    void SetFinishTimeSkipFunc(std::function<void()> onSkip) override;
    void SetActiveFinishTimeSkipBtn(bool on) override;
    void PlayFinishTimeSkipButtonDirect() override;
    void SettingForGoldUI() override;
    void SetRewardGold(int32_t gold) override;
    void SetGoldNoDirect(int32_t gold) override;
    void SetActiveActorManagerAlpha(bool on) override;

    // Sets the screen up again when the play changed; the screen's frame calls it.
    void Follow();
    ZKUIIngameMain* GetScreen() const;

private:
    // The screen, once it shows a play; none before.
    ZKUIIngameMain* ShownScreen() const;

    engine::Handle<ZKUIIngameMain> m_screen;
    PlaySource m_source;
    uint64_t m_key = 0;
    // The actor whose panel shows the turn clock; none after a set-up.
    int32_t m_clockActor = -1;
};

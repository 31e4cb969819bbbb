#pragma once

#include "ZKLadderBoard.h"
#include "ZKPopupBuild.h"
#include "ZKPopupObject.h"
#include "ZKRequestShared.h"

#include "engine/Handle.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine
class ZKUISound;

// The ladder game: a play (the first after the daily reset free, later ones
// after a rewarded ad and their cooldown), a lane picked at the top of a new
// ladder, the bird walking it down across every rung it meets, and the
// reward at the lane it ends in. A play cannot be stopped once its lane is
// picked: the input is locked until the reward is asked for.
class ZKPopup_LadderGame final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_LadderGame";
    static constexpr const char* WalkLock = "coPlayLadderGame";
    static constexpr int32_t Lanes = 5;
    static constexpr int32_t Rows = 7;
    struct Texts
    {
        static constexpr uint32_t Title = 901959;
        static constexpr uint32_t Free = 901960;
        static constexpr uint32_t WatchAd = 901961;
        static constexpr uint32_t PickLane = 901962;
        static constexpr uint32_t Close = 901963;
    };
    // The bird's chirp at every hop of its walk.
    static constexpr uint32_t BirdSoundID = 9103;
    enum class State
    {
        Start,
        LaneChoice,
        Walk,
        Reward,
    };
    // Editor values.
    float m_MovingDurationPerDot = 0.3f;
    float m_MovingDurationMulFactorXLine = 2.0f;
    int32_t m_InitRowCount = 1;
    int32_t m_AddRowCountMin = 0;
    int32_t m_AddRowCountMax = 2;
    // The bird's hop: one cycle of its walk, which also paces the pause at the end.
    float m_BirdMoveClipSeconds = 0.4f;
    // The drawn ladder stands this long before the bird sets off.
    static constexpr float LadderShowSeconds = 1.0f;
    // A turning stud pops in from this scale.
    static constexpr float SpotPopScale = 1.8f;
    static constexpr float SpotPopSeconds = 0.2f;
    // A node's trail pieces, as the walk leaves it: down, right, left.
    enum class Way : int32_t
    {
        Down = 0,
        Right = 1,
        Left = 2,
    };

    static void RegisterTemplate(engine::TemplateLibrary& library);
    // Opens the popup; onEnd runs however it closes.
    static bool Open(std::function<void()> onEnd);

    void OnClickPlay();
    void OnClickClose();
    void OnSelectWay(int32_t lane);

    State GetState() const { return m_state; }
    const ZKLadderBoard& GetBoard() const { return m_board; }
    const std::vector<uint32_t>& GetRewards() const { return m_rewards; }
    // The reward the last walk ended on; 0 before one.
    uint32_t GetWonReward() const { return m_won; }
    engine::Object* GetLaneButton(int32_t lane) const;
    engine::Object* GetBird() const { return m_bird.Get(); }
    // A segment's time: down, or across a rung.
    float SegmentSeconds(int32_t from, int32_t to) const;
    // How much of a node's trail piece is lit (0 .. 1).
    float GetTrailFill(int32_t cell, Way way) const;
    bool IsSpotShown(int32_t cell) const;
    // The lane's reward picture: false while a mystery prize stands there.
    bool IsRewardShown(int32_t lane) const;
    // The reward a walk ending in the lane gives.
    uint32_t RewardOfLane(int32_t lane) const;
    // Where in the reward list the reward of a walk ending in the lane lies.
    static size_t RewardIndexOfLane(int32_t lane, size_t rewardCount);
    // The item each lane's end shows: that of the reward a walk ending there
    // gives, or 0 where that reward names no single item (a mystery box).
    static std::array<uint32_t, Lanes> LaneItems(const std::vector<uint32_t>& rewards,
                                                 const std::function<uint32_t(uint32_t reward)>& itemOf);

    // Built by the template.
    engine::Handle<engine::Object> m_ButtonGroup;
    engine::Handle<engine::Object> m_SelectExplainGroup;
    engine::Handle<engine::Object> m_NodeGroup;
    engine::Handle<engine::Object> m_PlayButton;
    engine::Handle<engine::ui::Label> m_PlayLabel;
    engine::Handle<engine::ui::Label> m_AdsSkipLabel;
    std::array<engine::Handle<engine::Object>, Lanes> m_LaneButtons;
    std::array<ZKPopupItemIcon, Lanes> m_Icons;
    std::array<engine::Handle<engine::Object>, Lanes> m_Mysteries;
    // Per cell: the right-hand rung, the turning stud and the trail pieces.
    std::vector<engine::Handle<engine::ui::Sprite>> m_Rungs;
    std::vector<engine::Handle<engine::ui::Sprite>> m_Spots;
    std::vector<std::array<engine::Handle<engine::ui::Sprite>, 3>> m_Trails;
    engine::Handle<engine::Object> m_bird;
    engine::Handle<engine::ui::Sprite> m_birdSprite;
    engine::Handle<ZKUISound> m_BirdSound;
    // Per cell: the time left of its stud's pop.
    std::vector<float> m_spotPop;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs&) override;
    bool OnInitialize() override { return true; }
    void OnHide() override;
    bool TryClose() override;
    void Update() override;

private:
    void ResetView();
    void RefreshPlayState();
    void ShowIcons();
    void StartLaneChoice();
    void DrawLadder();
    void ResetNodes();
    void ShowSpot(int32_t cell);
    void StepWalk(float dt);
    void StepBird(float dt);
    void FinishWalk();
    void OnReward(const ZKRequestRecordPtr& answer);
    engine::Vector3 CellPosition(int32_t cell) const;

    ZKLadderBoard m_board;
    ZKRandom m_random;
    std::vector<uint32_t> m_rewards;
    State m_state = State::Start;
    float m_refresh = 0.0f;
    size_t m_segment = 0;
    float m_progress = 0.0f;
    // Before the walk the ladder stands; after it the bird's last hop ends.
    float m_wait = 0.0f;
    bool m_walked = false;
    bool m_birdHopping = false;
    float m_birdTime = 0.0f;
    uint32_t m_won = 0;
    bool m_locked = false;
};

#pragma once

#include "ZKGridPoint.h"
#include "ZKHudPlay.h"
#include "ZKPresentationRandom.h"
#include "ZKUIActorObjectManager.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class UIIngameMergeMatchGoldUIInfo;
class ZKAlbumUIManager;
class ZKUIGlobalCommonAutoHide;
class ZKUIActorObject;
class ZKUIBoard;
class ZKUICellObject;
class ZKUIBlockSelectInfo;
class ZKUIBlockSelectModeGroup;
class ZKUIIngameFocusBlock;
class ZKUIIngameTimeLineEffect;
class ZKUIIngameSkipBtn;
class ZKUIIngameTopInfo;
enum class ZKActorSide : int32_t;
enum class ZKBoardAnimationKind : int32_t;

namespace engine
{
class DrawList;
struct InputEvent;
namespace ui
{
class Label;
class Panel;
class Sprite;
class SpriteSource;
class TweenAlpha;
class TweenColor;
class TextMetrics;
class UIInput;
class UIRoot;
} // namespace ui
} // namespace engine

// The in-game screen around the board: the top info, the actor panels, the
// block-select banner and dims, the finish-time group with its skip button,
// the selected-block marker, the multi-round backgrounds, the Merge Match
// remaining time and the PvP disconnect panel.
//
// While IgnoreDirect is set (a stored play replays without presentation)
// every presentation operation does nothing and the queries keep answering.
class ZKUIIngameMain final : public engine::Component
{
public:
    using Action = std::function<void()>;

    ZKUIIngameMain();
    ~ZKUIIngameMain() override;

    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UIIngameMain";
    static constexpr float BlockSelectModeAlpha = 0.70588f;
    static constexpr float FinishTimeAlphaValue = 0.70588f;
    static constexpr float BlockSelectModeAlphaTweenDuration = 0.12f;
    // The finish-time dim and the actor area's fade.
    static constexpr float FinishTimeAlphaDuration = 0.3f;
    static constexpr float ActorManagerFadeDuration = 0.3f;
    static constexpr double MergeMatchRemainTimeInterval = 0.2;
    // Above this many seconds left the Merge Match window's time is not shown.
    static constexpr int64_t MergeMatchRemainTimeShownBelow = 10800;
    static constexpr uint32_t MergeMatchRemainTextId = 688130;
    // What is placed under the board keeps this far from the frame and from
    // the screen's bottom edge.
    static constexpr float BoardFrameGap = 5.0f;
    static constexpr float ScreenEdgeGap = 5.0f;
    static constexpr float MergeMatchRemainTimeHeight = 50.0f;
    // What the frame behind the board adds to the cells' height (both sides).
    static constexpr float BoardFrameMargin = 52.0f;
    // The album's character stands left, between the top info and the board.
    static constexpr engine::Vector3 AlbumParentPosition{-270, 372, 0};

    // The board's panels: their own order under the rest of the scene's UI,
    // and raised over it (the tutorial's layer among it) while a tutorial
    // focuses cells. The actor area follows the raise in PvP only, where the
    // panels are part of what the focus shows.
    static constexpr int BoardSortingOrder = -10;
    static constexpr int FocusBoardSortingOrder = 1;
    static constexpr int FocusBlockPanelDepth = 80;
    // At rest the actor area sorts with the screen's frame and dims (0): one
    // step under them would hide the panels behind the board's frame.
    static constexpr int ActorPanelSortingOrder = 0;
    static constexpr int ActorPanelDepth = 16;
    static constexpr int FocusActorPanelSortingOrder = 1;
    static constexpr int FocusActorPanelDepth = 85;
    // What a focus that asks for it adds to the board's high panel.
    static constexpr int FocusAddHighBlockPanelDepth = 20;
    // The block-select lift: over the dim and the actor area, under the
    // banner and its cancel buttons.
    static constexpr int BlockSelectLiftPanelDepth = 20;
    int m_BlockPanelDepth = 0;

    engine::Handle<engine::Object> m_PauseBtn;
    engine::Handle<engine::Object> m_StartGameLockerGroup;
    engine::Handle<engine::Object> m_FinishTimePanel;
    engine::Handle<engine::Object> m_TopInfoUIParent;
    engine::Handle<engine::Object> m_MultiRoundGroup;
    engine::Handle<engine::Object> m_MultiRoundBGTop;
    engine::Handle<engine::Object> m_MultiRoundBGBottom;
    engine::Handle<engine::Object> m_MergeMatchRemainTimeGroup;
    engine::Handle<engine::Object> m_MergeMatchRemainTimeParent;
    engine::Handle<engine::ui::Label> m_MergeMatchRemainTimeLabel;
    engine::Handle<engine::Object> _disconnectPanel;
    engine::Handle<engine::ui::Label> _disconnectSubject;
    engine::Handle<engine::ui::Label> _disconnectContext;
    engine::Handle<engine::ui::Sprite> m_LockerBG;
    engine::Handle<engine::ui::Sprite> m_MultiBG;
    engine::Handle<engine::ui::Panel> m_NotBGGroupPanel;
    engine::Handle<engine::ui::Panel> m_IngameActorManagerPanel;
    // Where the fish-upgrade booster's direct starts: the board frame's middle.
    engine::Handle<engine::Object> m_FishUpgradeStarTransform;
    engine::Handle<ZKUIActorObjectManager> m_UIActorObjectManager;
    engine::Handle<ZKUIBlockSelectInfo> m_BlockSelectInfo;
    // Over the block-select dim: the chosen item's button stands on it
    // while the tray is hidden.
    engine::Handle<ZKUIBlockSelectModeGroup> m_BlockSelectModeGroup;
    engine::Handle<ZKUIIngameFocusBlock> m_FocusBlock;
    // The notch at the tip of the running turn clock's bar.
    engine::Handle<ZKUIIngameTimeLineEffect> m_TimeLineEffect;
    engine::Handle<ZKUIIngameSkipBtn> m_FinishTimeSkipBtn;
    engine::Handle<UIIngameMergeMatchGoldUIInfo> m_MergeMatchGoldGroup;
    // Where the album's character stands, and the cover over it in PvP.
    engine::Handle<engine::Object> m_AlbumParent;
    engine::Handle<engine::Object> _pvpAlbumLockPanel;
    engine::Handle<ZKAlbumUIManager> m_AlbumUIManager;
    // The common auto-hide message: a short notice over the screen.
    engine::Handle<ZKUIGlobalCommonAutoHide> m_CommonAutoHide;

    // Builds the screen (the template's layout) as a new root object.
    static ZKUIIngameMain* Create(engine::World& world);

    // What reads the play's clock for the Merge Match window: seconds left.
    std::function<int64_t()> MergeMatchRemainSeconds;
    // The player's current album, whose character the screen shows (none: 0).
    std::function<uint32_t()> CurrentAlbumUID;

    bool Initialize(Action changeSettingAction, Action pauseAction, bool isPvp);
    // The set-up for a play: the panels, the top info and the rest at once.
    void Settings(const ZKHudPlay& play);
    void UpdateUI();
    void Clear();
    void Release();
    void OnClickPause();
    void Draw(engine::DrawList& list, engine::ui::SpriteSource& sprites, engine::ui::TextMetrics& metrics);
    // Where a point of this screen's world shows on the window.
    engine::Vector2 ToWindow(engine::Vector3 world) const;
    // A point of the board view's world where this screen draws it, z = 0.
    engine::Vector3 FromBoard(engine::Vector3 world) const;
    bool HasPlay() const { return m_play.Info != nullptr; }
    // The common auto-hide message at (x, y) from the screen's centre, unless
    // one is already showing or `force` is set.
    void ShowToast(const std::string& text, float x = 0, float y = 0, bool force = false);
    // A pointer event (back-end logical pixels) for the screen's buttons:
    // true when one of its widgets took it. A hidden screen takes nothing.
    bool OnPointer(const engine::InputEvent& event, double time);

    // The view interface the render bridge reaches the screen through.
    // The play's board view; none without a play or a board view.
    ZKUIBoard* GetUIBoard() const;
    ZKUICellObject* GetCellObject(int x, int y) const;
    void PlayBoardAnimation(ZKBoardAnimationKind kind);
    void UpdateCellActive(int top, int bottom);
    bool IsExistSupplyImageType() const;
    void HideSupplyImageAll(float duration);
    // A new Merge Match block: the gold track checks what was reached.
    void UpdateMergeMatchGoldGroupUI(int kind, int value);
    void AddGradePoint(int64_t n);
    void SetGradePoint(int64_t n);
    void DecMoveTurnCount();
    void ShowTalkBalloon(const std::string& text);
    void DeactivePvpDisconnectPanel();
    void SetPvpDisconnectContext(const std::string& subject, const std::string& context);
    engine::Vector3 GetMoveTurnLabelWorldPos() const;
    ZKUIActorObject* GetUIActorObjectByPlayerType(ZKActorSide side) const;
    ZKUIActorObject* GetUIActorObjectByPlayerID(int32_t actorId) const;
    engine::Vector3 GetSkillStartWorldPos(ZKActorSide side) const;
    engine::Vector3 GetCenterTargetWorldPosition(ZKActorSide side) const;
    engine::Vector3 GetCenterItemIconObjectWorldPosBySKillRefUID(uint32_t skillRefUid) const;
    engine::Vector3 GetCenterItemIconObjectWorldPosByItemUID(uint32_t itemUid) const;
    // A point on the own item button's picture, drawn from the screen's own
    // random so the play's sequence never moves.
    engine::Vector3 GetRandomItemIconObjectWorldPosBySKillRefUID(uint32_t skillRefUid);
    // The board view's cell size; 0 without a board view.
    int UICellSizeX() const;
    int UICellSizeY() const;
    // No effect: kept for the callers that still make them.
    void ChangeSkillUI() {}
    void PlayBoardAreaDirect(int /*n*/) {}
    engine::Vector3 GetFishUpgradeStartWorldPos() const;
    void UpdateActiveSkillUI(ZKActorSide side);
    void IncMissionIconObjectCount(int missionIndex);
    engine::Vector3 GetMissionIconObjectWorldPos(int missionIndex) const;
    engine::Vector2 GetMissionIconObjectSize(int missionIndex) const;
    engine::Vector3 GetTopInfoMoveTurnIconWorldPosition() const;
    void IncMoveTurnCount(int n);
    void PlayIncMoveTurnAnim();
    engine::Vector3 GetRewardGoldIconWorldPos() const;
    void AddRewardGold(int32_t n);
    void SetActiveStartGameLocker(bool on);
    void SetActiveMissionIconAll(bool on);
    void SetActiveUserIconAll(bool on);
    void SetActiveMultiLineBGTop(bool on);
    void SetActiveMultiLineBGBottom(bool on);
    void IncMissionIconObjectMaxCount(int missionIndex);
    void SetNotBGGroupHide(bool hide);
    bool IsNeedActiveSkillDirect(ZKActorSide side) const;
    bool GetIgnoreDirect() const { return m_ignoreDirect; }
    void SyncCurrSkillCollectCount(ZKActorSide side);

    // What the in-game flow and the tutorial ask of the screen itself.
    void SetIgnoreDirect(bool on) { m_ignoreDirect = on; }
    int64_t GetTotalGradePoint() const { return m_totalGradePoint; }
    int32_t GetTotalRewardGold() const { return m_totalRewardGold; }
    const engine::ui::Sprite* GetBoardFrame() const;
    // How far the board views' outline reaches past the frame, top and bottom.
    float GetBoardOutlineOutset() const;
    int64_t GetPendingGradePoint() const { return m_pendingGradePoint; }
    void UpdateRemainMoveTurnLabel();
    void PlayDecMoveTurnAlarm();
    void RemoveMoveTurnCount(int n);
    void SetRewardGold(int32_t n);
    void SetGoldNoDirect(int32_t n);
    void SettingForGoldUI();
    void SetActiveGoldUIInfo(bool on);
    void SetActiveFinishTimeDirectGroup(bool on);
    void SetActiveFinishTimeSkipBtn(bool on);
    void PlayFinishTimeSkipButtonDirect();
    void HideFinishTimeSkipButtonDirect();
    void SetFinishTimeSkipFunc(Action action) { m_finishTimeSkipAction = std::move(action); }
    void StartBlockSelectMode(bool immediate);
    void CancelBlockSelectMode();
    void DeActiveBlockSelectMode();
    bool IsBlockSelectModeOn() const { return m_blockSelectModeOn; }
    void SetActiveSkillSelectBoardLockerAll(ZKUIActorObjectManager::BoardTarget target);
    void SetUserSelectModeFlag(ZKActorSide side, uint32_t skillUid, uint32_t itemUid);
    void SetBlockModeCancelBtnPosition(uint32_t skillUid, uint32_t itemUid, ZKActorSide side);
    void SetActiveItemCancelBtn(bool on);
    void SetActiveSkillCancelBtn(bool on);
    void PlaySelectedBlockDirect(ZKGridPoint cell);
    void StopSelectedBlockDirect();
    void SetCurrentTimeSlider(int32_t actorId, float ratio, float remainSeconds);
    bool SetCurrentPlayerUI(int32_t actorId);
    void SetActiveSkillEffectObject(bool on);
    // On: the actor panels and the pause icon fade out (the stage is over);
    // off: both shown at once.
    void SetActiveActorManagerAlpha(bool on);
    // The story's background fade: the screen draws none of its own.
    void PlayFadeBGDirect(bool fadeIn, float duration);
    void ShowRemainTurnBalloon(int turns);
    ZKUIActorObject* GetActorObjectByIndex(int index) const;
    // The board's block panel depth (its other panels keep their places
    // around it) and the sorting order of all its panels.
    void SetBlockPenelDepth(int depth);
    void SetSortingOrder(int order);
    void SetBlockPenelDepthForFocus(bool on);
    void SetAddHighBlockPanelDepth(int depth);
    void ResetAddHighBlockPanelDepth();
    // The tutorial's lockers over every cell but the focus cells: at once,
    // faded in over a time, faded out over a time and then taken away (the
    // depths come back with it), or taken away at once.
    void ShowTutorialFocusLocker(const std::vector<ZKGridPoint>& cells);
    void DelayTutorialFocusLocker(const std::vector<ZKGridPoint>& cells, float duration);
    void DelayHideTutorialFocusLockerAll(float duration);
    void HideTutorialFocusLockerAll();
    // A tutorial's focus on or off: the raise (with the added high depth
    // when `raise` is set) and the lockers, after `delay` seconds when above 0.
    void SetTutorialFocus(bool on, bool raise, const std::vector<ZKGridPoint>& cells, float delay);
    bool IsTutorialFocusHidePending() const { return static_cast<bool>(m_focusHide); }
    void SetActiveMultiLineGroup(bool on);
    void SetActiveSupplyTypeAll(bool on);
    void InitMultiLineBGActive();
    void OnFinishTimeSkip();
    void UpdateMergeMatchRemainTime();
    bool IsMergeMatchRemainTimerRunning() const { return static_cast<bool>(m_remainTimer); }

    ZKUIIngameTopInfo* GetTopInfo() const;
    // Where the talk and turns-left balloons point: the album character's balloon.
    engine::Vector3 GetCharacterBalloonPosition() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetupForPlay();
    // The frame behind the board takes the board's size and place.
    void FitBoardFrame(const ZKHudPlay& play);
    void PlaceUnderBoardFrame();
    void PlayBlockSelectDim(bool on, float duration);
    // Lifts the flagged item buttons over the dim (on) or sends every one home.
    void SetActiveBlockSelectLift(bool on);
    void TweenMultiBGColor(engine::Color to, float duration);
    void CancelMergeMatchRemainTimer();
    bool IsMergeMatchShown() const;

    engine::Handle<ZKUIIngameTopInfo> m_topInfo;
    engine::Handle<engine::ui::UIRoot> m_uiRoot;
    std::unique_ptr<engine::ui::UIInput> m_input;
    engine::Handle<engine::ui::TweenColor> m_lockerBGTween;
    engine::Handle<engine::ui::TweenColor> m_multiBGTween;
    engine::Handle<engine::ui::TweenAlpha> m_finishTimeAlpha;
    engine::Handle<engine::ui::TweenAlpha> m_actorManagerAlpha;
    engine::Handle<engine::ui::TweenAlpha> m_topSettingAlpha;
    ZKHudPlay m_play;
    Action m_changeSettingAction;
    Action m_pauseAction;
    Action m_finishTimeSkipAction;
    engine::RoutineId m_remainTimer{};
    engine::RoutineId m_focusHide{};
    ZKPresentationRandom m_presentationRandom;
    int64_t m_pendingGradePoint = 0;
    int64_t m_totalGradePoint = 0;
    int32_t m_totalRewardGold = 0;
    bool m_ignoreDirect = false;
    bool m_notBGGroupHidden = false;
    bool m_blockSelectModeOn = false;
    // The Merge Match window had time left during this play: only then is
    // there a window to count down.
    bool m_mergeMatchWindowSeen = false;
};

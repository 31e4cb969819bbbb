#pragma once

#include "ZKGridPoint.h"
#include "ZKIngameProcess.h"
#include "ZKPlayCommand.h"
#include "ZKPvpPackets.h"
#include "ZKTutorialData.h"

#include <cstdint>
#include <vector>

class ZKBlock;
class ZKActor;
class ZKBlockAI;
class ZKIngameConsumeItem;
class ZKSkillInstance;
struct ZKPossibleMove;

// The state in which the current actor chooses the turn's command: a
// player's or a bot's swap, tap or skill, a replayed command of a resumed
// play, or the peer's command in PvP. It checks, applies and records the
// command, and hands over to ProcessBlockLoop or PreEndTurn.
class ZKIngameProcess_InputIdle final : public ZKIngameProcess
{
public:
    // Entries of the game mode.
    void OnSwapInput(uint32_t uidA, uint32_t uidB);
    void HandleTouchDown(uint32_t uid);
    bool HandleSelectBlock(uint32_t uid);
    // The skill button of one of the current actor's skills; uid 0 is its
    // first skill, the one its gauge shows.
    void HandleSkillButton(uint32_t skillUid);
    void HandleItemButton(uint32_t itemUid);
    void ExecuteSkillForAI(uint32_t skillUid, uint32_t uid1, uint32_t uid2);
    void CancelSelect();
    void SendEmotion(uint32_t emotionId);
    void ShowEmotionOf(int32_t actorId, uint32_t emotionId);
    // The current actor's skill named by its uid (the HUD's and the bot's
    // requests) or by its place in the actor's list (what a play record and
    // a PvP command carry); false unless that skill is there and charged.
    bool UseSkillAt(uint32_t skillUid, ZKGridPoint a, ZKGridPoint b);
    bool UseListedSkillAt(uint32_t index, ZKGridPoint a, ZKGridPoint b);
    bool UseItemAt(uint32_t itemUid, ZKGridPoint a, ZKGridPoint b);
    bool SwapBlocks(ZKGridPoint a, ZKGridPoint b, bool possible);
    bool EndTurnByCommand(int32_t actorId);
    bool ReplayCommand(const ZKPlayCommand& command);
    void ReviveActor(int32_t actorId, bool isAds);
    bool AddBoughtItem(uint32_t itemUid, int32_t count, ZKPlayCommandKind kind);
    void TakeShopItem(uint32_t itemUid, int32_t count);
    // The shop for an item with no use left (not in the finish phase).
    void BuyConsumeItem(uint32_t itemUid);
    // The peer's command; false when it is not for the current actor or the
    // boards differ.
    bool ApplyPvpCommand(const ZKPvpPacket_Command& packet);

    // The bot of the current actor acts once its thinking time is over.
    void UpdateBot();
    bool IsCurrentActorAuto() const;
    uint32_t GetSelectedBlockUid() const { return m_selectedBlockUid; }
    // The skill waiting for its target block in select mode; 0 when none.
    uint32_t GetSelectedSkillUid() const { return m_selectedSkillUid; }
    // The consume item waiting for its target block; 0 when none.
    uint32_t GetSelectedItemUid() const { return m_selectedItemUid; }

protected:
    bool OnEnter(const ZKIngameProcessArg* arg) override;
    void OnStep() override;
    void OnUpdate(const ZKIngameFrame& frame) override;
    void OnExit() override;

private:
    bool IsCommitted() const;
    bool CanAcceptInput() const;
    bool CanTouchBoard() const;
    bool IsTurnTimedOut() const;
    void BeginTurnInput();
    bool TrySwap(uint32_t uidA, uint32_t uidB);
    // A player's swap refused by a wall alone warns on the wall.
    bool IsSwapAllowed(ZKGridPoint a, ZKGridPoint b);
    // A bot may swap outside the play area and move an empty cell. A refusal
    // by the wall between the cells alone sets byWall.
    bool IsSwapAllowed(ZKGridPoint a, ZKGridPoint b, bool bot, bool* byWall = nullptr) const;
    // The bot's finger shows the swap of an opponent's turn.
    void ShowOpponentSwap(ZKGridPoint a, ZKGridPoint b);
    // Both cells in the current actor's play area (in PvP its own half).
    bool IsInOwnArea(ZKGridPoint a, ZKGridPoint b) const;
    void SwapDuringBlockLoop(uint32_t uidA, uint32_t uidB);
    bool TapBlock(uint32_t uid);
    bool ActivateBlock(ZKGridPoint p);
    void ShowRemainTurnWarning();
    // A skill, or the skill of a consume item (itemUid not 0), that needs
    // the player's pick waits for a tapped block.
    void EnterSelectMode(const ZKSkillInstance& skill, uint32_t itemUid = 0);
    void UseItemButton(uint32_t itemUid);
    // The item's explanation opens instead when its slot's flag is not set yet.
    bool ExplainItemFirst(const ZKIngameConsumeItem& item);
    // The skill that waits in select mode: the selected skill or the
    // selected item's; none when it is gone.
    const ZKSkillInstance* SelectedSkill() const;
    // The current actor's consume item of that uid; none when it has none.
    ZKIngameConsumeItem* CurrentItem(uint32_t itemUid) const;
    // The current actor's consume item in a recorded slot; none: nullptr.
    const ZKIngameConsumeItem* ItemAtSlot(uint32_t slot) const;
    // Every item button of the player's panel shows its count again.
    void RefreshItemButtons();
    void ShowItemCount(const ZKActor& actor, const ZKIngameConsumeItem& item);
    void CancelSelectMode();
    std::vector<uint32_t> SelectableBlocks(const ZKSkillInstance& skill);
    bool IsPickable(const ZKBlock& block) const;
    void WarnImpossibleSelect(ZKGridPoint cell);
    void WarnImpossibleSwap(ZKGridPoint cell, bool wall);
    void ExplainSpecialMerge(const ZKPossibleMove& hint);
    bool SelectSkillTarget(uint32_t uid);
    void ForceEndNoMove();
    void ForceChangeTurnPvp();
    // The tapped block becomes the pick of a tap-then-tap swap, and the HUD's
    // focus marker stands over it; false when that block cannot be picked.
    bool SelectBlock(const ZKBlock& block);
    // Drops the pick and takes the marker away.
    void ClearSelection();
    // The possible-swap hint and the fall-arrow wave shown to an idle
    // player; both time themselves from the turn's idle start.
    void ResetHintTimers();
    void UpdateHint();
    void StopHints();
    void StopHintsAndResetTimers();
    void UpdateFallArrow();
    bool IsTutorialStepRunning() const;
    // A lesson on the skill starts with the player's gauge full.
    void FillTutorialSkill();
    void ReportTutorial(ZKTutorialCompleteType op);
    // A recorded command to replay or the opponent's to apply: true when the
    // frame's step is spent on it.
    bool StepRecordedOrNetwork();
    ZKBlockAI* CurrentAI() const;
    ZKGridPoint PointOf(uint32_t uid) const;
    uint32_t UidAt(ZKGridPoint p) const;

    uint32_t m_selectedBlockUid = 0;
    uint32_t m_selectedSkillUid = 0;
    uint32_t m_selectedItemUid = 0;
    // The first pick of a skill that takes two.
    uint32_t m_secondTargetUid = 0;
    bool m_timeoutHandled = false;
    // Play time of the last warning for a touch in the rival's half.
    double m_lastTouchWarning = -1.0;
    // The bot asked this turn, and whether its command is still to arrive.
    bool m_botAsked = false;
    bool m_botDone = false;
    bool m_hintEnabled = true;
    float m_hintInterval = 0.0f;
    double m_lastHintTime = 0.0;
    bool m_arrowEnabled = true;
    double m_idleStartTime = 0.0;
};

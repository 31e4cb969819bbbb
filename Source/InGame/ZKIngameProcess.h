#pragma once

#include "ZKGridPoint.h"
#include "ZKIngameFrame.h"
#include "ZKIngameProcessArg.h"
#include "ZKIngameProcessKindList.h"
#include "ZKIngameProcessRefs.h"
#include "ZKPlayCommand.h"

#include <cstdint>

class ZKIIngameTurnScreen;
class ZKSkillInstance;
enum class ZKActorSide : int32_t;

// One state of the turn machine. The game mode owns one object per kind for
// the whole play, enters and leaves it, and steps it while it is ready: its
// wait is over and no presentation is queued. A state asks for the next one
// by naming its next kind and finishing.
class ZKIngameProcess
{
public:
    using References = ZKIngameProcessRefs;

    virtual ~ZKIngameProcess() = default;
    ZKIngameProcess(const ZKIngameProcess&) = delete;
    ZKIngameProcess& operator=(const ZKIngameProcess&) = delete;

    bool Setup(ZKIngameProcessKind kind, const References& refs);
    // False, and nothing changed, for an argument meant for another state.
    bool Enter(const ZKIngameProcessArg* arg);
    void Update(const ZKIngameFrame& frame);
    void AddElapsedTime(float delta) { m_elapsedTime += delta; }
    virtual bool IsReady() const;
    void Step();
    void Exit() { OnExit(); }
    void Release();

    bool IsFinished() const { return m_isFinished; }
    ZKIngameProcessKind GetKind() const { return m_kind; }
    ZKIngameProcessKind GetNextKind() const { return m_nextKind; }
    float GetElapsedTime() const { return m_elapsedTime; }
    float GetWaitTime() const { return m_waitTime; }
    void Finish() { m_isFinished = true; }
    void SetNextKind(ZKIngameProcessKind kind) { m_nextKind = kind; }
    void ResetElapsedTime() { m_elapsedTime = 0.0f; }
    bool IsWaitOver() const { return m_elapsedTime >= m_waitTime; }
    // Replays of a stored play and simulations never wait.
    void SetWaitTime(float seconds);

protected:
    ZKIngameProcess() = default;

    virtual bool OnInitialize() { return true; }
    virtual void OnUpdate(const ZKIngameFrame&) {}
    virtual void OnStep() = 0;
    virtual bool OnEnter(const ZKIngameProcessArg*) { return true; }
    virtual void OnRelease() {}
    virtual void OnExit() {}

    // Shared operations of the states.
    bool IsReplaying() const;
    bool IsSimulation() const;
    // A resumed play whose recorded actions are used up ends its fast-forward.
    bool EndReplayIfDone();
    void ConsumeTurn();
    // The screen's turn counter after the play's turns changed; not during a
    // fast-forward, whose end sets the screen up again from the play.
    void ShowTurnUsed();
    void ShowTurnsSet();
    // The PvP turn clock of the current actor, and a side's gauge after its
    // skill was used; likewise not during a fast-forward.
    void ShowTurnClock();
    void ShowSkillCharge(ZKActorSide side);
    // Fall and refill; true when anything moved or appeared.
    bool FullStepDown();
    // One step of the block loop: the accepted action when one is pending,
    // else the board's own work; true while work remains.
    bool RunBlockLoopStep();
    bool RunSwapStep();
    void RefreshMergeMatch();
    bool RunBoardStep();
    bool UseBoostsOnce();
    void PlayGradePointDirect();
    void ResetTurnCounters();
    bool UseSkill(const ZKSkillInstance* skill, uint32_t targetUid1, uint32_t targetUid2);
    bool SwapIndirect(ZKGridPoint a, ZKGridPoint b);
    // Where a swap made during the cascade replays: the block loop's swap
    // point, marked while the turn's own move is still to come. The record
    // keeps a byte of it, so a loop past that takes no such swap.
    static constexpr uint32_t BeforeTheMoveStamp = 128;
    uint32_t SwapPointStamp() const;
    bool CanStampSwapPoint() const;
    void RecordCommand(ZKPlayCommandKind kind, uint32_t value1 = 0, uint32_t value2 = 0, uint32_t value3 = 0);
    bool HasPossibleMove() const;
    bool IsCellChangeIdle() const;
    // The match half of a fall-and-match pass: Busy while a cell change
    // plays, Work when a block-loop step changed the board (a fall is next),
    // Still when the board has settled.
    enum class MatchPass
    {
        Busy,
        Work,
        Still,
    };
    MatchPass RunMatchPass();
    void SaveLastStageRecord();
    void FailLastStageReplay(const ZKPlayCommand& command);

    // The screen to show the play on; none while a stored play fast-forwards.
    ZKIIngameTurnScreen* ShownScreen() const;

    References m_refs;

private:
    bool m_isFinished = false;
    float m_elapsedTime = 0.0f;
    float m_waitTime = 0.0f;
    ZKIngameProcessKind m_kind = ZKIngameProcessKind::None;
    ZKIngameProcessKind m_nextKind = ZKIngameProcessKind::None;
};

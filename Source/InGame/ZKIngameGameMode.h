#pragma once

#include "ZKGridPoint.h"
#include "ZKIIngameCommandReceiver.h"
#include "ZKIIngameHost.h"
#include "ZKIngameFrame.h"
#include "ZKIngameProcess.h"
#include "ZKIngameProcessArg.h"
#include "ZKIngameProcessKindList.h"
#include "ZKPlayCommand.h"
#include "ZKPvpPackets.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class ZKActorManager;
class ZKBlockHitProcessor;
class ZKBoardModel;
class ZKCommandQueue;
class ZKIIngamePresentation;
class ZKIngameContext;
class ZKIngameInfoData;
class ZKIngameInputMode;
class ZKIngamePlayState;
class ZKIngameProcessFactory;
class ZKIngameProcess_InputIdle;
class ZKPlayerInputController;
class ZKGamePropertyData;

// The turn machine of one play: one state object per kind, the current one,
// the moves between them and the bounded steps of a frame. Every command of a
// player, a bot or the peer reaches InputIdle through it, and it decides when
// a stage has ended. The context picks one concrete mode per play.
class ZKIngameGameMode : public ZKIIngameCommandReceiver
{
public:
    struct Parts
    {
        ZKActorManager* Actors = nullptr;
        ZKIngameInfoData* Info = nullptr;
        ZKIngamePlayState* State = nullptr;
        ZKBoardModel* Board = nullptr;
        ZKCommandQueue* Commands = nullptr;
        ZKIIngamePresentation* Presentation = nullptr;
        ZKIngameInputMode* InputMode = nullptr;
        ZKPlayerInputController* Input = nullptr;
        ZKBlockHitProcessor* BlockProcess = nullptr;
        ZKIngameContext* Context = nullptr;
        ZKIIngameHost* Host = nullptr;
        const ZKGamePropertyData* Properties = nullptr;
    };

    // At most this many immediate steps run in one frame.
    static constexpr int MaxStepsPerFrame = 10;

    ~ZKIngameGameMode() override;
    ZKIngameGameMode(const ZKIngameGameMode&) = delete;
    ZKIngameGameMode& operator=(const ZKIngameGameMode&) = delete;

    // Creates the states of kinds 1 to 11 through the factory; answers
    // OnInitialize. False also when a kind has no state.
    bool Init(const Parts& parts, const ZKIngameProcessFactory& factory);
    bool Start();
    void Update(const ZKIngameFrame& frame);
    // True when the current state changed; a request for the current state
    // changes nothing.
    bool ChangeState(ZKIngameProcessKind kind, const ZKIngameProcessArg* arg = nullptr);
    void Reset();
    void Release();

    ZKIngameProcessKind CurrentKind() const;
    ZKIngameProcess* GetCurrentState() const { return m_current; }
    ZKIngameProcess* GetState(ZKIngameProcessKind kind) const;
    ZKIngameProcess_InputIdle* GetInputIdle() const { return m_inputIdle; }
    bool IsGameOver() const;
    bool CanPause() const;
    bool IsInputIdle() const;
    bool IsBlockLoopInPhaseTwo() const;
    ZKStageResult GetStageResult() const;
    bool IsStageEnded() const { return GetStageResult() != ZKStageResult::Continue; }
    bool GoToPreStartTurn(int32_t actorId);
    bool GoToInputIdle(float timeLimit);
    bool GoToEndGame(bool isClear);

    // Overridable slots.
    virtual void UseItem(int32_t playerId, uint32_t itemUid, ZKGridPoint a, ZKGridPoint b);
    virtual float GetElapsedTime() const { return 0.0f; }
    virtual std::optional<ZKPvpPacket_Command> GetNetworkCommand() { return std::nullopt; }
    // After InputIdle applied (or refused) the peer's command from
    // GetNetworkCommand: the network mode moves its room's turn on.
    virtual void OnNetworkCommandApplied(bool) {}
    virtual void RestoreElapsedTime(int32_t) {}
    virtual bool UseSkillAt(uint32_t skillUid, ZKGridPoint a, ZKGridPoint b);
    virtual bool ApplyItem(int32_t playerId, uint32_t itemUid, ZKGridPoint a, ZKGridPoint b);
    virtual void OnFrame(const ZKIngameFrame&) {}
    // Ends a turn: the next actor, the stage result, then EndGame or the
    // next turn's PreStartTurn.
    virtual void NextTurn(bool changeActor);
    virtual bool StartInputIdleWithTurnLimit();
    virtual bool OnInputTimeout();
    virtual bool SendEmotion(int32_t actorId, uint32_t emotionId);
    virtual bool SwapBlocks(ZKGridPoint a, ZKGridPoint b, bool success);
    // True while a command must come back from the room before it runs.
    virtual bool HoldForNetwork() { return false; }
    // EndGame asks once the end is shown, just before the result is taken:
    // the network mode takes a draw the room holds over this play's result.
    // False holds the end: the room has not yet answered the move that
    // made it.
    virtual bool SettleEnding() { return true; }
    // True while this play's own command for the current turn is on its way
    // through the room and has not come back yet.
    virtual bool IsAwaitingOwnCommand() const { return false; }
    virtual bool StartFirstTurn();
    virtual bool IsSimulation() const { return false; }
    // The application was paused or resumed (real time since start-up, in
    // seconds); the network mode tells its room.
    virtual void OnApplicationPause(bool /*paused*/, double /*realTimeSec*/) {}
    // Seconds the application stood paused since the turn clock last asked.
    virtual float TakePausedSeconds() { return 0.0f; }
    // True between a pause and its resume. The desktop loop keeps running
    // frames while minimised: the turn clock stands still for them and takes
    // the paused seconds once, on resume.
    virtual bool IsApplicationPaused() const { return false; }

    // Commands from the request queue.
    void OnSwapBlock(uint32_t srcBlockUid, uint32_t dstBlockUid) override;
    void OnSrcSelectSwapBlock(uint32_t blockUid) override;
    void OnSelectBlock(uint32_t blockUid) override;
    void OnSelectSkill(uint32_t skillUid) override;
    void OnSelectItem(uint32_t itemUid) override;
    void OnExecuteSkillForAI(uint32_t skillUid, uint32_t targetBlockUid, uint32_t value03) override;
    void OnCancelSelectBlockMode() override;
    void OnSelectEmotion(uint32_t emotionId) override;

    // Requests of the states and the context.
    bool RequestSkillAt(uint32_t skillUid, ZKGridPoint a, ZKGridPoint b);
    bool RequestSwap(ZKGridPoint a, ZKGridPoint b, bool success);
    void ShowEmotion(int32_t actorId, uint32_t emotionId);
    bool ApplyRecordedCommand(const ZKPlayCommand& command);
    void Revive(int32_t actorId, bool isAds);
    void ApplyBoughtItems(const std::vector<std::pair<uint32_t, int32_t>>& items);
    // The consume item shop for an item of the play; a purchase reaches the
    // turn's input as a bought item.
    void OpenConsumeItemShop(uint32_t itemUid);
    void SendFailRequest(bool isGiveUp, ZKIIngameHost::ResponseCallback onResponse);
    // The blocks a failed puzzle left on the board.
    int32_t CountPuzzleBlocksLeft() const;
    // The remaining count of the mission at the index: 0 when it is done,
    // -1 when the stage has no such mission.
    int64_t GetMissionRemainAt(int index) const;
    void ReenterStage(bool retry);
    void SendEndStage();
    void SendEndStageWin();
    void ConfirmGiveUp();
    void ConfirmLeave();
    void ClearStoredStageInfo();

    const Parts& GetParts() const { return m_parts; }
    // Told after every change of state, once the new state was entered: play
    // logs, digests and tests follow the turn machine through it.
    std::function<void(ZKIngameProcessKind)> OnStateEntered;

protected:
    ZKIngameGameMode() = default;

    virtual bool OnInitialize() = 0;
    virtual void OnRelease() = 0;

    Parts m_parts;

private:
    void StepStateMachine(const ZKIngameFrame& frame);
    static bool IsOneStepKind(ZKIngameProcessKind kind);

    ZKIngameProcess* m_current = nullptr;
    std::array<std::unique_ptr<ZKIngameProcess>, static_cast<size_t>(ZKIngameProcessKindCount)> m_states;
    ZKIngameProcess_InputIdle* m_inputIdle = nullptr;
};

#pragma once

#include "ZKFallPath.h"
#include "ZKIRenderSink.h"
#include "ZKRenderPorts.h"
#include "ZKRenderProcessManager.h"

#include <cstdint>
#include <vector>

class ZKBlock;
class ZKBlockPropertyData;
class ZKBlockRecord;
class ZKBoardModel;
class ZKGamePropertyData;
class ZKIngameInfoData;
class ZKSkillPropertyData;
enum class ZKCornerMask : int32_t;
enum class ZKVirtualShockShape : int32_t;
enum class ZKSideMask : int32_t;

// The one object through which a play's logic reaches the presentation: it
// hands out pooled records and queues them (it is the logic's render sink),
// answers whether the presentation is busy, estimates fall times, and builds
// the board's render blocks and cover layers. Two flags cut the presentation
// off: SkipRender drops new records, RenderDisabled drops them and stops
// the frame's update and the questions.
class ZKRenderManager final : public ZKIRenderSink
{
public:
    struct Services
    {
        const ZKBoardModel* Board = nullptr; // required
        ZKIRenderBlocks* Blocks = nullptr;   // required
        ZKIBoardViewPort* BoardView = nullptr;
        ZKIRenderEffectPort* Effects = nullptr;
        ZKIRenderSoundPort* Sound = nullptr;
        ZKIngameInfoData* Info = nullptr;
        const ZKGamePropertyData* Properties = nullptr; // none: the defaults
        const ZKBlockPropertyData* BlockProperties = nullptr; // none: the defaults
        const ZKSkillPropertyData* SkillProperties = nullptr;
    };

    ZKRenderManager() = default;
    ~ZKRenderManager() override;
    ZKRenderManager(const ZKRenderManager&) = delete;
    ZKRenderManager& operator=(const ZKRenderManager&) = delete;

    bool Initialize(const Services& services);
    void Release();
    // The frame: processors, then due records, then the routines; the
    // render blocks are stepped by their own manager right after.
    void Update(float delta);
    void ClearRenderWork();
    void Reset();
    // Set: the work and the effects showing go, then SkipRender drops what
    // comes; cleared: records play again.
    void SetSkipRender(bool skip);

    bool SkipRender = false;
    bool RenderDisabled = false;

    // The logic's render sink.
    ZKRenderData* CreateRenderData(ZKRenderKind kind) override;
    ZKRenderData* EnqueueRenderData(ZKRenderData* record) override;
    bool IsSkipping() const override { return SkipRender || RenderDisabled; }
    float GetQueuedEndTime() const override { return m_stepEnd; }
    void BeginStep() override
    {
        LandSkipped();
        m_stepEnd = 0.0f;
    }
    // A flight takes a minimum plus a time per standard distance on the
    // screen; 0 while the presentation is cut off, as headless.
    float GetWingShotFlightTime(ZKGridPoint from, ZKGridPoint to) const override;
    float GetBeeFlightTime(ZKGridPoint from, ZKGridPoint to) const override;
    float GetFirecrackerFlightTime(ZKGridPoint from, ZKGridPoint to) const override;
    // The Merge Match HUD values, passed on to the kinds' HUD port.
    void ShowMergeMatchPoints(int32_t points) override;
    void ShowMergeMatchBestLevel(int32_t level, int64_t gold) override;
    template <class T> T* Create() { return static_cast<T*>(CreateRenderData(T::Kind)); }

    // Ready-made records.
    void QueueSwapSuccess(uint32_t uidA, uint32_t uidB) override;
    void ShowSelectableBlocks(const std::vector<uint32_t>& uids) override;
    void StopPossibleSwapHints() override;
    void StartDueAtOnce() override;
    void QueueSwapFailed(uint32_t uidA, uint32_t uidB) override;
    // The nudge of a swap reserved while the board is busy; only when both
    // render blocks exist and neither is busy or nudging already.
    bool QueueReserveSwap(uint32_t uidA, uint32_t uidB, bool playNudge) override;
    void PlayBlockQuake(uint32_t uid) override;
    void ResetBlockStates() override;
    void PrepareMultiRoundMoveToStart() override;
    void PlayOpponentSwapMove(ZKGridPoint a, ZKGridPoint b, float seconds) override;
    void PlayAISwapFinger(ZKGridPoint from, ZKGridPoint to, float seconds);
    // The row's blocks whose view shows a component of the kind light it up.
    void HighlightRow(ZKUIBlockObjectType kind, int y);
    void StopIdleParticles();
    // The shock wave of a blast through the blocks around it, and the
    // circle waves along a diagonal's four rays.
    void PlayShockWave(ZKGridPoint centre, ZKVirtualShockShape shape, bool isEx, float intervalScale = 1.0f);
    void PlayDiagonalShockWave(ZKGridPoint centre);
    // The listed blocks turn grey (a cement among them greys its cover too);
    // ClearGrayMode brings every block back.
    void GrayOutBlocks(const std::vector<const ZKBlock*>& blocks);
    void ClearGrayMode();
    float GetBlockAnimationLength(uint32_t uid, ZKUIBlockObjectType kind, ZKBlockObjectAnimKind anim) const;
    float GetVehicleMoveShortLength(uint32_t uid) const override;
    void QueueFullStepDown(int32_t fulldownCount) override;
    void QueueCustomFulldownArrow();
    void QueueChangedTurn();

    // Questions the logic waits on.
    bool IsBusy() const;
    bool IsBusyExceptState(ZKRenderBlockStateId state) const;
    bool IsBusyExceptSwapFailed() const { return IsBusyExceptState(ZKRenderBlockStateId::SwapFailed); }
    bool IsEitherBlockBusy(uint32_t uidA, uint32_t uidB) const override;
    // Set by every accepted record, cleared once the scheduler is idle and
    // no render block is busy in any state: what the turn machine waits for.
    bool HasQueuedWork() const { return m_hasQueuedWork; }
    float GetMaxPendingDelay() const;
    // Seconds one block's fall will take on screen, counted in whole frames
    // of the smoothed frame time times speed; the freeze before a fall is not
    // in it. 0 for a block without steps or a step time of 0 or less.
    float EstimateFallDuration(const ZKBlock& block, float startDelay, float speed);
    // The smoothed frame time the estimate counts in; the frame's delta
    // unless set.
    void SetSmoothDeltaTime(float seconds)
    {
        m_smoothDelta = seconds;
        m_smoothFixed = true;
    }

    // Render blocks.
    ZKIRenderBlock* CreateRenderBlock(uint32_t uid);
    void ApplyBlockRecord(const ZKBlockRecord* record);
    void SetVisibleRowRange(int top, int bottom);

    // Board set-up, at once or spread over frames (five blocks a frame, then
    // one cover layer a frame); both leave the board looking the same.
    void BuildBoardRenderBlocks();
    // Starts the spread set-up; StepBoardSetup runs one frame of it and
    // answers true once it has ended.
    void StartBoardSetupRoutine();
    bool StepBoardSetup();
    bool IsBoardSetupRunning() const { return m_setupPhase != SetupPhase::Idle; }
    void RefreshAllCovers();
    void RefreshBrickCovers(int startX, int endX, int startY, int endY);
    void RefreshLinkBrickCovers(int startX, int endX, int startY, int endY);
    void RefreshChocolateCovers(int startX, int endX, int startY, int endY);
    void RefreshCementCovers(int startX, int endX, int startY, int endY);
    void RefreshMushroomLinks(int startX, int endX, int startY, int endY);
    ZKCornerMask GetGimmickCornerMask(int x, int y, ZKBlockType type) const;
    ZKCornerMask GetCoverCornerMask(int x, int y, ZKBlockCover cover) const;
    ZKSideMask GetMushroomLinkMask(int x, int y, const ZKIRenderBlock& block, ZKBlockType type) const;
    int CountOpenCorners(int x, int y) const;

    ZKRenderProcessManager& GetProcessManager() { return m_process; }
    const ZKRenderProcessManager& GetProcessManager() const { return m_process; }
    // Nothing pending or running, every record and processor back in its
    // pool and every busy counter at 0: what a play leaves when it ends.
    bool IsIdleAndBalanced() const;

private:
    enum class SetupPhase
    {
        Idle,
        Blocks,
        Covers,
    };
    // Records of HUD changes handed in while the presentation is cut off:
    // the logic fills them after the hand-over as always, so they land at
    // once at the next step or frame and go back to their pool.
    void LandSkipped();
    const ZKGamePropertyData& Tuning() const;
    float FlightTime(ZKGridPoint from, ZKGridPoint to, float minimum, float standard, float perStandard) const;
    void CollectBoardRecords();
    void BeginApplyBlockRecords();
    void ApplyOneRecord(ZKBlockRecord* record, bool routineForm);
    void RefreshCornerLayer(int startX, int endX, int startY, int endY, ZKBlockType type, ZKCoverLayer layer);
    void RefreshCoverLayer(int index);
    // A busy render block in a state other than the four; the busy queries
    // count every render block, the queued flag only active ones.
    bool AnyBlockBusy(bool activeOnly, ZKRenderBlockStateId except1, ZKRenderBlockStateId except2,
                      ZKRenderBlockStateId except3, ZKRenderBlockStateId except4) const;

    Services m_services;
    ZKRenderProcessManager m_process;
    std::vector<ZKRenderData*> m_skipped;
    ZKFallPath m_fallPathPlayer;
    bool m_hasQueuedWork = false;
    float m_stepEnd = 0.0f;
    float m_smoothDelta = 0.0f;
    bool m_smoothFixed = false;
    bool m_initialised = false;
    std::vector<ZKBlockRecord*> m_setupRecords;
    std::vector<uint32_t> m_selectable; // glowing for the waiting skill
    size_t m_setupNext = 0;
    int m_setupLayer = 0;
    bool m_setupTrailingFrame = false;
    SetupPhase m_setupPhase = SetupPhase::Idle;
};

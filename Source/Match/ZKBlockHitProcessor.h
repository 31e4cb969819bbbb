#pragma once

#include "ZKBetweenStepState.h"
#include "ZKBlock.h"
#include "ZKBlockListPool.h"
#include "ZKBlockProcessSettings.h"
#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKBoardTypes.h"
#include "ZKGimmickReactionList.h"
#include "ZKGridPoint.h"
#include "ZKIMatchPatterns.h"
#include "ZKIPlayAreaProvider.h"
#include "ZKIRenderSink.h"
#include "ZKKeptTypeCells.h"
#include "ZKMatchedGroup.h"
#include "ZKRenderData.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ZKIPlayActor;
class ZKIPlayActors;
class ZKBlock;
class ZKBlockRecord;
class ZKBlockValueEvaluator;
class ZKBoardCell;
class ZKBoardModel;
class ZKCarRoadInfo;
class ZKFrogRoadInfo;
class ZKGradePointCalculator;
class ZKIBlockColorSource;
class ZKIBoardRefill;
class ZKIMatchPatterns;
class ZKIQuestBook;
class ZKIRenderSink;
class ZKIEngineClock;
class ZKIngameInfoData;
class ZKMatchedBlock;
class ZKRandom;
class ZKRoadInfo;

// The block process of one play: the one object that changes the board when
// blocks are matched, hit, destroyed or exploded, that makes and fires
// special blocks and merges, that counts missions, grade points and PvP
// charge, and that leaves a render record for every visible change. It never
// waits; every operation runs to its end at once.
//
// Snapshot ownership: every ZKBlockRecord the process takes has one owner at
// a time. A snapshot handed to a render record belongs to it (and goes back
// with it); one that no record takes, because the presentation is skipped or
// the list had no record, is released by the process where it is dropped.
// Scratch lists come from the list pool and never outlive their step.
class ZKBlockHitProcessor final : public ZKIPlayAreaProvider
{
public:
    using BlockList = ZKBlockListPool::BlockList;
    using RecordList = ZKBlockListPool::RecordList;

    struct References
    {
        ZKBoardModel* Board = nullptr;
        ZKIngameInfoData* Info = nullptr;
        ZKIRenderSink* Render = nullptr;
        ZKRandom* Random = nullptr;
        ZKIMatchPatterns* Patterns = nullptr;
        ZKIBoardRefill* Refill = nullptr;                // may be none: no fall between steps
        ZKGradePointCalculator* GradePoints = nullptr;   // may be none
        ZKBlockValueEvaluator* ValueEvaluator = nullptr; // may be none: wing shots find no target
        ZKIPlayActors* Actors = nullptr;                 // may be none: no PvP rules
        ZKIQuestBook* Quests = nullptr;                  // may be none: no quests
        ZKIBlockColorSource* Colors = nullptr; // may be none: balloons spawn only in their cell's colour
        // The presentation's clock; may be none: a landing keeps the delays it was launched with.
        const ZKIEngineClock* Clock = nullptr;
        ZKBlockProcessSettings Settings;
    };

    ZKBlockHitProcessor();
    ~ZKBlockHitProcessor() override;
    ZKBlockHitProcessor(const ZKBlockHitProcessor&) = delete;
    ZKBlockHitProcessor& operator=(const ZKBlockHitProcessor&) = delete;

    // False without board, info, render sink or random generator.
    bool Init(const References& refs);
    void Release();
    void ResetPlayState();
    void ResetStepMarks();
    // Turn start: the step lists of the hit rules and reactions are emptied
    // (their snapshots released) and the list pool rewound.
    void ResetStepLists();
    void ArmQuestNotice() { m_questNoticePending = true; }

    // The block loop: one block step (true while there was something to do)
    // and the whole loop after a swap, fall and step alternating until a
    // step finds nothing. Answers the number of block steps that did work.
    bool RunBlockStep();
    int RunBlockLoop(ZKGridPoint from, ZKGridPoint to);
    // The swap step: a merge of two specials, a rainbow swap or a plain swap,
    // the first that applies; ends with ResetStepMarks.
    bool RunSwapStep(ZKGridPoint from, ZKGridPoint to);

    // Steps of the block loop.
    bool LandFlights();
    bool RunMatchStep();
    void FinishStep();
    void RunStepUpdates();

    // Hit and destroy entries.
    bool HitCell(ZKBlock* block, float delay, bool presentation, uint32_t sourceUid);
    void DestroyBlockList(std::span<ZKBlock* const> blocks, float delay, bool skipNeighbourHits,
                          bool altPresentation);
    void DestroySingle(ZKBlock* block, float delay, bool altListPresentation);
    void DestroyOne(ZKBlock* block, float delay);
    void DestroyAtRecord(const ZKBlockRecord* record, float delay, ZKGridPoint collectPoint);
    void FinishDestroy(ZKBlockRecord* record, ZKBlock* block, float delay);
    bool DestroyBlock(ZKBlock* block, float delay, ZKGridPoint collectPoint = ZKGridPoint::None());
    bool RemoveFromBoard(ZKBlock* block);

    // Play area (half-open) and jam.
    // The play area the match finder asks of the process (half-open).
    ZKPlayArea GetPlayArea(bool ownAreaOnly) const override;
    bool IsInPlayArea(int x, int y, bool ownAreaOnly) const override;
    void ReadPlayAreaRow(int y, int minX, std::span<uint8_t> out, bool ownAreaOnly) const override;
    bool IsOnJam(ZKGridPoint p) const;
    bool MakeJam(ZKGridPoint p, float delay);
    void CollectFinishCandidates();
    const BlockList& GetFinishCandidates() const { return m_finishCandidates; }

    // Matches.
    void ApplyMatch(ZKMatchPatternKind kind, const std::vector<ZKGridPoint>& shape, ZKGridPoint origin,
                    ZKGridPoint swapA, ZKGridPoint swapB, ZKBlockColor color, const ZKMatchedBlock* madeBlock,
                    bool countCombo);
    void RunAfterMatch();
    void DestroyMatchedBlocks();
    void MakeSpecialBlocks();
    void ResetMatchLists();
    void HitAround(ZKBlock* block, float delay, bool skipNeighbourHits, bool force);
    void HitCementAround(ZKBlock* block, float delay);
    // The possible-swap hint of the area: its best move, by the kind's
    // priority and then the move's value, glows on the render blocks; it is
    // answered (valid until the next search), or none when the area has no
    // move. The search changes nothing and draws no random number.
    const ZKPossibleMove* ShowPossibleSwapHint(const ZKPlayArea& area);
    // The first of the best moves, or none for an empty list.
    static const ZKPossibleMove* ChooseHint(const std::vector<ZKPossibleMove>& moves);

    // Covers, overlays, gimmicks and cell layers.
    bool HitBlock(uint32_t sourceUid, ZKBlock* block, float delay, bool noReaction);
    bool HitCover(ZKBlock* block, float delay, bool queueBrokenCement);
    bool HitOverlay(ZKBlock* block, float delay);
    bool BreakCover(ZKBlock* block, float delay);
    bool BreakOverlay(ZKBlock* block, float delay);
    void HitCementArea(int x0, int x1, int y0, int y1, float delay);
    void HitCementPlus(ZKGridPoint cell, float delay);
    bool HitGimmick(int damage, uint32_t sourceUid, ZKBlock* block, float delay, bool noReaction,
                    bool colorHit, ZKBlockColor color);
    void ShowGimmickHits(ZKBlock* block, float delay, int damage);
    void HitCellLayers(ZKBlock* block, float delay, bool emptyPlaceOnly);

    // Lines, bursts, walls and neighbour hits.
    bool HitBlockLayers(bool line, ZKBlock* block, float delay, RecordList& specials, bool presentation,
                        uint32_t sourceUid);
    void FireStripeLine(uint32_t sourceUid, ZKGridPoint origin, int x0, int x1, int y0, int y1,
                        ZKBlockType kind, float startDelay, float perCell, bool jam, RecordList& specials);
    void BurstArea(float cx, float cy, const ZKBlockRecord* source, int x0, int x1, int y0, int y1,
                   float perDistance, float startDelay, RecordList& specials);
    bool DestroyWall(int x, int y, ZKCellWall flag, float delay);
    void HitWallBetween(ZKGridPoint p, ZKGridPoint q, float delay);
    void HitNeighboursAfterMatch(uint32_t sourceUid, ZKBlock* block, float delay);
    void HitNeighbourOverlays(ZKBlock* block, float delay, bool colorBox);
    void HitNeighbourGimmicks(uint32_t sourceUid, ZKBlock* block, float delay, bool chocolateOnly,
                              bool matchSide);
    // The cross-lines skill: a full row and column through the record's cell,
    // the centre hit once.
    bool FireSkillCross(const ZKBlockRecord* record);
    // Turn start: every obstacle layer of the rows [y0, y1) of the window.
    bool ClearObstacleBand(int y0, int y1);

    // Special blocks. ActivateSpecials fires every record of the list and
    // then releases it: the list gives its snapshots up.
    void ActivateSpecials(RecordList& records);
    void ActivateSpecial(const ZKBlockRecord* record);
    void ActivateStripe(const ZKBlockRecord* record);
    void HitStripeLines(uint32_t sourceUid, ZKGridPoint origin, int x0, int x1, int y0, int y1,
                        ZKBlockType kind, float startDelay, float perCell, bool jam);
    void ActivateDiamondBomb(const ZKBlockRecord* record);
    void HitDiamondArea(uint32_t sourceUid, int x0, int x1, int y0, int y1, bool jam, float delay);
    void HitArea(uint32_t sourceUid, int x0, int x1, int y0, int y1, RecordList& specials, BlockList& destroy,
                 float delay, ZKBlockColor filter, bool matchableOnly, bool jam, ZKBlockType excluded);
    void ActivateWingBomb(const ZKBlockRecord* record);
    void QueueFlight(const ZKBlockRecord* record, bool extraShot);
    void QueueWingFlight(bool extraShot, const ZKBlockRecord* record, ZKBlockColor color, ZKBlockType carried,
                         float delay);
    bool LaunchFlights();
    // A candidate for firecracker flights in the own play area, or none.
    ZKBlock* PickFlightTarget();
    // The player's tap on a colourless bomb.
    bool ActivateColorlessBombAt(ZKGridPoint cell);
    void ActivateRainbow(const ZKBlockRecord* record, ZKBlockColor color);
    float RainbowOverColorForMerge(ZKBlockColor color, const ZKBlockRecord* record, float startDelay,
                                   bool bombMatch);
    void ActivateBlackBlocks();
    bool FireStripeDiamondLines(const ZKBlockRecord* a, const ZKBlockRecord* b, ZKBlockColor stripeColor,
                                ZKBlockColor diamondColor, ZKGridPoint cell, float delay);

    // Merges and swaps.
    bool MergeSpecialPair(ZKGridPoint from, ZKGridPoint to);
    bool SwapRainbowWithBlock(ZKGridPoint from, ZKGridPoint to);
    bool ResolveSwapMatches(ZKGridPoint from, ZKGridPoint to);
    bool MergeRainbowWithBlock(const ZKBlockRecord* a, const ZKBlockRecord* b);
    bool ExecutePendingRainbowSpecials();
    // The finder's pair tests, so the process takes every pair the input
    // accepts the way the finder named it.
    bool IsMergePair(ZKGridPoint a, ZKGridPoint b) const;
    bool IsRainbowSwapPair(ZKGridPoint a, ZKGridPoint b) const;

    // Missions, scores and PvP.
    void CountBlockMission(ZKBlock* block, float delay);
    void CountOverlayMission(ZKBlock* block, float delay);
    void CollectForPvp(ZKBlock* block, float delay, ZKGridPoint collectPoint);
    void AddGradePoints(ZKGradePointEvent event, int value, float delay);
    void CountCombo();
    void CountPuzzleContentsMission(ZKBlock* block, float delay);
    void CountLight3x3Mission(ZKBlock* light, float delay);
    void CountLightBottleMission(ZKBlock* bottle, float delay);
    void SendToCurtain(ZKBlock* block, float delay);
    void RaiseFloorMission(ZKBoardCell* cell, float delay);
    // Only in the finish phase: fired specials give no gold before it.
    void AddRewardGold(int gold, bool flag, ZKGridPoint cell, float delay);
    // The gold of a special's kind, paid only in the finish phase.
    void RewardGoldForKind(const ZKBlockRecord* record);
    int BestMergeLevel() const;
    // Merge Match only, before the finish: the board's points and the best
    // level, shown when they change (the best level only grows).
    int SumMergeMatchBoardPoints() const;
    void RefreshMergeMatchPoints();
    void RefreshMergeMatchBestLevel();
    void AddMergeMatchGradePoint(int points, ZKGridPoint cell, float delay);
    // After a fall: the groups the fall lined up, handed to the refill to
    // re-roll. Always true.
    bool RecordMovedMatchGroups();
    const std::vector<ZKMatchedGroup*>& GetRecordedGroups() const { return m_recordedGroups; }
    // The blocks of the grid, in index order, worth a flight: in the play
    // area, value targets, not used up, matchable.
    void CollectValueTargets(BlockList& out, bool ownAreaOnly) const;
    void CountQuest(ZKQuestCountKind kind, int amount, ZKGridPoint cell, float delay);
    int32_t GetQuestValue() const { return m_questValue; }
    bool IsQuestDone() const { return m_questDone; }
    int64_t GetRewardGold() const { return m_rewardGold; }
    // The stage-editor error text a light bottle without a mission leaves.
    const std::string& GetStageEditorError() const { return m_stageEditorError; }

    // The end of a stage and stuck boards (ZKBlockHitProcessorFinish.cpp).
    // The finish phase calls DestroyListedLineDecreasers, then
    // ExecuteFinishSpecials after every processing until it answers false,
    // then, outside Merge Match and PvP, MakeSpecialsFromRemainingTurns and
    // ExecuteFinishSpecials again in the same way.
    int GetGoldPerSpecialBlock(ZKBlockType type) const;
    bool MakeSpecialsFromRemainingTurns();
    bool ExecuteFinishSpecials();
    int ExecuteFinishSpecial(ZKBlock* block, float delay, bool jam);
    int ExecuteMergeMatchFinishBlock(ZKBlock* block, float delay);
    void DestroyListedLineDecreasers();
    void CountCookieBoxMission(ZKBlock* block, float delay);
    // Shuffles the movable blocks of the rectangle (half-open) until it has
    // a move and no ready match, within the loop limit. False when it has
    // fewer than three movable blocks: nothing is retried and the flow ends
    // the stage.
    bool ShuffleUntilMovable(int x0, int x1, int y0, int y1, bool settingBoard);
    bool ShufflePass();
    void RotateBoard180();
    bool HasMoveInPlayArea();

    // Turn-end updates, once per turn after the move was processed
    // (ZKBlockHitProcessorTurnEnd.cpp): true when the board changed and
    // needs processing. FlipTurnEndGimmicks runs the butterflies, the
    // cuckoos and, unless the ring already moved on this turn, the phones.
    void FlipBlackouts();
    bool ApplyColorPlates();
    bool ShiftCellPathBlocks();
    void FlipButterflies();
    void FlipCuckoos();
    void FlipPhones();
    void FlipTurnEndGimmicks();
    // Balloons with nothing usable above them fly off, while the balloon
    // mission still needs balloons.
    bool ReleaseTopBalloons();
    // New balloons up to the board's limit and the mission's need, then
    // every balloon rises one cell (or flies off at the top).
    bool RiseAndSpawnBalloons();
    bool ReleaseBalloon(ZKBlock* balloon);
    // The block above the cell, through a portal's other end and past pipe
    // cells; none above the top row.
    ZKBlock* FindBlockAbove(ZKGridPoint cell) const;

    // Reactions of gimmicks a hit emptied (ZKBlockHitProcessorReaction.cpp):
    // true when the reaction stands in for the caller's own removal.
    bool ReactToEmptiedGimmick(ZKBlock* block, float delay, bool immediate, RecordList& specials);
    // Both take the snapshot; they answer the spread's duration.
    float FireRainbowBomb(ZKBlockRecord* record, bool immediate, RecordList& specials);
    float RainbowBombMatch(ZKBlockRecord* record, bool immediate, RecordList& specials);
    // A key flies to the car with the fewest free cells ahead; with none,
    // the cars that cannot move warn.
    void KeyFliesToCar(ZKBlock* key, float delay);
    ZKBlock* ChooseCarForKey(bool startedOnly);
    void CarUsesRailroad(ZKBlock* car, float delay);
    void WarnBlockedCars(float delay);
    void SendLockKey(ZKBlock* key, float delay);
    ZKBlock* PickLockBox();
    // Mushrooms and link bricks whose HP ran out, kept for their updates.
    void CollectEmptiedBlock(ZKBlock* block, float delay);
    // Link bricks of one group break ring by ring, one interval apart.
    void HitLinkedBricks(int group, ZKGridPoint cell, float delay);
    void BreakLinkBrick(int group, ZKGridPoint cell, ZKGridPoint direction, float delay);
    void SpreadLinkBricks();
    void DestroyMushroom(ZKGridPoint cell, ZKGridPoint direction, float delay);
    void SpreadMushroom(ZKGridPoint cell, float delay);
    // End-of-step updates of rulers, flowerpots and the phone ring.
    void ShrinkRulers();
    void GrowGrass();
    void UpdatePhoneRing();
    // One completed big candy bursts per block step.
    bool ProcessBigCandyQueue();
    void BurstBigCandy(ZKBlockRecord* record);
    // Plain blocks destroyed next to nothing fly into a dryer of their colour.
    void CollectToDryer(ZKBlock* block, float delay);
    void FireDryer(ZKBlockRecord* record);
    void FireDryerLine(uint32_t sourceUid, ZKGridPoint cell, float delay, float perCell, int direction,
                       bool jam);
    void HitDryerLineCell(ZKGridPoint origin, ZKGridPoint& previous, int x, int y, bool horizontal,
                          RecordList& specials, float startDelay, float perCell, bool& jam);
    // A mirror broken by a colour becomes a plain block of it.
    bool TurnMirror(ZKBlock* mirror, float delay);
    // Frogs clear their rail by hits and hop along it between steps.
    void HitFrog(ZKBlock* frog, float delay, int damage);
    bool MoveFrogRoadTrains();
    bool MoveFrog(ZKFrogRoadInfo* road);
    // Random changes of the counter gimmicks; blocks of a possible special
    // move are spared by the heart ring boxes.
    void CollectHintBlocks();
    void SpreadIceBricks(ZKBlock* box, int count, int value);
    void ChangeToHearts(ZKBlock* box);
    bool FireTambourines();
    void FireTambourine(ZKBlock* tambourine);
    void OpenRabbitCandyBox(ZKBlock* box);
    bool OpenEmptyRabbitCandyBoxes();
    // Hit-rule lists the end-of-step and between-step updates empty.
    RecordList& GetSweaterHits() { return m_sweaterHits; }
    RecordList& GetCarpetBundleHits() { return m_carpetBundleHits; }
    BlockList& GetMushroomQueue() { return m_mushroomQueue; }
    const BlockList& GetBigCandyQueue() const { return m_bigCandyQueue; }
    std::vector<ZKRenderData_GimmickChangeIceBrickBox*>& GetIceBrickChanges() { return m_iceBrickChanges; }
    std::vector<ZKRenderData_GimmickChangeHeartRingBox*>& GetHeartRingChanges() { return m_heartRingChanges; }
    float GetTrainMoveTime() const { return m_trainMoveTime; }

    // Between-step updates (ZKBlockHitProcessorBetweenStep.cpp): true when
    // they acted and the loop processes again. DestroyOvensWhenAllEmpty
    // takes the ovens only all together.
    bool CollectFallenDucks();
    bool CollectFallenBigDucks();
    // The pending step: empty mushroom groups and ovens, else the spent
    // line decreasers.
    bool RunPendingGimmicks();
    bool DestroyEmptyMushroomGroups();
    bool DestroyOvensWhenAllEmpty();
    // Takes the line decreasers without HP off the board (also in the
    // finish phase, after DestroyListedLineDecreasers).
    bool RemoveSpentLineDecreasers();
    bool CompleteCarpetMissions();
    bool OpenEmptiedLockBoxes();
    bool RemoveFilledDryers();
    bool ShowFrogRailroads();
    bool MoveCars();
    bool ShowCarRailroads();
    // Heart-ring boxes, tambourines, ice-brick boxes, rabbit-candy boxes
    // and lights, every one of them.
    bool UpdateTurnGimmicks();
    bool ChangeEmptiedHeartRingBoxes();
    bool RefreshIceBrickBoxes();
    // Whether the finder now has cells where a match may be.
    bool HasTestPoints();
    // The match step's test points into m_matchTestPoints, every block left unmarked.
    void CollectUnmarkedTestPoints();
    // The lights move to their next colour once per turn number.
    bool ChangeLightsPerTurn();
    // End-of-step updates (RunStepUpdates). A hit sweater holding the mark
    // hands it to a ready neighbour, drawn when there are several.
    void PassSweaterMarks();
    void SpreadCarpet();
    void SpreadCementBreaks();
    float GetCarMoveTime() const { return m_carMoveTime; }

    // Inspection for tests and digests.
    bool GetSwapMadeMatch() const { return m_swapMadeMatch; }
    size_t GetQueuedFlightCount() const { return m_queuedFlights.size(); }
    size_t GetLandingFlightCount() const { return m_landingFlights.size(); }
    const RecordList& GetLandingFlights() const { return m_landingFlights; }
    size_t GetPendingRainbowSpecialCount() const { return m_rainbowMadeSpecials.size(); }
    int GetDestroyedCount(ZKBlockColor color) const;
    int GetMadeSpecialCount() const { return m_madeSpecials; }
    int GetMergeCount() const { return m_mergeCount; }
    ZKBlockListPool* GetListPool() const { return m_listPool.get(); }
    const ZKBlockProcessSettings& GetSettings() const { return m_refs.Settings; }
    // The tables load after the play is wired; their values replace the defaults.
    void SetSettings(const ZKBlockProcessSettings& settings) { m_refs.Settings = settings; }

private:
    struct SpecialMake
    {
        ZKMatchPatternKind Kind = ZKMatchPatternKind::Line3;
        ZKBlockRecord* Record = nullptr;
        ZKMatchedBlock* MadeBlock = nullptr; // one of m_madeBlocks
        std::vector<ZKGridPoint> Cells;
        ZKGridPoint SwapA, SwapB;
    };

#define ZK_DECLARE_GIMMICK_REACTION(type, name)                                                              \
    bool React_##name(ZKBlock* block, float delay, bool immediate, RecordList& specials);
    ZK_GIMMICK_REACTIONS(ZK_DECLARE_GIMMICK_REACTION)
#undef ZK_DECLARE_GIMMICK_REACTION

    BlockList& TakeBlockList()
    {
        return m_listPool->AcquireBlockList();
    }
    // A render record of a snapshot kind showing the block as it is now.
    template <class R> void QueueSnapshot(const ZKBlock& block, float delay);
    // A list record of every block of the play window that has move steps.
    template <class R> void QueueMovedBlocks();
    // Every uncovered, overlay-free block of the type on a playable cell of
    // the window, column by column.
    template <class Fn> void ForEachWindowGimmick(ZKBlockType type, Fn&& fn);
    RecordList& TakeRecordList()
    {
        return m_listPool->AcquireRecordList();
    }
    static void ReleaseAll(RecordList& records);
    // Moves the snapshots to a render record's list, or releases them when
    // there is no record to take them.
    static void Give(std::vector<ZKBlockRecord*>* target, RecordList& records);
    static void Give(ZKBlockRecord** target, ZKBlockRecord* record);
    // The four neighbours, a fixed array: neighbour hits take no pool list.
    using Neighbours = std::array<ZKBlock*, 4>;
    size_t CollectNeighbours(const ZKBlock* block, Neighbours& out) const;
    ZKBlock* HeadOf(ZKBlock* block) const;
    bool IsFinishPhase() const;
    // Prepared counter records nobody queued go back through the sink, empty.
    void DropPreparedChanges(bool iceBricksToo);
    template <class R> float SpreadRainbowBomb(ZKBlockRecord* record, bool immediate);
    // The blocks of the grid, in index order, that a random change may take:
    // playable, matchable, one cell, and passing the gimmick's own test.
    template <class Fn> void CollectChangeCandidates(Fn&& accepts);
    bool IsCurrentActorMe() const;
    ZKIPlayActor* CurrentActor() const;
    float MergeTime() const
    {
        return m_refs.Settings.GetTotalMergeDirectTime();
    }
    void SpreadRainbowOverColor(const ZKBlockRecord* record, RecordList& targets, ZKBlockColor color,
                                float startDelay, float step, float stepDecrease, RecordList& specials);
    float RainbowTurnColor(const ZKBlockRecord* rainbow, ZKBlockColor color, ZKBlockColor baseColor,
                           ZKBlockType newType, float startDelay);
    void SpreadRainbow(const ZKBlockRecord* source, RecordList& out, ZKBlockColor color, float startDelay,
                       float step, float stepDecrease, ZKBlockColor newColor, ZKBlockType newType,
                       RecordList& specials);
    bool SpreadJamBetween(ZKBlockRecord* a, ZKBlockRecord* b, float delay);
    bool DispatchMerge(ZKBlockRecord* a, ZKBlockRecord* b);
    void CommonMergeFrame(ZKGradePointEvent event, float eventDelay, ZKRenderData_MergeSuccess* success,
                          const ZKBlockRecord* a, const ZKBlockRecord* b, bool bothAtOwnCells,
                          float duration);
    void FireStripeCross(const ZKBlockRecord* a, const ZKBlockRecord* b, float delay);
    void FlyWingShot(ZKBlockRecord* record, float minA, float minB);
    void FlyBee(ZKBlockRecord* record, float minA, float minB);
    // Marks and aims the flight; answers the target snapshot it gave the
    // render record, or none when nothing is shown.
    float ClockTime() const; // 0 without a clock
    ZKBlockRecord* Launch(ZKBlockRecord* record, ZKBlock* target, ZKRenderFields_Snapshot* shown,
                          float flightTime, float minimum);
    ZKBlock* PickBeeTarget();
    void LandFlight(ZKBlockRecord* record);
    void LandWingShot(ZKBlockRecord* record, ZKBlock* target, ZKBlockType carried);
    void LaunchFirecracker(ZKBlockRecord* record, float earliest, float fallEnd);
    void LandFirecracker(ZKBlockRecord* record, ZKBlock* target);
    void FireFromLanding(ZKBlockRecord* snapshot, bool wasSpecial);
    enum class MissionLayer
    {
        Block,
        Overlay,
        Cement,
    };
    void CountMissionRecord(ZKBlock* block, float delay, MissionLayer layer);
    // The stage-editor text of a stage fault: what went wrong, then the
    // stage, turn and seeds that replay it.
    void SetStageEditorError(std::string_view what);
    int GetBalloonNeed() const;
    int SpawnBalloons(int count);
    bool RiseBalloon(ZKBlock* balloon);
    // Takes a finish-phase block off the board behind its snapshot (which
    // the destroy record then owns); a fired one also goes off.
    void SetOffFinishBlock(ZKBlock* block, ZKBlockRecord* snap, float delay, bool fire);
    static float CandyDirectionTime(int count, float step, float decrease);
    // A car drives over its marked cells (ZKBlockHitProcessorBetweenStep.cpp).
    bool MoveCar(ZKCarRoadInfo* road);
    // How a vehicle walks its road: frogs and cars differ only in their
    // tuning, the rail flag they use up and what a stop leaves marked.
    struct VehicleWalk
    {
        float StartDelay = 0.0f;
        float ShortMove = 0.0f;
        float SpeedFactor = 1.0f;
        float MaxJump = 0.0f;
        void (ZKBoardCell::*UseUpRail)() = nullptr;
        // A stopped frog keeps the marks it did not reach; a stopped car
        // loses them.
        bool KeepMarksAheadOnStop = false;
    };
    // What the walk leaves for the vehicle's render record; the caller owns
    // the snapshots and the walked list.
    struct VehicleWalkResult
    {
        ZKBlockRecord* Vehicle = nullptr;
        ZKBlockRecord* Goal = nullptr;
        ZKBlockRecord* Arrival = nullptr; // the vehicle at the goal, when it reached it
        RecordList* Walked = nullptr;
        float EndTime = 0.0f;
        int MissionIndex = -1;
        bool Reached = false;
    };
    // Walks the vehicle over the road's marked cells in path order; false
    // without a vehicle or a marked cell.
    bool WalkVehicle(ZKRoadInfo& road, const VehicleWalk& walk, VehicleWalkResult& out);

    References m_refs;
    std::unique_ptr<ZKBlockListPool> m_listPool;
    ZKBetweenStepState m_betweenStep;
    // Counts the mission of a sweater that left the board with its mark.
    ZKBlock m_countedSweater;

    RecordList m_matchedRecords;
    RecordList m_matchedSpecials;
    RecordList m_matchedBlackBlocks;
    RecordList m_queuedFlights;
    RecordList m_landingFlights;
    RecordList m_rainbowMadeSpecials;
    RecordList m_brokenCements;
    // Filled by the hit rules, emptied by their reactions.
    RecordList m_linkBrickHits;
    RecordList m_rulerHits;
    RecordList m_flowerpotHits;
    RecordList m_sweaterHits;
    RecordList m_carpetBundleHits;
    BlockList m_mushroomQueue;
    BlockList m_bigCandyQueue;
    BlockList m_changeCandidates;
    BlockList m_hintBlocks;
    // Prepared records the counter updates queue (the records are not yet in the sink).
    std::vector<ZKRenderData_GimmickChangeIceBrickBox*> m_iceBrickChanges;
    std::vector<ZKRenderData_GimmickChangeHeartRingBox*> m_heartRingChanges;
    std::vector<ZKFrogRoadInfo*> m_movableFrogRoads;
    std::vector<std::unique_ptr<ZKMatchedGroup>> m_matchedGroups;
    std::vector<ZKMatchedGroup*> m_recordedGroups;
    std::vector<ZKPossibleMove> m_hintMoves;
    std::vector<SpecialMake> m_specialMakes;
    size_t m_specialMakeCount = 0;
    std::vector<std::unique_ptr<ZKMatchedBlock>> m_madeBlocks;
    BlockList m_finishCandidates;
    BlockList m_shuffleScratch;
    BlockList m_beeTargets;
    BlockList m_flightTargets;
    std::vector<ZKGridPoint> m_matchTestPoints;
    std::vector<ZKGridPoint> m_neighbourOffsets;

    bool m_swapMadeMatch = false;
    bool m_questNoticePending = true;
    float m_trainMoveTime = 0.0f;
    float m_carMoveTime = 0.0f;
    float m_launchTime = 0.0f; // clock time of the last flight launch
    int m_lightCycleTurn = 0;
    int m_destroyed[16] = {};
    int m_madeSpecials = 0;
    int m_mergeCount = 0;
    bool m_boostsUsed = false;
    int64_t m_rewardGold = 0;
    int32_t m_questValue = 0;
    bool m_questDone = false;
    std::string m_stageEditorError;
    // The cells of the uncovered small ducks, so that a step need not walk the
    // board for them; out of line, as the step's other state is read hot.
    std::unique_ptr<ZKKeptTypeCells> m_duckCells =
        std::make_unique<ZKKeptTypeCells>(ZKBlockType::G_Duck1x1, ZKChangeReader::Ducks);
};

template <class R> void ZKBlockHitProcessor::QueueSnapshot(const ZKBlock& block, float delay)
{
    if (R* r = m_refs.Render->Queue<R>(delay))
        r->Record = ZKBlockRecord::Create(block, delay);
}

template <class R> void ZKBlockHitProcessor::QueueMovedBlocks()
{
    R* r = m_refs.Render->Queue<R>(0.0f);
    if (!r)
        return;
    const ZKBoardModel& board = *m_refs.Board;
    for (int x = board.GetLeft(); x < board.GetRight(); ++x)
        for (int y = board.GetTop(); y < board.GetPlayBottom(); ++y)
            if (const ZKBlock* b = board.GetBlock(x, y); b && b->GetMoveStepCount() > 0)
                r->Records.push_back(ZKBlockRecord::Create(*b, 0.0f));
}

template <class Fn> void ZKBlockHitProcessor::ForEachWindowGimmick(ZKBlockType type, Fn&& fn)
{
    const ZKBoardModel& board = *m_refs.Board;
    if (!board.MayHoldType(type))
        return;
    board.ForEachPlayBlockByColumn(
        [&](ZKBlock* b, int x, int y)
        {
            if (b->Type == type && !b->HasOverlayOrCover() && !board.IsInCurtain(x, y))
                fn(b);
        });
}

template <class Fn> void ZKBlockHitProcessor::CollectChangeCandidates(Fn&& accepts)
{
    const ZKBoardModel& board = *m_refs.Board;
    m_changeCandidates.clear();
    for (ZKBlock* b : board.GetBlocks())
        if (board.IsPlayable(b->Position) && b->IsMatchable() && b->IsSingleCellBlock() && accepts(*b))
            m_changeCandidates.push_back(b);
}

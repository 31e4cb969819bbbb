#pragma once

#include "ZKAICategory.h"
#include "ZKAIMoveScore.h"
#include "ZKBoardTypes.h"
#include "ZKGridPoint.h"
#include "ZKSkillEnums.h"
#include "ZKUpstreamTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class ZKActor;
class ZKBlock;
class ZKBoardModel;
class ZKIngameInfoData;
class ZKMatchFinder;
class ZKMatchResult;
class ZKRandom;

enum class ZKAICandidateKind : int32_t
{
    Block = 0,
    Skill = 1,
};

// A one-move look-ahead of the bot: it walks each candidate move's direct
// effects on the live board (matched blocks, the specials they set off,
// merges, neighbour hits, walls, jam) and books them as points of the AI
// table. It simulates no fall and no cascade. A swap is made on the board
// only for the time of one evaluation (ZKBoardSwapGuard); apart from that
// nothing on the board changes, and the only draws are the tie values and
// the miss-rate draws of PickBest.
class ZKBlockAIMoveSimulator final
{
public:
    ZKBlockAIMoveSimulator();
    ~ZKBlockAIMoveSimulator();
    ZKBlockAIMoveSimulator(const ZKBlockAIMoveSimulator&) = delete;
    ZKBlockAIMoveSimulator& operator=(const ZKBlockAIMoveSimulator&) = delete;

    // The table gives the point rows and the five tuning values; the AI row
    // gives the miss rate. Either may be none: no points, no misses.
    bool Init(const ZKIngameInfoData* info, ZKBoardModel* board, ZKRandom* rng, const ZKMatchFinder* finder,
              const ZKAICategory* table, const ZKAIData* aiData);
    void Release();
    void SetActor(const ZKActor* actor) { m_actor = actor; }
    void SetAutoMatching(bool on) { m_autoMatching = on; }
    bool IsAutoMatching() const { return m_autoMatching; }

    // One record per distinct move: every shape of one swap shares a record.
    void ScoreMoves(const std::vector<ZKMatchResult*>& moves);
    void ScoreSkillTargets(ZKSkillBehaviourKind behaviour, const std::vector<ZKBlock*>& blocks);
    // Simulates, applies the bonuses, sorts with random ties, applies the miss
    // rate; answers the best record and empties the list.
    std::unique_ptr<ZKAIMoveScore> PickBest(ZKAICandidateKind kind, bool applyMissRate);

    // The point of one table lookup; with a block, each block yields points at
    // most as many times as it has hit points (one more for a coloured block)
    // within one record.
    int32_t GetPoint(ZKAIPointKind kind, ZKBlockType type, ZKBlockType type2, ZKBlockOverlay overlay,
                     ZKBlockCover cover, ZKCellFloor floor, int32_t value, const ZKBlock* block);
    int32_t GetPoint(ZKAIPointKind kind, ZKBlockType type = ZKBlockType::None, const ZKBlock* block = nullptr)
    {
        return GetPoint(kind, type, ZKBlockType::None, ZKBlockOverlay::None, ZKBlockCover::None,
                        ZKCellFloor::None, 0, block);
    }

    const ZKAIMoveScore::TurnPointTable& GetTurnPoints() const { return m_turnPoints; }
    // Evaluations run since Init; the benchmark reports their rate.
    uint64_t GetSimulatedCount() const { return m_simulated; }
    int GetRecordCount() const { return static_cast<int>(m_records.size()); }

private:
    void ResetRecordState();
    void SimulateRecord(ZKAIMoveScore& score, ZKAICandidateKind kind);
    void SimulateResult(const ZKMatchResult& result);
    void SimulateShape(const ZKMatchResult& result);
    void SimulateMerge(ZKBlockType f, ZKBlockType g, ZKGridPoint first, ZKGridPoint second);
    void ProcessMatched();
    void SetOff(ZKBlockType type, ZKGridPoint p, bool jam);
    void LineSweep(ZKGridPoint p, ZKGridPoint d, bool jam);
    void WingCross(ZKGridPoint p);
    void AreaBlast(ZKGridPoint centre, int radius);
    void ColorSweep(ZKBlockColor color, bool jam);
    void HitCell(ZKGridPoint p, bool lineHit, bool& jam);
    void HitBlockAndNeighbours(const ZKBlock& block, ZKGridPoint p, ZKBlockColor color);
    void HitBlock(ZKGridPoint p, bool sideHit, ZKBlockColor color);
    void GimmickRules(const ZKBlock& block, ZKGridPoint p, bool sideHit, ZKBlockColor color);
    void CountWall(ZKGridPoint a, ZKGridPoint b);
    void CountJam(const ZKBlock& block);
    void SpreadJam();
    void PvpBonus(const ZKBlock& block);
    void PullPoints(ZKGridPoint p);
    bool IsPvp() const;
    bool IsMoveCell(ZKGridPoint p) const;
    bool IsMissionComplete(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay overlay, ZKBlockCover cover,
                           ZKCellFloor floor, bool animal) const;
    void SortRecords();
    void ApplyMissRate();

    const ZKIngameInfoData* m_info = nullptr;
    ZKBoardModel* m_board = nullptr;
    // The types on the board while PickBest runs (ZKUpstreamTypes::OnBoard):
    // its swaps only move blocks, so no walk up the fall links finds another.
    ZKUpstreamTypes m_boardTypes;
    ZKRandom* m_random = nullptr;
    const ZKMatchFinder* m_finder = nullptr;
    const ZKAICategory* m_table = nullptr;
    const ZKAIData* m_aiData = nullptr;
    const ZKActor* m_actor = nullptr;
    bool m_autoMatching = false;

    // Per-record state.
    ZKAIMoveScore* m_score = nullptr;
    const ZKMatchResult* m_result = nullptr;
    bool m_bigCandyCounted = false;
    bool m_iceBrickBoxCounted = false;
    std::vector<int> m_rulerGroups;
    std::vector<uint32_t> m_ticketKeys;
    std::vector<uint32_t> m_jamCounted;
    std::map<uint32_t, int> m_hitCounts;

    std::vector<ZKBlock*> m_matched;
    std::vector<ZKBlock*> m_scratch;
    std::vector<std::unique_ptr<ZKAIMoveScore>> m_records;
    // Results made for skill targets; the finder's own are only lent.
    std::vector<ZKMatchResult*> m_ownResults;
    ZKAIMoveScore::TurnPointTable m_turnPoints;
    uint64_t m_simulated = 0;
};

/*
 * Estimates what each candidate move or skill target would gain and returns the best one, without
 * playing it out. ScoreMoves or ScoreSkillTargets first fills m_records; PickBest then simulates
 * the records one by one, adds bonuses, sorts them and hands out the winner. During a simulation
 * m_score and m_result name the current record and result, and the sweep and hit methods add
 * points to that record. GetPoint is the common gate to the point table and caps how often one
 * block can pay. Falling blocks and chain reactions are not simulated: a bomb caught in a blast
 * adds points but does not go off.
 */
#include "ZKBlockAIMoveSimulator.h"

#include "ZKActor.h"
#include "ZKBlockTypeRule.h"
#include "ZKBoardModel.h"
#include "ZKBoardSwapGuard.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameUtil.h"
#include "ZKMatchFinder.h"
#include "ZKMatchResult.h"
#include "ZKRandom.h"
#include "ZKUpstreamTypes.h"

#include <algorithm>
#include <iterator>

namespace
{
using T = ZKBlockType;
constexpr ZKGridPoint kDirections[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
// Bound of the random tie draw made for each record in SortRecords.
constexpr int kTieRange = 256;
// Lies far below the range of the drawn tie values, which start at 0.
constexpr int32_t kBlackTie = -999999;

bool IsStripe(T type)
{
    return type == T::G_StripeBomb_X || type == T::G_StripeBomb_Y;
}
// Relies on the enum keeping the plain colours in one run from Red to Orange.
bool IsPlainColor(ZKBlockColor c)
{
    return ZKToInt(c) >= ZKToInt(ZKBlockColor::Red) && ZKToInt(c) <= ZKToInt(ZKBlockColor::Orange);
}
// Returns true just for the first time a key is seen, which lets callers pay once per key. The
// search is linear, which suits the short lists of one record.
template <class V, class K> bool AddOnce(V& list, K key)
{
    if (std::find(list.begin(), list.end(), key) != list.end())
        return false;
    list.push_back(key);
    return true;
}
// The parts of a multi-cell block carry the Uid of their head in OwnerUid, so all of them share
// one key and count as one block.
uint32_t KeyOf(const ZKBlock& block)
{
    return block.OwnerUid != 0 ? block.OwnerUid : block.Uid;
}
} // namespace

ZKBlockAIMoveSimulator::ZKBlockAIMoveSimulator()
{
    m_matched.reserve(64);
    m_scratch.reserve(64);
    m_records.reserve(64);
    m_rulerGroups.reserve(64);
    m_ticketKeys.reserve(64);
    m_jamCounted.reserve(64);
}

ZKBlockAIMoveSimulator::~ZKBlockAIMoveSimulator()
{
    Release();
}

bool ZKBlockAIMoveSimulator::Init(const ZKIngameInfoData* info, ZKBoardModel* board, ZKRandom* rng,
                                  const ZKMatchFinder* finder, const ZKAICategory* table,
                                  const ZKAIData* aiData)
{
    m_info = info;
    m_board = board;
    m_random = rng;
    m_finder = finder;
    m_table = table;
    m_aiData = aiData;
    m_records.clear();
    m_turnPoints.clear();
    // Points fall by 30 for each further turn: turn 1 gives 290, turn 2 gives 260 and turn 10
    // gives 20.
    for (int turns = 1; turns <= 10; ++turns)
        m_turnPoints[turns] = 290 - 30 * (turns - 1);
    m_simulated = 0;
    return true;
}

void ZKBlockAIMoveSimulator::Release()
{
    // The records go first because they may point to the results released next. Results passed to
    // ScoreMoves belong to the caller and are not in m_ownResults.
    m_records.clear();
    for (ZKMatchResult* result : m_ownResults)
        ZKMatchResult::Release(result);
    m_ownResults.clear();
    m_info = nullptr;
    m_board = nullptr;
    m_random = nullptr;
    m_finder = nullptr;
    m_table = nullptr;
    m_aiData = nullptr;
    m_actor = nullptr;
}

bool ZKBlockAIMoveSimulator::IsPvp() const
{
    return m_info != nullptr && m_info->IsPvpMode();
}

bool ZKBlockAIMoveSimulator::IsMoveCell(ZKGridPoint p) const
{
    // Without a current result no cell counts as part of the move.
    return m_result != nullptr && m_result->Contains(p);
}

bool ZKBlockAIMoveSimulator::IsMissionComplete(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay overlay,
                                               ZKBlockCover cover, ZKCellFloor floor, bool animal) const
{
    return m_info != nullptr && m_info->IsMissionTargetComplete(color, type, overlay, cover, floor, animal);
}

int32_t ZKBlockAIMoveSimulator::GetPoint(ZKAIPointKind kind, ZKBlockType type, ZKBlockType type2,
                                         ZKBlockOverlay overlay, ZKBlockCover cover, ZKCellFloor floor,
                                         int32_t value, const ZKBlock* block)
{
    // A block is passed when its hits must be capped; callers that pass null get the table's value
    // however often they ask.
    if (block != nullptr)
    {
        if (ZKBlock::IsHpStageType(type) && block->Hp < 1)
            return 0;
        const auto found = m_hitCounts.find(KeyOf(*block));
        // The limit is the sum of the three hit counters, plus one for a block of a match colour.
        // With Hp 2, SubHp 1 and no match colour it is 3, so a fourth paying hit gives 0. A plain
        // coloured block with all three at 0 pays once. A block not yet in the map passes even
        // with a limit of 0.
        const int limit =
            block->Hp + block->SubHp + block->ThirdHp + (ZKBlock::IsMatchColor(block->Color) ? 1 : 0);
        if (found != m_hitCounts.end() && found->second >= limit)
            return 0;
    }
    if (m_table == nullptr)
        return 0;
    ZKAIPointQuery query;
    // Both stripe directions are looked up as the X type, so they score alike.
    query.Kind = type == T::G_StripeBomb_Y ? T::G_StripeBomb_X : type;
    query.Kind2 = type2 == T::G_StripeBomb_Y ? T::G_StripeBomb_X : type2;
    query.Overlay = overlay;
    query.Cover = cover;
    query.Floor = floor;
    query.Value01 = value;
    query.IsPullPlay = IsPvp();
    query.IsKindMissionComplete = [this](T t)
    { return IsMissionComplete(ZKBlockColor::Gimmick, t, {}, {}, {}, false); };
    query.IsOverlayMissionComplete = [this](ZKBlockOverlay o)
    { return IsMissionComplete(ZKBlockColor::None, T::Normal, o, {}, {}, false); };
    query.IsCoverMissionComplete = [this](ZKBlockCover c)
    { return IsMissionComplete(ZKBlockColor::None, T::Normal, {}, c, {}, false); };
    query.IsFloorMissionComplete = [this](ZKCellFloor f)
    { return IsMissionComplete(ZKBlockColor::None, T::Normal, {}, {}, f, false); };
    query.IsAnimalMissionComplete = IsMissionComplete(ZKBlockColor::None, T::Normal, {}, {}, {}, true);
    query.IsHeartMissionComplete = IsMissionComplete(ZKBlockColor::HpHeart, T::None, {}, {}, {}, false);
    const int32_t point = m_table->GetBlockPoint(kind, query);
    // Hits worth nothing are not counted, so they do not use up the block's limit.
    if (point > 0 && block != nullptr)
        ++m_hitCounts[KeyOf(*block)];
    return point;
}

void ZKBlockAIMoveSimulator::ScoreMoves(const std::vector<ZKMatchResult*>& moves)
{
    // Several results can describe one swap, for example a row and a column completed together. A
    // shape match joins the first record whose leading result is also a shape match and contains
    // both of its cells; other kinds get a record of their own. Joined results add their points to
    // one total.
    m_records.clear();
    for (ZKMatchResult* result : moves)
    {
        ZKAIMoveScore* record = nullptr;
        if (ZKBlockTypeRule::IsShapeMatch(result->GetKind()))
            for (const auto& existing : m_records)
            {
                // Front is valid here because a record receives its first result in the same pass
                // that creates it.
                const ZKMatchResult* first = existing->Results.front();
                if (ZKBlockTypeRule::IsShapeMatch(first->GetKind()) &&
                    first->Contains(result->GetFirstCell()) && first->Contains(result->GetSecondCell()))
                {
                    record = existing.get();
                    break;
                }
            }
        if (record == nullptr)
        {
            m_records.push_back(std::make_unique<ZKAIMoveScore>(m_info, &m_turnPoints));
            record = m_records.back().get();
        }
        record->Results.push_back(result);
        record->UpdateAnchor();
    }
}

void ZKBlockAIMoveSimulator::ScoreSkillTargets(ZKSkillBehaviourKind behaviour,
                                               const std::vector<ZKBlock*>& blocks)
{
    // The records must let go of the old results before those are released.
    m_records.clear();
    for (ZKMatchResult* result : m_ownResults)
        ZKMatchResult::Release(result);
    m_ownResults.clear();
    for (const ZKBlock* block : blocks)
    {
        auto record = std::make_unique<ZKAIMoveScore>(m_info, &m_turnPoints);
        record->SkillBehaviour = behaviour;
        record->TargetCell = block->Position;
        ZKMatchResult* result = ZKMatchResult::Acquire();
        // First and second cell are the same, so the target looks like a tapped block to code that
        // reads m_result.
        result->Setup(ZKMatchPatternKind::Active_Self, nullptr, 0, block->Position, block->Position, nullptr);
        m_ownResults.push_back(result);
        record->Results.push_back(result);
        m_records.push_back(std::move(record));
    }
}

void ZKBlockAIMoveSimulator::ResetRecordState()
{
    // The caps and once-only flags hold for one record. Carrying them over would make a
    // candidate's score depend on those simulated before it.
    m_bigCandyCounted = false;
    m_iceBrickBoxCounted = false;
    m_rulerGroups.clear();
    m_ticketKeys.clear();
    m_jamCounted.clear();
    m_hitCounts.clear();
}

std::unique_ptr<ZKAIMoveScore> ZKBlockAIMoveSimulator::PickBest(ZKAICandidateKind kind, bool applyMissRate)
{
    if (m_board == nullptr)
    {
        m_records.clear();
        return nullptr;
    }
    // Taken once for all records; HitBlock and PullPoints use it to skip the costlier upstream
    // search when the wanted types are nowhere on the board.
    m_boardTypes = ZKUpstreamTypes::OnBoard(*m_board);
    for (const auto& record : m_records)
        SimulateRecord(*record, kind);
    // With a single mission target left, the records are weighted towards finishing it: those
    // without a gimmick sum get the wing bomb factor, the others the gimmick factor. This reads
    // the sums, so it has to follow the simulation.
    if (m_table != nullptr && !IsPvp() && m_info != nullptr && m_info->RemainMoveTurn >= 1 &&
        m_info->GetTotalMissionRemain() == 1)
        for (const auto& record : m_records)
        {
            if (record->GetGimmickSum(false) < 1)
                record->MultiplyWingBomb(m_table->FishMultiplyPoint);
            else
                record->MultiplyGimmicks(m_table->GimmickMultiplyPoint);
        }
    if (kind == ZKAICandidateKind::Block && m_table != nullptr && !m_board->GetSettings().HasFallDirections &&
        !IsPvp() && m_records.size() >= 2)
    {
        // Here y grows downwards, so the largest y is the lowest row. With anchors at y 4, 7 and 7
        // the value becomes 7 and the last two records get the bonus.
        int lowest = m_records.front()->Anchor.y;
        for (const auto& record : m_records)
            lowest = std::max(lowest, record->Anchor.y);
        for (const auto& record : m_records)
            if (record->Anchor.y >= lowest)
                record->AddLowRowBonus(m_table->BestYLowPosPoint);
    }
    // Sorting comes after the multipliers and the low row bonus, since both change the scores.
    SortRecords();
    if (!m_autoMatching)
    {
        // Misses are drawn while the weaker moves are still listed; after the trim below there
        // would be only moves of equal total to fall back to.
        if (kind == ZKAICandidateKind::Block && applyMissRate)
            ApplyMissRate();
        if (!m_records.empty())
        {
            // The reference is the record now in front, after any misses. With totals 300, 120,
            // 120 and 90 and one miss, the two records of 120 remain.
            const int32_t best = m_records.front()->GetTotal();
            std::erase_if(m_records, [best](const auto& record) { return record->GetTotal() != best; });
        }
    }
    if (m_records.empty())
        return nullptr;
    // The record is moved out before the list is cleared. Its Results still point to objects owned
    // by the finder or by m_ownResults, so the caller must read them before those are released.
    std::unique_ptr<ZKAIMoveScore> best = std::move(m_records.front());
    m_records.clear();
    return best;
}

void ZKBlockAIMoveSimulator::SortRecords()
{
    if (m_records.size() < 2 || m_random == nullptr)
        return;
    for (const auto& record : m_records)
    {
        // One value is drawn per record, even if it is replaced below, so the number of draws
        // depends just on the number of records.
        record->TieValue = m_random->Range(0, kTieRange);
        for (const ZKMatchResult* result : record->Results)
        {
            // Among the two-block combinations, one that involves a black block gets the fixed low
            // tie value instead of its draw.
            if (result->GetKind() != ZKMatchPatternKind::Line2_Merge &&
                result->GetKind() != ZKMatchPatternKind::Line2_Swap)
                continue;
            const ZKBlock* a = m_board->GetBlock(result->GetSecondCell());
            const ZKBlock* b = m_board->GetBlock(result->GetFirstCell());
            if ((a != nullptr && a->Color == ZKBlockColor::Black) ||
                (b != nullptr && b->Color == ZKBlockColor::Black))
                record->TieValue = kBlackTie;
        }
    }
    // The order is descending, and records with equal keys keep the order in which they were
    // added, so the same seed and moves give the same pick.
    std::stable_sort(m_records.begin(), m_records.end(),
                     [](const auto& a, const auto& b) { return a->GetOrderKey() > b->GetOrderKey(); });
}

void ZKBlockAIMoveSimulator::ApplyMissRate()
{
    // A rate of zero or below returns before any draw and leaves the generator untouched.
    if (m_records.size() < 2 || m_aiData == nullptr || !(m_aiData->MissRate > 0.0f) || m_random == nullptr)
        return;
    // Each miss drops the current front move and draws again. With a rate of 0.25 and draws of 0.1
    // and 0.6, the first draw removes the best move and the second stops, so the second best is
    // played. The last remaining record is kept.
    while (m_records.size() > 1)
    {
        const float r = m_random->NextFloat(1.0f);
        if (m_aiData->MissRate < r)
            return;
        m_records.erase(m_records.begin());
    }
}

void ZKBlockAIMoveSimulator::SimulateRecord(ZKAIMoveScore& score, ZKAICandidateKind kind)
{
    // Reset once per record and not per result, so joined results share the hit caps and a block
    // reached by two of them is not paid beyond its limit.
    ResetRecordState();
    m_score = &score;
    ++m_simulated;
    if (kind == ZKAICandidateKind::Block)
        for (const ZKMatchResult* result : score.Results)
        {
            m_result = result;
            SimulateResult(*result);
        }
    else
    {
        // Set so that the target cell counts as the move's own cell in IsMoveCell and SetOff.
        m_result = score.Results.empty() ? nullptr : score.Results.front();
        const ZKBlock* target = m_board->GetBlock(score.TargetCell);
        switch (score.SkillBehaviour)
        {
        // Scored like a vertical stripe bomb standing in the target cell, whether or not a block
        // is there.
        case ZKSkillBehaviourKind::BlockDestroyYLine:
            SetOff(T::G_StripeBomb_Y, score.TargetCell, false);
            break;
        // These behaviours are judged by the target cell alone: its PvP bonus and what lies
        // upstream of it. Outside PvP they add nothing.
        case ZKSkillBehaviourKind::BlockDestroyOnce:
        case ZKSkillBehaviourKind::BlockDestroyYLine3:
        case ZKSkillBehaviourKind::BlockDestroyXLine3:
        case ZKSkillBehaviourKind::AutoSwapUpward:
        case ZKSkillBehaviourKind::RotateBoard:
            if (target != nullptr && IsPvp())
            {
                PvpBonus(*target);
                PullPoints(score.TargetCell);
            }
            break;
        default:
            break;
        }
    }
    // These members point into data owned elsewhere, so they are dropped as soon as the record is
    // done.
    m_matched.clear();
    m_score = nullptr;
    m_result = nullptr;
}

void ZKBlockAIMoveSimulator::SimulateResult(const ZKMatchResult& r)
{
    const ZKGridPoint f = r.GetFirstCell();
    const ZKGridPoint s = r.GetSecondCell();
    // The reward for a new special block depends on the mode and is skipped during auto matching.
    if (const ZKMatchedBlock* made = r.GetMadeBlock(); made != nullptr && !m_autoMatching)
        m_score->AddMadeSpecial(made->Type, GetPoint(IsPvp() ? ZKAIPointKind::PvpSpecialBlockMake
                                                             : ZKAIPointKind::SpecialBlockMake,
                                                     made->Type));
    if (r.GetKind() != ZKMatchPatternKind::Line2_Merge && f != s)
    {
        // Looks for the cell that is fed by the other one, which is the lower of the two along the
        // fall path. If a 1x1 duck stands there, the swap would carry it back upstream, and the
        // record is marked. For cells that do not feed each other, lower stays None.
        ZKGridPoint lower = ZKGridPoint::None();
        if (const ZKBoardCell* cell = m_board->GetCell(f); cell != nullptr && cell->FallFrom == s)
            lower = f;
        else if (const ZKBoardCell* other = m_board->GetCell(s); other != nullptr && other->FallFrom == f)
            lower = s;
        if (const ZKBlock* block = m_board->GetBlock(lower); block != nullptr && block->Type == T::G_Duck1x1)
            m_score->SetDuckSkip(1);
    }
    ZKBlock* a = m_board->GetBlock(f);
    ZKBlock* b = m_board->GetBlock(s);
    // The cases below read both blocks without further checks, and SimulateMerge relies on this
    // test too.
    if (a == nullptr || b == nullptr)
        return;
    switch (r.GetKind())
    {
    case ZKMatchPatternKind::Active_Self:
    {
        // The tapped block is taken from the second cell, the same one that ZKBlockAI uses for the
        // command.
        const T type = b->Type;
        m_score->AddGimmick(type, GetPoint(ZKAIPointKind::Gimmick, type));
        HitBlock(s, false, ZKBlockColor::None);
        SetOff(type, s, false);
        break;
    }
    case ZKMatchPatternKind::Active_Swap:
    {
        const bool firstIsBomb = ZKBlock::IsBombType(a->Type);
        const ZKBlock* bomb = firstIsBomb ? a : b;
        const ZKGridPoint bombCell = firstIsBomb ? f : s;
        const ZKGridPoint other = firstIsBomb ? s : f;
        const T type = bomb->Type;
        // Read before the swap, while the bomb still stands in its old cell. A bomb coming from
        // jam carries it to a partner that is not on jam.
        const bool jam = m_board->IsBlockOnJam(bombCell.x, bombCell.y);
        if (jam && !m_board->IsBlockOnJam(other.x, other.y))
            if (const ZKBlock* o = m_board->GetBlock(other); o != nullptr)
                CountJam(*o);
        m_score->AddGimmick(type, GetPoint(ZKAIPointKind::Gimmick, type));
        // The guard lives to the end of this case, so the hits below see the bomb already in its
        // new cell.
        ZKBoardSwapGuard swap(*m_board, s, f);
        HitBlock(other, false, ZKBlockColor::None);
        SetOff(type, other, jam);
        break;
    }
    case ZKMatchPatternKind::Line2_Merge:
    {
        T mf = a->Type;
        T mg = b->Type;
        // Brings the pair into the order SimulateMerge expects: a rainbow first, otherwise the
        // type with the higher enum value. A WingBomb merged with a DiamondBomb arrives as
        // DiamondBomb, WingBomb, whichever of them was moved.
        if (mg == T::G_CandyRainbow)
            std::swap(mf, mg);
        else if (mf != T::G_CandyRainbow && ZKToInt(mf) < ZKToInt(mg))
            std::swap(mf, mg);
        m_score->AddMerge(mf, mg, GetPoint(ZKAIPointKind::Merge, mf, mg, {}, {}, {}, 0, nullptr));
        // The pair is listed just for SpreadJam, which empties the list again. No swap is applied,
        // so SimulateMerge finds both blocks in their original cells.
        m_matched = {b, a};
        SpreadJam();
        SimulateMerge(mf, mg, f, s);
        break;
    }
    case ZKMatchPatternKind::Line2_Swap:
    {
        // The jam state and the other block's colour are read before the swap changes which block
        // stands where.
        bool jam = m_board->IsBlockOnJam(f.x, f.y) || m_board->IsBlockOnJam(s.x, s.y);
        const bool firstIsSpecial = ZKBlock::IsBombType(a->Type);
        const ZKBlock* special = firstIsSpecial ? a : b;
        const ZKGridPoint otherCell = firstIsSpecial ? s : f;
        const ZKBlockColor otherColor = (firstIsSpecial ? b : a)->Color;
        // A rainbow earns nothing for itself here; its gain comes from the cells that ColorSweep
        // hits.
        if (special->Type != T::G_CandyRainbow)
            m_score->AddGimmick(special->Type, GetPoint(ZKAIPointKind::Gimmick, special->Type));
        ZKBoardSwapGuard swap(*m_board, f, s);
        m_matched = {m_board->GetBlock(s), m_board->GetBlock(f)};
        SpreadJam();
        // After the swap the special block stands in otherCell, so it is the one hit here; the
        // sweep then follows the colour of its partner.
        HitBlock(otherCell, false, ZKBlockColor::None);
        ColorSweep(otherColor, jam);
        break;
    }
    default:
        SimulateShape(r);
        break;
    }
}

void ZKBlockAIMoveSimulator::SimulateShape(const ZKMatchResult& r)
{
    const ZKGridPoint f = r.GetFirstCell();
    const ZKGridPoint s = r.GetSecondCell();
    m_matched.clear();
    ZKBlock* moving = m_board->GetBlock(f);
    if (moving == nullptr)
        return;
    // The moving block is still in its old cell, outside what the shape lookup may cover, so it is
    // added by hand. The whole list is gathered before the swap below.
    m_matched.push_back(moving);
    if (const std::vector<ZKGridPoint>* shape = r.GetShape(); shape != nullptr)
        for (const ZKGridPoint offset : *shape)
            if (ZKBlock* block = m_board->GetBlock(r.GetAnchor() + offset); block != nullptr)
                m_matched.push_back(block);
    bool black = false;
    bool jamList = false;
    for (const ZKBlock* block : m_matched)
    {
        black = black || block->Color == ZKBlockColor::Black;
        const ZKBoardCell* cell = m_board->GetCell(block->Position);
        jamList = jamList || (cell != nullptr && cell->Floor == ZKCellFloor::Jam);
    }
    // Stays in force to the end of the method, so neighbours are taken around the final places of
    // the blocks.
    ZKBoardSwapGuard swap(*m_board, f, s);
    if (black)
    {
        m_score->AddBlackBlock(GetPoint(ZKAIPointKind::BlackBlockMatch));
        // A black match also strikes the four cells around each of its blocks, walls included. The
        // hits are not line hits, so jamList keeps the value found above.
        for (const ZKBlock* block : m_matched)
            for (const ZKGridPoint d : kDirections)
            {
                const ZKGridPoint n = block->Position + d;
                CountWall(block->Position, n);
                HitCell(n, false, jamList);
            }
    }
    // In PvP, bombs that are part of the match pay here. The test relies on the bomb types lying
    // in one enum run from WingBomb to DiamondBomb. The block is passed, so this uses up part of
    // its hit limit.
    if (IsPvp())
        for (const ZKBlock* block : m_matched)
            if (ZKToInt(block->Type) >= ZKToInt(T::G_WingBomb) &&
                ZKToInt(block->Type) <= ZKToInt(T::G_DiamondBomb))
                m_score->AddGimmick(block->Type, GetPoint(ZKAIPointKind::Gimmick, block->Type, block));
    if (m_finder != nullptr && r.GetShape() != nullptr)
    {
        m_finder->CollectMatchLines(*r.GetShape(), s, m_matched, m_scratch, moving->GetMatchColor());
    }
    // This empties m_matched, so what follows has to work from the moving block and the board.
    ProcessMatched();
    if (moving->IsFreeBomb())
        SetOff(moving->Type, f, false);
    if (const ZKBlock* atS = m_board->GetBlock(s); atS != nullptr && atS->IsFreeBomb())
        SetOff(atS->Type, s, false);
}

void ZKBlockAIMoveSimulator::ProcessMatched()
{
    for (size_t i = 0; i < m_matched.size(); ++i)
    {
        const ZKBlock& a = *m_matched[i];
        // A duck caught in a web scores an extra gimmick point for being matched. No block is
        // passed, so its hit limit is not touched.
        if (a.Overlay == ZKBlockOverlay::SpiderWeb && a.Type == T::G_Duck1x1)
            m_score->AddGimmick(T::G_Duck1x1, GetPoint(ZKAIPointKind::Gimmick, T::G_Duck1x1));
        if (ZKBlock::IsBombType(a.Type))
            SetOff(a.Type, a.Position, false);
        else if (a.Type == T::G_RainbowBombMatch || a.Type == T::G_LineDecreaserMatch)
            m_score->AddGimmick(a.Type, GetPoint(ZKAIPointKind::Gimmick, a.Type, &a));
        // The matched colour is handed on to the neighbours, where some gimmicks accept just
        // certain colours.
        HitBlockAndNeighbours(a, a.Position, a.GetMatchColor());
    }
    // Must stay last, because it clears the list the loop runs over.
    SpreadJam();
}

void ZKBlockAIMoveSimulator::SetOff(ZKBlockType type, ZKGridPoint p, bool jam)
{
    // If either cell of the move is on jam, the effect starts out carrying it. This matters for
    // the line and colour sweeps; the wing cross and the area blast do not use the flag.
    if (m_result != nullptr)
        for (const ZKGridPoint cell : {m_result->GetFirstCell(), m_result->GetSecondCell()})
            jam = jam || m_board->IsSwappableOnJam(cell.x, cell.y);
    switch (type)
    {
    case T::G_WingBomb:
        WingCross(p);
        break;
    case T::G_StripeBomb_X:
        LineSweep(p, {1, 0}, jam);
        LineSweep(p, {-1, 0}, jam);
        break;
    case T::G_StripeBomb_Y:
        LineSweep(p, {0, 1}, jam);
        LineSweep(p, {0, -1}, jam);
        break;
    case T::G_DiamondBomb:
        AreaBlast(p, 2);
        break;
    case T::G_CandyRainbow:
        // With no partner block to give a colour, the most common one on the board is used.
        ColorSweep(m_board->GetMostCommonColor(m_info, false), jam);
        break;
    default:
        break;
    }
}

void ZKBlockAIMoveSimulator::LineSweep(ZKGridPoint p, ZKGridPoint d, bool jam)
{
    // The start cell itself is not hit, and the sweep ends at the first cell that is not playable.
    // HitCell may switch jam on along the way: going right from x 2 with a jam floor at x 4, the
    // cell at x 3 gets none but x 5 does. As jam is a copy, each direction starts from the
    // caller's value.
    for (ZKGridPoint q = p + d; m_board->IsPlayable(q); q = q + d)
    {
        // Checks the edge crossed to enter q, so a wall in the path pays while the sweep goes on.
        CountWall(q - d, q);
        HitCell(q, true, jam);
    }
}

void ZKBlockAIMoveSimulator::WingCross(ZKGridPoint p)
{
    // HitCell needs a variable to refer to; since these are not line hits it stays false and no
    // jam is spread.
    bool jam = false;
    HitCell({p.x - 1, p.y}, false, jam);
    HitCell({p.x + 1, p.y}, false, jam);
    for (const ZKGridPoint n : {ZKGridPoint{p.x + 1, p.y}, ZKGridPoint{p.x - 1, p.y},
                                ZKGridPoint{p.x, p.y - 1}, ZKGridPoint{p.x, p.y + 1}})
        CountWall(p, n);
    HitCell({p.x, p.y - 1}, false, jam);
    HitCell({p.x, p.y + 1}, false, jam);
}

void ZKBlockAIMoveSimulator::AreaBlast(ZKGridPoint c, int k)
{
    // Cuts the four corners off the square. With k 2 that leaves 25 - 4 - 1 = 20 cells to hit, the
    // centre being left out as well; with k 3 it is 49 - 4 - 1 = 44.
    const auto isCorner = [&](int x, int y)
    { return (x == c.x - k || x == c.x + k) && (y == c.y - k || y == c.y + k); };
    bool jam = false;
    for (int x = c.x - k; x <= c.x + k; ++x)
        for (int y = c.y - k; y <= c.y + k; ++y)
            if (!isCorner(x, y) && !(x == c.x && y == c.y))
                HitCell({x, y}, false, jam);
    // Edges are visited once each, from the upper cell here and from the left cell in the next
    // loop. An edge that touches a cut corner is outside the blast.
    for (int x = c.x - k; x <= c.x + k; ++x)
        for (int y = c.y - k; y < c.y + k; ++y)
            if (!isCorner(x, y) && !isCorner(x, y + 1))
                CountWall({x, y}, {x, y + 1});
    for (int y = c.y - k; y <= c.y + k; ++y)
        for (int x = c.x - k; x < c.x + k; ++x)
            if (!isCorner(x, y) && !isCorner(x + 1, y))
                CountWall({x, y}, {x + 1, y});
}

void ZKBlockAIMoveSimulator::ColorSweep(ZKBlockColor color, bool jam)
{
    // The right and bottom bounds are exclusive. Targets are tested one at a time, and since these
    // are not line hits, jam keeps the caller's value for the whole sweep.
    for (int x = m_board->GetLeft(); x < m_board->GetRight(); ++x)
        for (int y = m_board->GetTop(); y < m_board->GetBottom(); ++y)
            if (const ZKBlock* block = m_board->GetBlock(x, y);
                block != nullptr && m_board->IsPlayable(x, y) && block->IsSkillTarget(color, true, true))
                HitCell({x, y}, false, jam);
}

void ZKBlockAIMoveSimulator::SimulateMerge(ZKBlockType f, ZKBlockType g, ZKGridPoint first,
                                           ZKGridPoint second)
{
    // Expects f and g in the order set up by SimulateResult; a pair in the reverse order would
    // match no branch or the wrong one.
    bool jam = m_board->IsSwappableOnJam(first.x, first.y) || m_board->IsSwappableOnJam(second.x, second.y);
    if (f == T::G_WingBomb)
    {
        if (g == T::G_WingBomb)
            WingCross(first);
    }
    else if (f == T::G_DiamondBomb)
    {
        if (IsStripe(g))
        {
            // Sweeps three rows and three columns around the second cell: for (4, 4) these are
            // rows 3 to 5 and columns 3 to 5. A sweep skips its own start cell, but the crossing
            // sweeps cover those, except for (4, 4) itself. Cells where a row and a column cross
            // are hit twice, which the limit in GetPoint keeps in check for capped points.
            for (int row = second.y - 1; row <= second.y + 1; ++row)
            {
                LineSweep({second.x, row}, {1, 0}, jam);
                LineSweep({second.x, row}, {-1, 0}, jam);
            }
            for (int column = second.x - 1; column <= second.x + 1; ++column)
            {
                LineSweep({column, second.y}, {0, 1}, jam);
                LineSweep({column, second.y}, {0, -1}, jam);
            }
        }
        else if (g == T::G_WingBomb)
            WingCross(second);
        else if (g == T::G_DiamondBomb)
            AreaBlast(second, 3);
    }
    else if (IsStripe(f))
    {
        // Two stripes always clear one full row and one full column through the second cell,
        // whatever their directions were.
        if (IsStripe(g))
            for (const ZKGridPoint d : kDirections)
                LineSweep(second, d, jam);
        else if (g == T::G_WingBomb)
            WingCross(second);
    }
    else if (f == T::G_CandyRainbow)
    {
        // Both blocks exist, because SimulateResult returns earlier when one is missing.
        const ZKBlock* a = m_board->GetBlock(first);
        const ZKBlock* b = m_board->GetBlock(second);
        // The most common colour is the fallback; when the partner forms a valid combination with
        // the rainbow, its own match colour replaces it.
        ZKBlockColor color = m_board->GetMostCommonColor(m_info, true);
        const bool both = a->Type == T::G_CandyRainbow && b->Type == T::G_CandyRainbow;
        if (!both && ZKBlockTypeRule::IsCandyRainbowCombo(a->Color, b->Color, a->Type, b->Type))
            color = (a->Type == T::G_CandyRainbow ? b : a)->GetMatchColor();
        for (int x = m_board->GetLeft(); x < m_board->GetRight(); ++x)
            for (int y = m_board->GetTop(); y < m_board->GetBottom(); ++y)
            {
                const ZKBlock* block = m_board->GetBlock(x, y);
                if (block == nullptr || !m_board->IsPlayable(x, y))
                    continue;
                // Two rainbows also break walls. Looking just to the right and down visits each
                // edge from one side; CountWall ignores neighbours outside the grid.
                if (both)
                {
                    CountWall({x, y}, {x + 1, y});
                    CountWall({x, y}, {x, y + 1});
                }
                if (block->IsSkillTarget(color, !both, true))
                    HitCell({x, y}, false, jam);
            }
    }
}

// The jam argument works both ways: it tells whether jam is being carried to this cell, and a line
// hit on a jam floor turns it on for the cells that follow.
void ZKBlockAIMoveSimulator::HitCell(ZKGridPoint p, bool lineHit, bool& jam)
{
    if (!m_board->IsPlayable(p))
        return;
    HitBlock(p, false, ZKBlockColor::None);
    const ZKBlock* block = m_board->GetBlock(p);
    // Hitting a block without overlay or cover also damages bare chocolate beside it. The
    // neighbour is passed to GetPoint, so repeated hits around it stop paying at its limit.
    if (block != nullptr && !block->HasOverlayOrCover())
        for (const ZKGridPoint d : kDirections)
        {
            const ZKGridPoint n = p + d;
            const ZKBlock* neighbour = m_board->IsPlayable(n) ? m_board->GetBlock(n) : nullptr;
            if (neighbour != nullptr && !neighbour->HasOverlayOrCover() && neighbour->IsChocolate())
                m_score->AddGimmick(T::G_Chocolate,
                                    GetPoint(ZKAIPointKind::Gimmick, T::G_Chocolate, neighbour));
        }
    const ZKBoardCell* cell = m_board->GetCell(p);
    if (cell == nullptr || cell->Usable != ZKCellUsable::Usable)
        return;
    // Any existing floor keeps jam from being laid here. A jam floor is itself not counted, but a
    // line passing over it picks the jam up; other blasts do not.
    if (cell->Floor != ZKCellFloor::None)
    {
        if (cell->Floor == ZKCellFloor::Jam && lineHit)
            jam = true;
    }
    else if (jam && block != nullptr && block->IsSwappable())
        CountJam(*block);
}

void ZKBlockAIMoveSimulator::HitBlockAndNeighbours(const ZKBlock& block, ZKGridPoint p, ZKBlockColor color)
{
    HitBlock(p, false, ZKBlockColor::None);
    // An overlay or cover absorbs the match, so the neighbours feel nothing.
    if (block.HasOverlayOrCover())
        return;
    for (const ZKGridPoint n : {ZKGridPoint{p.x - 1, p.y}, ZKGridPoint{p.x + 1, p.y},
                                ZKGridPoint{p.x, p.y - 1}, ZKGridPoint{p.x, p.y + 1}})
        HitBlock(n, true, color);
}

// A direct hit has sideHit false; a side hit comes from a match next to the cell and carries the
// match colour, which gimmicks may require.
void ZKBlockAIMoveSimulator::HitBlock(ZKGridPoint p, bool sideHit, ZKBlockColor color)
{
    if (!m_board->IsPlayable(p))
        return;
    const ZKBlock* found = m_board->GetBlock(p);
    if (found == nullptr)
        return;
    const ZKBlock& b = *found;
    // Estimates whether this hit empties the cell. A direct hit is taken to do so; a side hit
    // needs a gimmick or overlay on its last point, so a hittable gimmick with Hp 1 qualifies and
    // one with Hp 2 does not.
    const bool canDestroy = !sideHit || (b.IsHittableGimmick(false) && b.Hp < 2) ||
                            (b.HasHittableOverlay() && b.SubHp <= 1 && b.Hp < 1);
    if (canDestroy && !b.IsUsedUp() &&
        (m_boardTypes.Contains(T::G_Duck1x1) || m_boardTypes.Contains(T::G_Duck2x2)))
    {
        // An emptied cell lets the blocks upstream move on, so a duck among them gains a step. The
        // board-wide test above avoids this search when there are no ducks.
        const ZKUpstreamTypes upstream = ZKUpstreamTypes::Of(*m_board, p.x, p.y);
        for (const T duck : {T::G_Duck1x1, T::G_Duck2x2})
            if (upstream.Contains(duck))
                m_score->AddGimmick(duck, GetPoint(ZKAIPointKind::Gimmick, duck));
    }
    if (!sideHit)
    {
        if (IsPvp())
        {
            PvpBonus(b);
            PullPoints(p);
        }
        else
        {
            // The queries from here down pass the same block and so share one hit limit. For a
            // plain coloured block with no hit points left to lose the limit is 1: if the
            // collector pays, the curtain and colour queries after it return 0.
            if (b.Color == ZKBlockColor::HpHeart)
                m_score->AddColor(ZKBlockColor::HpHeart, GetPoint(ZKAIPointKind::HeartRing, T::None, &b));
            if (m_board->FindCollectorForColor(b.Color) != nullptr)
                m_score->AddDryer(GetPoint(ZKAIPointKind::Gimmick, T::G_Dryer, &b));
            if (m_board->GetCurtainForColor(b.Color) != nullptr)
                m_score->AddCurtain(GetPoint(ZKAIPointKind::ColorCurtain, T::None, &b));
        }
        // Plain colours count just while a target of that colour is still open.
        if (IsPlainColor(b.Color) && m_info != nullptr && m_info->HasOpenColorTarget(b.Color))
            m_score->AddColor(b.Color, GetPoint(ZKAIPointKind::NormalBlock, T::None, &b));
        // Bombs in the move's own cells are left out, since their use is scored where the move is
        // simulated.
        const bool bomb =
            ZKToInt(b.Type) >= ZKToInt(T::G_WingBomb) && ZKToInt(b.Type) <= ZKToInt(T::G_DiamondBomb);
        if ((bomb && !IsMoveCell(p)) || b.Type == T::G_Balloon || b.Type == T::G_Jewel ||
            b.Type == T::G_LockKey)
            m_score->AddGimmick(b.Type, GetPoint(ZKAIPointKind::Gimmick, b.Type, &b));
        // These two overlays react to direct hits alone; the others are handled in GimmickRules,
        // which also sees side hits.
        if (b.Overlay == ZKBlockOverlay::IceBrick || b.Overlay == ZKBlockOverlay::SpiderWeb)
            m_score->AddOverlay(b.Overlay,
                                GetPoint(ZKAIPointKind::Gimmick, T::None, T::None, b.Overlay, {}, {}, 0, &b));
        // Floors are scored without a block, so the hit limit does not cover them and a second
        // direct hit on the cell adds the points again.
        if (const ZKBoardCell* cell = m_board->GetCell(p);
            cell != nullptr && cell->RemainCount > 0 &&
            (cell->Floor == ZKCellFloor::Ice || cell->Floor == ZKCellFloor::Oil ||
             cell->Floor == ZKCellFloor::Carpet || cell->Floor == ZKCellFloor::Grass))
            m_score->AddFloor(cell->Floor, GetPoint(ZKAIPointKind::Gimmick, T::None, T::None, {}, {},
                                                    cell->Floor, 0, nullptr));
    }
    // Scored here because GimmickRules skips this type. It pays while the heart mission is open
    // and the box has Progress left.
    if ((!sideHit || b.IsHittableGimmick(false)) && b.Type == T::G_HeartRingBox &&
        !IsMissionComplete(ZKBlockColor::HpHeart, T::None, {}, {}, {}, false) && b.Progress > 0)
        m_score->AddGimmick(T::G_HeartRingBox, GetPoint(ZKAIPointKind::Gimmick, T::G_HeartRingBox));
    GimmickRules(b, p, sideHit, color);
}

void ZKBlockAIMoveSimulator::GimmickRules(const ZKBlock& b, ZKGridPoint p, bool sideHit, ZKBlockColor color)
{
    // The big candy is let through although it may not be damageable, because it is filled by
    // colours.
    if (!b.IsDamageable() && b.Type != T::G_BigCandy2x2)
        return;
    // A side hit must be of a kind the gimmick accepts, and an overlay or cover shields it unless
    // that layer is cement or can itself be hit.
    const bool reaches =
        !sideHit || (b.IsHittableGimmick(color != ZKBlockColor::None) &&
                     (!b.HasOverlayOrCover() || b.Cover == ZKBlockCover::Cement || b.HasHittableOverlay()));
    const T type = b.Type;
    // Relies on enum order: a type outside the run from Brick to LightBottle gets no points from
    // the switch.
    const bool inRange = ZKToInt(type) >= ZKToInt(T::G_Brick) && ZKToInt(type) <= ZKToInt(T::G_LightBottle);
    if (reaches && inRange)
    {
        // Passes the block, so these points fall under its hit limit. Cases that call AddGimmick
        // directly are not capped and bring their own conditions where they need them.
        const auto award = [&](int32_t value = 0) {
            m_score->AddGimmick(type, GetPoint(ZKAIPointKind::Gimmick, type, T::None, {}, {}, {}, value, &b));
        };
        switch (type)
        {
        case T::G_WingBomb:
        case T::G_StripeBomb_X:
        case T::G_StripeBomb_Y:
        case T::G_DiamondBomb:
            // The move's own bombs already earned their points in SimulateResult or SimulateShape.
            if (!IsMoveCell(p))
                award();
            break;
        // These types earn nothing in this switch; ducks and the heart ring box are scored in
        // HitBlock.
        case T::G_GiftBox:
        case T::G_HeartRingBox:
        case T::G_Duck1x1:
        case T::G_Duck2x2:
        case T::G_FrogGoal:
        case T::G_Car:
        case T::G_CarGoal:
        case T::G_Dryer:
        case T::G_LockBox2x2:
            break;
        case T::G_Frog:
        {
            const ZKFrogRoadInfo* road = m_board->FindFrogRoadByVehicle(&b);
            // The early returns in this switch leave the whole method, so the overlay and cover
            // points below are skipped too.
            if (road == nullptr)
                return;
            const ZKGridPoint next = road->GetNextFreePoint();
            if (next.x == -1)
                return;
            // A frog that would land on a big block does not move.
            const ZKBlock* there = m_board->GetBlock(next);
            if (there != nullptr && ZKBlock::IsMultiCellType(there->Type))
                return;
            m_score->AddGimmick(type, GetPoint(ZKAIPointKind::Gimmick, type));
            break;
        }
        case T::G_Light3x3:
            // A match has to show the colour the light currently asks for, kept as an index in the
            // head's Progress. Hits without a colour, such as blasts, always count.
            if (color != ZKBlockColor::None)
            {
                const ZKBlock* head = b.OwnerUid != 0 ? m_board->FindBlockById(b.OwnerUid) : &b;
                if (head == nullptr || color != ZKIngameUtil::IndexToColor(head->Progress))
                    return;
            }
            award();
            break;
        case T::G_IceBrickBox2x2:
            // The box pays once per record, however many of its cells are struck.
            if (m_iceBrickBoxCounted)
                return;
            m_iceBrickBoxCounted = true;
            m_score->AddGimmick(type, GetPoint(ZKAIPointKind::Gimmick, type));
            break;
        case T::G_BigCandy2x2:
        {
            // Only a colour the candy still lacks fills it; the head keeps what it collected.
            const ZKBlock* head = b.OwnerUid != 0 ? m_board->FindBlockById(b.OwnerUid) : &b;
            // Direct hits and blasts arrive without a colour, so just a match beside the candy can
            // fill it, and one record scores it once even if several of its cells are touched.
            if (color == ZKBlockColor::None || head == nullptr ||
                !head->CanAddCollectedColor(ZKIngameUtil::ColorToFlag(color)) || m_bigCandyCounted)
                return;
            m_bigCandyCounted = true;
            m_score->AddGimmick(type, GetPoint(ZKAIPointKind::Gimmick, type));
            break;
        }
        case T::G_Harp:
            if (!IsMissionComplete(ZKBlockColor::Gimmick, T::G_Harp, {}, {}, {}, false))
                m_score->AddGimmick(type, GetPoint(ZKAIPointKind::Gimmick, type));
            break;
        case T::G_Cuckoo:
            // The remaining Hp goes into the query as Value01, so the table can weigh it.
            award(b.Hp);
            break;
        case T::G_Ruler:
            // Blocks with the same Progress value form one group, which is paid once per record.
            if (AddOnce(m_rulerGroups, b.Progress))
                award();
            break;
        case T::G_Gargoyle:
        case T::G_Pig:
            // These give points for colourless hits; a coloured match beside them earns nothing.
            if (color == ZKBlockColor::None)
                award();
            break;
        case T::G_Ticket2x1:
        case T::G_Ticket1x2:
            // KeyOf gives both halves the same key, so a ticket hit on two cells pays once.
            if (AddOnce(m_ticketKeys, KeyOf(b)))
                award();
            break;
        default:
            award();
            break;
        }
    }
    // Runs even when the gimmick under the overlay was out of reach. A colour box opens to a
    // colourless hit or to the colour stored in ValueCInitial.
    if (b.HasHittableOverlay())
    {
        const ZKBlockOverlay o = b.Overlay;
        if (o == ZKBlockOverlay::Jelly || o == ZKBlockOverlay::Freeze || o == ZKBlockOverlay::Bubble ||
            (o == ZKBlockOverlay::ColorBox &&
             (color == ZKBlockColor::None || ZKToInt(color) == b.ValueCInitial)))
            m_score->AddOverlay(o, GetPoint(ZKAIPointKind::Gimmick, T::None, T::None, o, {}, {}, 0, &b));
    }
    if (b.Cover == ZKBlockCover::Cement)
        m_score->AddCover(ZKBlockCover::Cement, GetPoint(ZKAIPointKind::Gimmick, T::None, T::None, {},
                                                         ZKBlockCover::Cement, {}, 0, &b));
}

void ZKBlockAIMoveSimulator::CountWall(ZKGridPoint a, ZKGridPoint b)
{
    if (!m_board->IsInGrid(a) || !m_board->IsInGrid(b) || !m_board->HasWallBetween(a, b))
        return;
    // The wall between two cells is stored with the upper or the left one, so the arguments may
    // come in either order. For (3, 5) and (3, 4) the owner is (3, 4), checked for a TopBottom
    // wall. No list of counted walls is kept, so a repeated call adds the points again.
    const bool vertical = a.x == b.x;
    const ZKGridPoint owner = vertical ? (a.y < b.y ? a : b) : (a.x < b.x ? a : b);
    if (m_board->HasWall(owner.x, owner.y, vertical ? ZKCellWall::TopBottom : ZKCellWall::LeftRight))
        m_score->AddWall(GetPoint(ZKAIPointKind::Wall));
}

void ZKBlockAIMoveSimulator::CountJam(const ZKBlock& block)
{
    // A block can be reached by several sweeps of one move, but the jam laid under it counts once
    // per record.
    if (AddOnce(m_jamCounted, block.Uid))
        m_score->AddFloor(ZKCellFloor::Jam, GetPoint(ZKAIPointKind::Gimmick, T::None, T::None, {}, {},
                                                     ZKCellFloor::Jam, 0, nullptr));
}

void ZKBlockAIMoveSimulator::SpreadJam()
{
    bool onJam = false;
    for (const ZKBlock* block : m_matched)
        onJam =
            onJam || (block != nullptr && m_board->IsSwappableOnJam(block->Position.x, block->Position.y));
    // One block standing on jam is enough to spread it under the other swappable blocks of the
    // list whose cells have no floor yet.
    if (onJam)
        for (const ZKBlock* block : m_matched)
            if (const ZKBoardCell* cell = block != nullptr ? m_board->GetCell(block->Position) : nullptr;
                cell != nullptr && block->IsSwappable() && cell->Floor == ZKCellFloor::None)
                CountJam(*block);
    // Cleared even when no jam was found; callers rely on getting an empty list back.
    m_matched.clear();
}

void ZKBlockAIMoveSimulator::PvpBonus(const ZKBlock& block)
{
    if (!IsPvp() || m_table == nullptr)
        return;
    // Added without going through GetPoint, so no hit limit applies. With a factor of 5, an
    // AuxValue of 3 adds 15.
    if (block.AuxValue > 0)
        m_score->AddPowerUp(block.AuxValue * m_table->PowerupBlockPointFactor);
    if (block.Color == ZKBlockColor::SpHeart)
        m_score->AddSpHeart(m_table->PvpSPBlockPoint);
}

void ZKBlockAIMoveSimulator::PullPoints(ZKGridPoint p)
{
    if (!IsPvp())
        return;
    static constexpr T kPulled[] = {T::G_Cannon,    T::G_SPCannon,     T::G_Tambourine,
                                    T::G_Firecracker, T::G_WingBomb,   T::G_StripeBomb_X,
                                    T::G_StripeBomb_Y, T::G_DiamondBomb, T::G_CandyRainbow};
    // If none of these types is on the board, nothing upstream can match and the search is
    // skipped.
    if (std::none_of(std::begin(kPulled), std::end(kPulled), [this](T t) { return m_boardTypes.Contains(t); }))
        return;
    const ZKUpstreamTypes upstream = ZKUpstreamTypes::Of(*m_board, p.x, p.y);
    // A type found upstream pays once per call, no matter how many such blocks are waiting there.
    for (const T type : kPulled)
        if (upstream.Contains(type))
            m_score->AddBlockPoint(type, GetPoint(ZKAIPointKind::Pull, type));
}

// Counting: mission targets, grade points, combos and PvP collecting.

#include "ZKBlock.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKCurtainMissionInfo.h"
#include "ZKGradePointCalculator.h"
#include "ZKIBoardRefill.h"
#include "ZKIMatchPatterns.h"
#include "ZKIPlayActors.h"
#include "ZKIQuestBook.h"
#include "ZKIRenderSink.h"
#include "ZKIngameInfoData.h"

#include <algorithm>
#include <string>

namespace
{
using T = ZKBlockType;
}

// Counts one layer of a block towards its mission target and queues the flight to that target.
// Only the chosen layer's fields leave None, so the lookup key is an overlay alone, the Cement
// cover alone, or colour plus type. Without a matching target nothing is counted or queued. The
// block is read without a null test, so callers must check it first.
void ZKBlockHitProcessor::CountMissionRecord(ZKBlock* block, float delay, MissionLayer layer)
{
    ZKIngameInfoData& info = *m_refs.Info;
    ZKBlockColor color = ZKBlockColor::None;
    ZKBlockType type = ZKBlockType::None;
    ZKBlockOverlay ov = ZKBlockOverlay::None;
    ZKBlockCover cover = ZKBlockCover::None;
    if (layer == MissionLayer::Overlay)
        ov = block->Overlay;
    else if (layer == MissionLayer::Cement)
        cover = ZKBlockCover::Cement;
    else
    {
        color = block->Color;
        type = block->Type;
    }
    ZKMissionTarget* target = info.FindMissionTarget(color, type, ov, cover, ZKCellFloor::None, false, false);
    if (!target)
        return;
    // Read before AddCount, so the count that fills the target still goes out with Flag false;
    // Flag is true only for blocks arriving after that. With a goal of 3, the third block sends
    // false and the fourth sends true without being added.
    const bool complete = target->IsComplete();
    if (!complete)
        target->AddCount();
    if (auto* r = m_refs.Render->Queue<ZKRenderData_MoveTargetMissionBlock>(delay))
    {
        r->Record = ZKBlockRecord::Create(*block, 0.0f);
        r->Index = info.FindMissionTargetIndex(color, type, ov, cover, ZKCellFloor::None, false, false);
        r->Flag = complete;
    }
}

// Counts the block layer through CountMissionRecord, once the types with their own counting are
// sorted out. Counting those here as well would count them twice.
void ZKBlockHitProcessor::CountBlockMission(ZKBlock* block, float delay)
{
    if (!block)
        return;
    switch (block->Type)
    {
    case T::G_CookieBox2x2:
    case T::G_IceBrickBox2x2:
    case T::G_Sweater:
    case T::G_Ruler:
    case T::G_Light3x3:
    case T::G_LightBottle:
        return; // counted by their own rules
    default:
        break;
    }
    // A nonzero OwnerUid marks a part that belongs to another block. For the three types below
    // such parts are dropped, so only the block with OwnerUid 0 counts; for other types the head
    // stands in for the part, and its colour and type form the lookup key.
    if (block->OwnerUid != 0)
    {
        if (block->Type == T::G_Duck2x2 || block->Type == T::G_BigCandy2x2 || block->Type == T::G_LockBox2x2)
            return;
        block = HeadOf(block);
    }
    CountMissionRecord(block, delay, MissionLayer::Block);
}

void ZKBlockHitProcessor::CountOverlayMission(ZKBlock* block, float delay)
{
    if (block && block->HasOverlay())
        CountMissionRecord(block, delay, MissionLayer::Overlay);
}

// Applies a collected block to the PvP actors at once and queues a flight that shows it. The
// colour picks the effect: SpHeart credits the current actor, HpPotion heals that actor, and any
// other colour hurts the opponent. The actor changes do not depend on an event being queued; delay
// only goes to the render queue.
void ZKBlockHitProcessor::CollectForPvp(ZKBlock* block, float delay, ZKGridPoint collectPoint)
{
    ZKIngameInfoData& info = *m_refs.Info;
    if (!block || !info.IsPvpMode() || IsFinishPhase() || !m_refs.Actors || info.IsSkillExplain)
        return;
    ZKIPlayActor* current = m_refs.Actors->GetCurrentActor();
    if (!current)
        return;
    // AuxValue counts from zero: 0 gives a power of 1, 2 gives 3.
    const int32_t power = block->AuxValue + 1;
    // The collect point is written to the copy, so the block on the board keeps its own position.
    // It runs only once an event exists to take the record.
    auto snapshot = [&]()
    {
        ZKBlockRecord* s = ZKBlockRecord::Create(*block, 0.0f);
        if (!collectPoint.IsNone())
            s->Position = collectPoint;
        return s;
    };
    ZKRenderFields_Snapshot* r = nullptr;
    int32_t amount = 0;
    int32_t actorId = current->GetActorId();
    if (block->Color == ZKBlockColor::SpHeart)
    {
        // A refused credit ends the method, so no flight shows a gain that did not happen.
        if (!current->CreditCollectedBlock(block, power))
            return;
        amount = power;
        r = m_refs.Render->Queue<ZKRenderData_MoveTargetSkillCollectBlock>(delay);
    }
    else if (block->Color == ZKBlockColor::HpPotion)
    {
        // The event shows what IncreaseHp returns rather than power; the attack branch does the
        // same with DecreaseHp.
        amount = current->IncreaseHp(power);
        r = m_refs.Render->Queue<ZKRenderData_MoveTargetHealBlock>(delay);
    }
    else
    {
        ZKIPlayActor* opponent = m_refs.Actors->GetOpponentActor();
        if (!opponent)
            return;
        amount = opponent->DecreaseHp(power);
        // The attack event names the opponent as its actor, while the other two keep the current
        // actor.
        actorId = opponent->GetActorId();
        r = m_refs.Render->Queue<ZKRenderData_MoveTargetAttackBlock>(delay);
    }
    if (r)
    {
        r->Record = snapshot();
        r->ActorId = actorId;
        r->Value = amount;
    }
}

// Scores an event only on the local player's turn. The calculator turns event and value into
// points, and the plus event shows those points, not the value passed in; zero points show
// nothing.
void ZKBlockHitProcessor::AddGradePoints(ZKGradePointEvent event, int value, float delay)
{
    if (!m_refs.GradePoints || !m_refs.Actors || !IsCurrentActorMe())
        return;
    const int32_t points = m_refs.GradePoints->AddGradePoint(event, value);
    if (points == 0)
        return;
    if (auto* r = m_refs.Render->Queue<ZKRenderData_GradePointPlus>(delay))
        r->Value = points;
}

// Combo is raised first, so the calculator gets the new length: going from 2 to 3 scores with 3.
// The counter rises even without a calculator, and no plus event is queued from here.
void ZKBlockHitProcessor::CountCombo()
{
    ++m_refs.Info->Combo;
    if (m_refs.GradePoints)
        m_refs.GradePoints->AddGradePoint(ZKGradePointEvent::Combo, m_refs.Info->Combo);
}

// Counts a block of whatever colour or type towards the puzzle's catch-all target. The key is all
// None with the last argument true, and IsAny is tested again on the result so that a specific
// target is never raised here. As in CountMissionRecord, Flag tells whether the target was
// complete beforehand.
void ZKBlockHitProcessor::CountPuzzleContentsMission(ZKBlock* block, float delay)
{
    ZKIngameInfoData& info = *m_refs.Info;
    if (!block || !info.IsPuzzleMode())
        return;
    ZKMissionTarget* target =
        info.FindMissionTarget(ZKBlockColor::None, ZKBlockType::None, ZKBlockOverlay::None,
                               ZKBlockCover::None, ZKCellFloor::None, false, true);
    if (!target || !target->IsAny)
        return;
    const bool complete = target->IsComplete();
    if (!complete)
        target->AddCount();
    if (auto* r = m_refs.Render->Queue<ZKRenderData_MoveTargetMissionPuzzleContentsBlock>(delay))
    {
        r->Record = ZKBlockRecord::Create(*block, 0.0f);
        r->Index = info.FindMissionTargetIndex(ZKBlockColor::None, ZKBlockType::None, ZKBlockOverlay::None,
                                               ZKBlockCover::None, ZKCellFloor::None, false, true);
        r->Flag = complete;
    }
}

// CountMissionBlock does the counting, and its refusal means no event. The event identifies the
// light by Uid instead of carrying a record.
void ZKBlockHitProcessor::CountLight3x3Mission(ZKBlock* light, float delay)
{
    if (!light || !m_refs.Info->CountMissionBlock(*light))
        return;
    if (auto* r = m_refs.Render->Queue<ZKRenderData_MoveTargetMissionLight3x3>(delay))
    {
        r->Uid = light->Uid;
        // One more than the Hp held at this moment: Hp 3 sends 4, and Hp 0 still sends 1.
        r->Value = light->Hp + 1;
        r->Index = m_refs.Info->FindMissionTargetIndex(light->Color, light->Type, ZKBlockOverlay::None,
                                                       ZKBlockCover::None, ZKCellFloor::None, false, false);
    }
}

void ZKBlockHitProcessor::CountLightBottleMission(ZKBlock* bottle, float delay)
{
    if (!bottle)
        return;
    ZKIngameInfoData& info = *m_refs.Info;
    if (!info.CountMissionBlock(*bottle))
    {
        // A stage whose light bottle counts for nothing is broken; the stage
        // editor shows why and the play goes on.
        SetStageEditorError("반디불병  미션 실패.");
        return;
    }
    if (auto* r = m_refs.Render->Queue<ZKRenderData_MoveTargetMissionLightBottle>(delay))
    {
        r->Uid = bottle->Uid;
        r->Value = bottle->Hp + 1;
        r->Index = info.FindMissionTargetIndex(bottle->Color, bottle->Type, ZKBlockOverlay::None,
                                               ZKBlockCover::None, ZKCellFloor::None, false, false);
    }
}

// Offers a matchable block's colour to the curtain that GetCurtainForColor picks. Collect both
// decides and counts, so it must run once per block, and the flight is queued only when it
// accepts.
void ZKBlockHitProcessor::SendToCurtain(ZKBlock* block, float delay)
{
    ZKBoardModel& board = *m_refs.Board;
    if (!block || !board.HasCurtains() || !block->IsMatchable() || block->Type == T::CandyBombExt ||
        block->Type == T::G_CandyRainbow)
        return;
    ZKCurtainMissionInfo* curtain = board.GetCurtainForColor(block->Color);
    if (!curtain || !curtain->Collect(block->Color))
        return;
    if (auto* r = m_refs.Render->Queue<ZKRenderData_MoveToCarpetMission>(delay))
    {
        r->Color = block->Color;
        r->Cell = block->Position;
        // Uid carries the curtain's Id here, not the block's Uid; Index is the colour's place
        // among that curtain's requirements.
        r->Uid = static_cast<uint32_t>(curtain->Id);
        r->Index = curtain->IndexOfRequirement(block->Color);
    }
}

// Raises the goal of the target for this cell's floor kind, as opposed to its count. The target is
// fetched by index because the event needs the same index; a floor without a target changes
// nothing.
void ZKBlockHitProcessor::RaiseFloorMission(ZKBoardCell* cell, float delay)
{
    if (!cell)
        return;
    ZKIngameInfoData& info = *m_refs.Info;
    const int index = info.FindMissionTargetIndex(ZKBlockColor::None, ZKBlockType::None, ZKBlockOverlay::None,
                                                  ZKBlockCover::None, cell->Floor, false, false);
    ZKMissionTarget* target = info.GetMissionTargetAt(index);
    if (!target)
        return;
    target->RaiseTarget();
    if (auto* r = m_refs.Render->Queue<ZKRenderData_IncMaxMissionCount>(delay))
        r->Index = index;
}

// Keeps one message: a later error replaces the earlier one. The stage ids, turn and both seeds
// are appended so the message tells which play it came from.
void ZKBlockHitProcessor::SetStageEditorError(std::string_view what)
{
    const ZKIngameInfoData& info = *m_refs.Info;
    m_stageEditorError = std::string(what) + " [ StageUID : " + std::to_string(info.StageUID) +
                         ", Turn : " + std::to_string(info.Turn) +
                         ", RandomSeed : " + std::to_string(info.RandomSeed) +
                         ", PlayerRandomSeed : " + std::to_string(info.PlayerRandomSeed) +
                         ", StageMapUID : " + std::to_string(info.StageMapUID) + " ]";
}

// Gold counts only in the finish phase, unlike the quest and merge counting below, which stops
// there. m_rewardGold holds the running total, while the event carries just this grant.
void ZKBlockHitProcessor::AddRewardGold(int gold, bool flag, ZKGridPoint cell, float delay)
{
    if (!IsFinishPhase())
        return;
    m_rewardGold += gold;
    if (auto* r = m_refs.Render->Queue<ZKRenderData_MakeRewardGold>(delay))
    {
        r->Flag = flag;
        r->Cell = cell;
        r->Value = gold;
    }
}

// Highest CarriedValue among the merge blocks. A result of 0 means either no merge block or none
// above level 0.
int ZKBlockHitProcessor::BestMergeLevel() const
{
    int best = 0;
    for (const ZKBlock* b : m_refs.Board->GetBlocks())
        if (b->IsMergeBlock())
            best = std::max(best, b->CarriedValue.Get());
    return best;
}

// The board's quest kinds are the quest table's kinds by number.
static_assert(static_cast<int32_t>(ZKQuestCountKind::CollectRed) ==
              static_cast<int32_t>(ZKQuestComplementType::CollectRed));
// CountQuest casts one enum straight to the other, so the numbers must agree. Checking a second
// kind as well as CollectRed catches an entry added to only one list between them.
static_assert(static_cast<int32_t>(ZKQuestCountKind::SpecialBlockMerge) ==
              static_cast<int32_t>(ZKQuestComplementType::SpecialBlockMerge));

// Tracks progress of the open quest of this kind. The count itself comes from PlayStats, which
// this method only reads; amount goes to the quest value totals.
void ZKBlockHitProcessor::CountQuest(ZKQuestCountKind kind, int amount, ZKGridPoint cell, float delay)
{
    ZKIngameInfoData& info = *m_refs.Info;
    ZKIQuestBook* quests = m_refs.Quests;
    if (kind == ZKQuestCountKind::None || IsFinishPhase() || !info.IsMoveTurnMode() || info.FieldLevel == 0 ||
        !quests || !quests->IsOpen())
        return;
    ZKIQuestBook::Quest quest;
    if (!quests->FindOpenQuest(kind, quest))
        return;
    const int32_t counted = info.PlayStats.GetCount(static_cast<ZKQuestComplementType>(kind));
    // A total equal to the goal still passes, so the completing count is recorded; a higher one
    // stops here. With Goal 10 and StoredValue 4, counted 6 goes on and sets m_questDone, while
    // counted 7 returns.
    if (counted + quest.StoredValue - 1 >= quest.Goal)
        return;
    m_questValue += amount;
    m_questDone = counted + quest.StoredValue >= quest.Goal;
    info.QuestValueAccum += amount;
    // m_questDone is rewritten by each count that gets here, but this flag stays true once one
    // quest has completed.
    info.QuestValueCompletes = info.QuestValueCompletes || m_questDone;
    if (!m_questNoticePending)
        return;
    // Only the first count after each notice is shown.
    m_questNoticePending = false;
    if (auto* r = m_refs.Render->Queue<ZKRenderData_AddQuestValue>(delay))
    {
        r->Uid = quest.Id;
        r->Cell = cell;
    }
}

// Merge Match points

namespace
{
// A level outside the list, negative or too high, is worth 0, so settings lists may be shorter
// than the levels in play.
int AtLevel(const std::vector<int>& list, int level)
{
    return level >= 0 && static_cast<size_t>(level) < list.size() ? list[static_cast<size_t>(level)] : 0;
}
} // namespace

// Adds up the list value of each G_MergeMatch block. With points {1, 3, 9}, blocks at levels 0, 2
// and 5 give 1 + 9 + 0 = 10.
int ZKBlockHitProcessor::SumMergeMatchBoardPoints() const
{
    const std::vector<int>& points = m_refs.Settings.MergeMatchBoardBlockPointList;
    int sum = 0;
    for (const ZKBlock* b : m_refs.Board->GetBlocks())
        if (b->Type == ZKBlockType::G_MergeMatch)
            sum += AtLevel(points, b->CarriedValue);
    return sum;
}

// The sum is taken afresh from the board, so it can fall as well as rise; an unchanged sum is not
// shown again.
void ZKBlockHitProcessor::RefreshMergeMatchPoints()
{
    ZKIngameInfoData& info = *m_refs.Info;
    if (!info.IsMergeMatchMode() || IsFinishPhase())
        return;
    const int sum = SumMergeMatchBoardPoints();
    if (sum == info.MergeMatchBoardPoints)
        return;
    info.MergeMatchBoardPoints = sum;
    m_refs.Render->ShowMergeMatchPoints(sum);
}

// Unlike the board points, the best level only rises: losing the top block changes nothing here.
void ZKBlockHitProcessor::RefreshMergeMatchBestLevel()
{
    ZKIngameInfoData& info = *m_refs.Info;
    if (!info.IsMergeMatchMode() || IsFinishPhase())
        return;
    const int best = BestMergeLevel();
    if (best <= info.BestMergeLevel)
        return;
    info.BestMergeLevel = best;
    int64_t gold = 0;
    // The gold shown covers every level up to the best, not just the newly reached ones. With a
    // list {0, 10, 30}, best 2 gives 40, and best 4 also gives 40.
    for (int level = 0; level <= best; ++level)
        gold += AtLevel(m_refs.Settings.MergeMatchMakeBlockGoldList, level);
    m_refs.Render->ShowMergeMatchBestLevel(best, gold);
}

void ZKBlockHitProcessor::AddMergeMatchGradePoint(int points, ZKGridPoint cell, float delay)
{
    m_refs.Info->PlayGradePoint += points;
    if (auto* r = m_refs.Render->Queue<ZKRenderData_AddMergeMatchGradePoint>(delay))
    {
        r->Cell = cell;
        r->Value = points;
    }
}

// Groups a fall lined up

bool ZKBlockHitProcessor::RecordMovedMatchGroups()
{
    ZKBoardModel& board = *m_refs.Board;
    ZKIMatchPatterns* patterns = m_refs.Patterns;
    board.ClearHitFlags();
    m_matchTestPoints.clear();
    if (patterns)
        patterns->CollectMovedMatchPoints(
            board, {board.GetLeft(), board.GetRight(), board.GetTop(), board.GetBottom()}, m_matchTestPoints);
    board.ClearHitFlags();
    // m_matchedGroups owns the groups and is reused between calls, so old cells must be emptied
    // out. m_recordedGroups only points into it.
    for (auto& g : m_matchedGroups)
        g->Reset();
    m_recordedGroups.clear();
    for (int p = 0; patterns && p < patterns->GetPatternCount(); ++p)
        for (const ZKGridPoint cell : m_matchTestPoints)
        {
            const ZKBlock* b = board.GetBlock(cell);
            // Only colour blocks that await a match check and have moved at least one step can
            // start a group.
            if (!b || !b->NeedsMatchCheck || !b->IsColorBlock() || b->GetMoveStepCount() == 0)
                continue;
            const std::vector<ZKGridPoint>* shape = patterns->FindShapeAt(p, cell, b->GetMatchColor());
            if (!shape)
                continue;
            // Grows the pool when all its groups are taken: with 2 pooled and 2 recorded, a third
            // is added and index 2 becomes valid. Growth leaves the recorded pointers good, since
            // each group is allocated on its own.
            if (m_recordedGroups.size() == m_matchedGroups.size())
                m_matchedGroups.push_back(std::make_unique<ZKMatchedGroup>());
            ZKMatchedGroup* g = m_matchedGroups[m_recordedGroups.size()].get();
            g->Reset();
            g->SetKind(patterns->GetPatternKind(p));
            g->AddCell(cell);
            // Shape entries are offsets from the cell: (1, 0) from cell (3, 4) adds (4, 4). The
            // cell itself was added above.
            for (const ZKGridPoint o : *shape)
                g->AddCell({cell.x + o.x, cell.y + o.y});
            m_recordedGroups.push_back(g);
        }
    if (!m_recordedGroups.empty())
    {
        board.ClearHitFlags();
        if (m_refs.Refill)
            m_refs.Refill->RerollMatchedGroups(m_recordedGroups);
    }
    return true;
}

// Replaces the contents of out with pointers to the board's own blocks, in board order.
void ZKBlockHitProcessor::CollectValueTargets(BlockList& out, bool ownAreaOnly) const
{
    out.clear();
    for (ZKBlock* b : m_refs.Board->GetBlocks())
        if (IsInPlayArea(b->Position.x, b->Position.y, ownAreaOnly) && b->IsValueTarget() && !b->IsUsedUp() &&
            b->IsMatchable())
            out.push_back(b);
}

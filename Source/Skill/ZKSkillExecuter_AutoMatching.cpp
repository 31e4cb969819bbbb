#include "ZKSkillExecuter_AutoMatching.h"

#include "ZKBlockHitProcessor.h"
#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKITurnSwapSink.h"
#include "ZKMatchFinder.h"
#include "ZKMatchResult.h"

bool ZKSkillExecuter_AutoMatching::OnInit()
{
    // A missing AI row still lets the skill choose: every move scores alike
    // and the tie value decides.
    const ZKAIData* data = m_refs.AITable != nullptr ? m_refs.AITable->GetDataByUID(AIDataUid) : nullptr;
    m_simulator.Init(m_refs.Info, m_refs.Board, m_refs.Random, m_refs.Finder, m_refs.AITable, data);
    m_simulator.SetAutoMatching(true);
    return true;
}

bool ZKSkillExecuter_AutoMatching::CanUse(const ZKSkillInstance&, uint32_t, uint32_t)
{
    if (m_refs.Finder == nullptr)
        return false;
    const bool any = !m_refs.Finder->FindMatchesInArea(m_refs.Process->GetPlayArea(true), true, true).empty();
    m_refs.Finder->ClearResults();
    return any;
}

std::optional<std::pair<ZKGridPoint, ZKGridPoint>> ZKSkillExecuter_AutoMatching::ChooseBestMove()
{
    if (m_refs.Finder == nullptr)
        return std::nullopt;
    m_simulator.ScoreMoves(m_refs.Finder->FindMatchesInArea(m_refs.Process->GetPlayArea(true), true, true));
    const auto best = m_simulator.PickBest(ZKAICandidateKind::Block, false);
    std::optional<std::pair<ZKGridPoint, ZKGridPoint>> move;
    if (best != nullptr && !best->Results.empty())
        move.emplace(best->Results.front()->GetFirstCell(), best->Results.front()->GetSecondCell());
    m_refs.Finder->ClearResults();
    return move;
}

bool ZKSkillExecuter_AutoMatching::Execute(const ZKSkillInstance& skill, uint32_t, uint32_t,
                                           ZKSkillUseKind useKind)
{
    m_swapped = false;
    const auto move = ChooseBestMove();
    if (!move)
        return false;
    const auto [a, b] = *move;
    ZKBoardModel& board = *m_refs.Board;
    ZKMatchFinder& finder = *m_refs.Finder;
    // In a play the turn's swap step plays the move: a merge pair merges
    // where it stands, any other pair is exchanged here first, as a player's
    // drag is. A pair that step would not play is no move: the charge stays.
    const bool merge = finder.IsMergePairAny(a, b);
    if (m_refs.TurnSwap != nullptr && !merge && !finder.IsSwapPairAny(a, b) && !finder.CanSwap(a, b))
        return false;
    ZKBlock* first = board.GetBlock(a);
    ZKBlock* second = board.GetBlock(b);
    // Taken before anything moves.
    ZKBlockRecord* shownFirst = Snapshot(first);
    ZKBlockRecord* shownSecond = Snapshot(second);
    if (m_refs.TurnSwap != nullptr)
    {
        if (!merge)
        {
            if (!board.SwapBlocks(a.x, a.y, b.x, b.y))
            {
                for (ZKBlockRecord* r : {shownFirst, shownSecond})
                    if (r != nullptr)
                        ZKBlockRecord::Release(r);
                return false;
            }
            m_swapped = true;
        }
        m_refs.TurnSwap->SetTurnSwap(a, b);
    }
    else
    {
        board.SetBlock(b.x, b.y, first);
        board.SetBlock(a.x, a.y, second);
        m_swapped = true;
    }
    if (ZKRenderFields_Skill* r =
            MakeSkillRecord(ZKRenderKind::SkillAutoMatch, skill, useKind, 0.0f, shownFirst, shownSecond))
    {
        r->Swapped = m_swapped;
        EnqueueSkillRecord(r);
    }
    return true;
}

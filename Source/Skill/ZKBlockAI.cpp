/*
 * Turns the current board into at most one pushed input command per TryAct call. TryAct asks the
 * skill evaluators first and falls back to a block move when none of them acts. Init must succeed
 * before that: it hands the simulator and the evaluators the same decision generator, so their
 * draws come from one seeded sequence. For a block move the finder lists the matches, the
 * simulator scores them and picks one, and the pick becomes a tap or a swap. The finder's results
 * are cleared after each search, once nothing reads them any more.
 */
#include "ZKBlockAI.h"

#include "ZKActor.h"
#include "ZKBoardModel.h"
#include "ZKIAICommandSink.h"
#include "ZKIPlayAreaProvider.h"
#include "ZKIngameInfoData.h"
#include "ZKMatchFinder.h"
#include "ZKMatchResult.h"
#include "ZKSkillInstance.h"
#include "engine/Log.h"

namespace
{
std::unique_ptr<ZKAIData> MakeDefaultProfile()
{
    auto data = std::make_unique<ZKAIData>();
    data->Name = "Default";
    data->MissRate = 0.0f;
    auto row = std::make_unique<ZKAIBlockControlData>();
    row->AIBlockControlType = ZKAIBlockControlKind::HighPoint;
    row->Rate = 1.0f;
    data->AIBlockControlDataList.push_back(std::move(row));
    return data;
}
} // namespace

const ZKAIData& ZKBlockAI::GetDefaultProfile()
{
    static const std::unique_ptr<ZKAIData> profile = MakeDefaultProfile();
    return *profile;
}

bool ZKBlockAI::Init(const References& refs, const ZKAIData* aiData)
{
    if (refs.Board == nullptr || refs.Finder == nullptr || refs.PlayArea == nullptr ||
        refs.Commands == nullptr || refs.Actor == nullptr)
        return false;
    if (aiData == nullptr)
    {
        engine::Log::Warning("bot of actor " + std::to_string(refs.Actor->GetActorId()) +
                             " has no AI row; it plays with the default profile");
        aiData = &GetDefaultProfile();
    }
    // Nothing is stored before the required parts are checked, so a failed Init leaves the earlier
    // state as it was.
    m_refs = refs;
    m_aiData = aiData;
    m_decisionRandom.SetSeed(refs.DecisionSeed);
    m_simulator.Init(refs.Info, refs.Board, &m_decisionRandom, refs.Finder, refs.Table, aiData);
    m_simulator.SetActor(refs.Actor);
    m_evaluators.clear();
    const ZKActorSkillSet& skills = refs.Actor->GetSkillSet();
    // Outside PvP, or without executers, the list stays empty; IsSkillReady then returns false at
    // once and the bot plays block moves.
    if (refs.Info != nullptr && refs.Info->IsPvpMode() && refs.Executers != nullptr)
        for (int i = 0; i < skills.GetSkillCount(); ++i)
        {
            const ZKSkillInstance* skill = skills.GetSkillAt(i);
            if (skill->GetActivateType() == ZKSkillActivateKind::Passive)
                continue;
            // A SelectTwice skill has no evaluator; the bot leaves it unused.
            auto evaluator = ZKAISkillEvaluator::Create(skill->GetApplyType());
            if (evaluator == nullptr)
                continue;
            ZKAISkillEvaluator::References evaluatorRefs;
            evaluatorRefs.Actor = refs.Actor;
            evaluatorRefs.Actors = refs.Actors;
            evaluatorRefs.Board = refs.Board;
            evaluatorRefs.Random = &m_decisionRandom;
            evaluatorRefs.Finder = refs.Finder;
            evaluatorRefs.Executers = refs.Executers;
            evaluatorRefs.Simulator = &m_simulator;
            evaluatorRefs.PlayArea = refs.PlayArea;
            evaluatorRefs.Commands = refs.Commands;
            evaluator->Init(evaluatorRefs, skill);
            m_evaluators.push_back(std::move(evaluator));
        }
    return true;
}

void ZKBlockAI::Release()
{
    // The evaluators were given a pointer to m_simulator, so they are released before it is.
    for (const auto& evaluator : m_evaluators)
        evaluator->Release();
    m_evaluators.clear();
    m_simulator.Release();
    m_refs = {};
    m_aiData = nullptr;
}

bool ZKBlockAI::TryAct()
{
    // A null m_aiData marks a bot that is not initialised or already released; the test also keeps
    // the calls below from using empty references.
    return m_aiData != nullptr && (ActSkill() || ActBlock());
}

bool ZKBlockAI::IsSkillReady()
{
    if (m_evaluators.empty() || !m_refs.Actor->GetSkillSet().IsAnySkillCharged())
        return false;
    const auto& moves = m_refs.Finder->FindMatchesInArea(m_refs.PlayArea->GetPlayArea(true), true, false);
    bool special = false;
    // One move that makes a special block is enough to hold the skills back for this call.
    for (const ZKMatchResult* result : moves)
        special = special || result->GetMadeBlock() != nullptr;
    m_refs.Finder->ClearResults();
    return !special;
}

bool ZKBlockAI::ActSkill()
{
    if (!IsSkillReady())
        return false;
    // Evaluators run in the order of the skill set, and the first that succeeds ends the turn, so
    // later ones are not asked.
    for (const auto& evaluator : m_evaluators)
        if (evaluator->TryEvaluate())
            return true;
    return false;
}

bool ZKBlockAI::ActBlock()
{
    const ZKPlayArea area = m_refs.PlayArea->GetPlayArea(true);
    const auto& moves = m_refs.Finder->FindMatchesInArea(area, true, false);
    if (moves.empty())
    {
        m_refs.Finder->ClearResults();
        return false;
    }
    m_simulator.ScoreMoves(moves);
    // The true lets the profile's miss rate drop the leading moves.
    const std::unique_ptr<ZKAIMoveScore> best = m_simulator.PickBest(ZKAICandidateKind::Block, true);
    bool pushed = false;
    if (best != nullptr && !best->Results.empty())
    {
        // The record holds plain pointers to the finder's results, so r must not be used after
        // ClearResults below.
        const ZKMatchResult& r = *best->Results.front();
        const ZKBlock* first = m_refs.Board->GetBlock(r.GetFirstCell());
        const ZKBlock* second = m_refs.Board->GetBlock(r.GetSecondCell());
        const int32_t actorId = m_refs.Actor->GetActorId();
        // A tap is addressed by the block in the second cell; a swap needs both blocks, and a
        // missing one means that no command is pushed.
        if (r.GetKind() == ZKMatchPatternKind::Active_Self && second != nullptr)
        {
            m_refs.Commands->PushCommand(ZKAICommandKind::SelectBlock, actorId, second->Uid, 0, 0);
            pushed = true;
        }
        else if (r.GetKind() != ZKMatchPatternKind::Active_Self && first != nullptr && second != nullptr)
        {
            m_refs.Commands->PushCommand(ZKAICommandKind::SwapBlock, actorId, first->Uid, second->Uid, 0);
            pushed = true;
        }
    }
    m_refs.Finder->ClearResults();
    return pushed;
}

/*
 * Wires a small private play once in Init, then rebuilds its board from a stage for every turn
 * shown. Init must come before Setup, since LoadStage does nothing until the parts are wired. Two
 * clocks drive it: UpdateRoutine counts the rests and starts or rebuilds the play, while Update
 * advances the state machine and then the view. The parts are members that point at each other,
 * and the state machine's processes borrow them, so the machine is released first.
 */
#include "ZKSkillExplainContext.h"

#include "ZKActor.h"
#include "ZKBoardSetupReader.h"
#include "ZKBoardStageBuilder.h"
#include "ZKISkillExplainView.h"
#include "ZKItemData.h"
#include "ZKSkillCategory.h"
#include "ZKSkillExecuterFactory.h"
#include "ZKSkillExplainProcessFactory.h"
#include "ZKStageData.h"

#include "engine/Log.h"

#include <exception>

bool ZKSkillExplainContext::Init(ZKISkillExplainView& view, const Services& services)
{
    // A repeated Init starts from unwired parts. Should the block process fail to initialise
    // below, m_wired stays false, and both LoadStage and Update return at once.
    Release();
    m_view = &view;
    m_services = services;
    const ZKGamePropertyData& properties =
        services.Properties != nullptr ? *services.Properties : m_defaultProperties;
    m_tuning = ZKBoardTuning::From(properties);

    // In dependency order, as a play wires its parts.
    m_info.Reset();
    m_board.Init();
    m_generator.Init(&m_board, &m_random, &m_info);
    m_generator.SetTuning(&m_tuning);
    m_finder.Init(&m_board, &m_info, &m_process);
    m_evaluator.Init(&m_info, &m_board, &m_random, {}, 0);

    // No grade points: the demonstration books no score.
    ZKBlockHitProcessor::References refs;
    refs.Board = &m_board;
    refs.Info = &m_info;
    refs.Render = &view.GetRenderSink();
    refs.Random = &m_random;
    refs.Patterns = &m_patterns;
    refs.Refill = &m_refill;
    refs.ValueEvaluator = &m_evaluator;
    refs.Actors = &m_actors;
    refs.Colors = &m_generator;
    if (!m_process.Init(refs))
        return false;

    // No input controller: an auto match only exchanges its two blocks.
    ZKSkillExecuterRefs skillRefs;
    skillRefs.Board = &m_board;
    skillRefs.Actors = &m_actors;
    skillRefs.Process = &m_process;
    skillRefs.Generator = &m_generator;
    skillRefs.Info = &m_info;
    skillRefs.Random = &m_random;
    skillRefs.Finder = &m_finder;
    skillRefs.SkillProperty = services.SkillProperty;
    skillRefs.AITable = services.AITable;
    skillRefs.Render = refs.Render;
    skillRefs.BoosterMakeInterval = properties.m_BoosterMakeInterval;
    ZKSkillExecuterFactory factory;
    // A failure here does not fail Init: the stage can still be built and its board shown.
    const bool executers = factory.Init(skillRefs) && m_executers.Init(&factory);
    factory.Release();
    if (!executers)
        engine::Log::Warning("skill demonstration: no skill can be shown");
    m_wired = true;
    return true;
}

// Selects what is shown and builds it at once, but starts nothing; StartDemo does that. Clearing
// m_seed makes LoadStage choose a seed anew, even when the same item is set up again. An unknown
// item uid counts as no consume item, so the skill is used as a skill.
void ZKSkillExplainContext::Setup(uint32_t skillUid, uint32_t itemUid, uint32_t stageMapUid)
{
    m_skillUid = skillUid;
    m_itemUid = itemUid;
    m_stageMapUid = stageMapUid;
    m_seed = 0;
    m_skill = {};
    m_skill.Setup(skillUid, ZKBlockColor::None, 1);
    m_skill.SetSkillData(m_services.Skills != nullptr ? m_services.Skills->GetDataByUID(skillUid) : nullptr);
    const ZKItemData* item = m_services.Items != nullptr ? m_services.Items->GetItemByUID(itemUid) : nullptr;
    m_consumeItem = item != nullptr && item->itemType() == ZKItemType::Consume;
    LoadStage();
}

// Rebuilds everything a turn changes, in a fixed order. The machine comes first because ClearParts
// stops it without a null check. The info record is filled after its reset and before BuildBoard,
// which asks it for the PvP mode. A missing stage and a failed build both leave m_built false,
// which keeps UpdateRoutine from starting a turn.
void ZKSkillExplainContext::LoadStage()
{
    if (!m_wired)
        return;
    const ZKStageData* stage = m_services.FindStage ? m_services.FindStage(m_stageMapUid) : nullptr;
    if (stage == nullptr)
    {
        // Nothing of an earlier build may play on.
        if (m_machine)
            m_machine->Stop();
        m_built = false;
        return;
    }
    CreateStateMachine();
    ClearParts();
    SetupInfo(*stage);
    // A stage without a seed of its own takes one from the clock, once per
    // item shown: every rebuild then plays the same turn.
    if (m_seed == 0)
    {
        m_random.SetSeed(stage->RandomSeed);
        m_seed = m_random.GetSeed();
    }
    // Seeded again on every build, directly before the board is filled, because the turn just
    // played has drawn numbers from the same generator.
    m_random.SetSeed(m_seed);
    m_info.RandomSeed = m_seed;
    CreateActors();
    m_built = BuildBoard(*stage);
    if (!m_built)
    {
        // Without its processes the machine finds no kind to change to, so even a direct Start
        // returns false.
        m_machine->Release();
        return;
    }
    // Counts finished builds only; a missing stage or a failed build returns earlier.
    ++m_buildCount;
    m_view->ShowBoard(m_board, m_info, m_generator);
}

// Makes a new machine for each build, so no process carries state over from the last turn. Each
// process copies the references in its own Init, which is why the local factory can be emptied and
// dropped right after.
void ZKSkillExplainContext::CreateStateMachine()
{
    if (m_machine)
        m_machine->Release();
    m_machine = std::make_unique<ZKSkillExplainStateMachine>();
    ZKTurnProcessRefs refs;
    refs.Context = this;
    refs.Machine = m_machine.get();
    refs.Board = &m_board;
    refs.Generator = &m_generator;
    refs.Finder = &m_finder;
    refs.Process = &m_process;
    refs.View = m_view;
    refs.Executers = &m_executers;
    refs.Info = &m_info;
    refs.Random = &m_random;
    refs.Actors = &m_actors;
    ZKSkillExplainProcessFactory factory;
    factory.Init(refs);
    m_machine->Init(factory);
    factory.Release();
}

void ZKSkillExplainContext::ClearParts()
{
    m_view->ResetPresentation();
    m_info.Reset();
    m_process.ResetPlayState();
    m_machine->Stop();
    // The falls of each build are numbered from 0 again, as TakeFallDownCount returns the count
    // before raising it.
    m_fallDownCount = 0;
}

void ZKSkillExplainContext::SetupInfo(const ZKStageData& stage)
{
    m_info.IsSkillExplain = true;
    m_info.StageMode = stage.StageMode;
    m_info.StageUID = stage.UID;
    m_info.StageMapUID = stage.UID;
    m_info.RemainMoveTurn = stage.MaxMoveTurnCountNormal;
    m_info.ExistPossibleMakeSpecialBlockInNewBlock = stage.PlayerReFulldownRate;
    m_info.ExistMatchingBlockInNewBlock = stage.PlayerDropMatchingCheckRate;
    m_info.HasPlayStarted = true;
}

// Only empties the list and names the actor whose turn it is. The actors themselves are added in
// BuildBoard, where the board's width and height are known.
void ZKSkillExplainContext::CreateActors()
{
    m_actors.Release();
    m_actors.CurrentActorId = 1;
}

bool ZKSkillExplainContext::BuildBoard(const ZKStageData& stage)
{
    const ZKBoardSetup setup = ZKBoardSetupReader::FromStage(stage);
    const auto add = [this, &setup](ZKActorSide side, int32_t id, bool first)
    {
        auto actor = std::make_unique<ZKActor>();
        actor->Setup(side, id);
        actor->SetupPlay(100, first, 0, setup.Settings.Width, 0, setup.Settings.Height);
        m_actors.AddActor(std::move(actor));
    };
    // Id 1 has to match the CurrentActorId set in CreateActors. The enemy exists in PvP mode only.
    add(ZKActorSide::Me, 1, true);
    if (m_info.IsPvpMode())
        add(ZKActorSide::Enemy, 2, false);
    if (engine::Status built = ZKBoardStageBuilder::BuildAndFill(
            setup, {m_board, m_generator, m_finder, m_random, m_info, m_tuning});
        !built)
    {
        engine::Log::Warning("skill demonstration: stage " + std::to_string(stage.UID) +
                             " could not be built: " + built.error().ToString());
        return false;
    }
    return true;
}

// Only one routine waits at a time: a later StartDemo or RestartDemo replaces the pending one and
// begins a full rest.
void ZKSkillExplainContext::StartDemo()
{
    m_routine = Routine::Start;
    m_routineWait = RestSeconds;
}

void ZKSkillExplainContext::RestartDemo()
{
    m_routine = Routine::Restart;
    m_routineWait = RestSeconds;
}

void ZKSkillExplainContext::UpdateRoutine(float delta)
{
    if (m_routine == Routine::None)
        return;
    m_routineWait -= delta;
    if (m_routineWait > 0.0f)
        return;
    // The routine is cleared before it is carried out, because StartDemo below sets the next one;
    // clearing it afterwards would wipe that out. A restart therefore rests twice: one second
    // before the rebuild and one more before the turn, about two seconds from turn to turn.
    const Routine routine = m_routine;
    m_routine = Routine::None;
    if (routine == Routine::Restart)
    {
        LoadStage();
        StartDemo();
        return;
    }
    if (m_built && m_machine)
        m_machine->Start();
}

// Keeps the built board. A later StartDemo begins with StartGame on the board as it then stands,
// since only LoadStage builds it again.
void ZKSkillExplainContext::StopDemo()
{
    m_routine = Routine::None;
    if (m_machine)
        m_machine->Stop();
}

void ZKSkillExplainContext::Update(float delta)
{
    if (!m_wired)
        return;
    try
    {
        // The machine runs before the view, so records queued by this frame's runs are already
        // there when the presentation is updated.
        if (m_machine)
            m_machine->Update(delta);
        m_view->UpdatePresentation(delta);
    }
    catch (const std::exception& e)
    {
        // The popup stays usable; each new failure is logged once.
        ++m_frameErrors;
        // Compared with the last message only: failures A, A, B raise the counter by three but
        // write two log lines.
        if (m_lastError != e.what())
        {
            m_lastError = e.what();
            engine::Log::Error(std::string("skill demonstration: a frame failed: ") + e.what());
        }
    }
}

void ZKSkillExplainContext::ClearRenderBlocks()
{
    if (m_view != nullptr)
        m_view->ClearRenderBlocks();
}

// Can run repeatedly and before any Init; the destructor calls it too. The machine goes first
// because its processes hold plain pointers to the parts released after it.
void ZKSkillExplainContext::Release()
{
    m_routine = Routine::None;
    if (m_machine)
        m_machine->Release();
    m_machine.reset();
    m_executers.Release();
    m_generator.Release();
    m_evaluator.Release();
    m_finder.Release();
    m_process.Release();
    m_actors.Release();
    m_board.Init();
    m_view = nullptr;
    m_wired = false;
    m_built = false;
}

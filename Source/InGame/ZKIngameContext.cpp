/*
 * Owns the parts of one in-game play and drives them frame by frame. Wire binds the parts to each
 * other and to the outside services, SetupGame builds a play on them from a start info and a seed,
 * and Start hands control to the game mode. Update then runs requests, bot, input, mode and
 * presentation in that order. A stored play goes through the same Update with the presentation
 * skipped until its fast-forward ends. The parts hold raw pointers to one another, so Release
 * takes them down from the users to the used.
 */
#include "ZKIngameContext.h"

#include "ZKActor.h"
#include "ZKBlockAI.h"
#include "ZKBlockProcessSettings.h"
#include "ZKBoardSetupReader.h"
#include "ZKBoardStageBuilder.h"
#include "ZKContentsCommonData.h"
#include "ZKGamePropertyData.h"
#include "ZKGimmickProcessFactory.h"
#include "ZKIIngameHost.h"
#include "ZKIIngamePresentation.h"
#include "ZKIStartInfoSource.h"
#include "ZKIngameGameMode.h"
#include "ZKIngameMode_PvpBot.h"
#include "ZKIngameMode_Single.h"
#include "ZKIngameProcessFactory.h"
#include "ZKIngameProcess_InputIdle.h"
#include "ZKIngameSeedSelector.h"
#include "ZKItemData.h"
#include "ZKSkillCategory.h"
#include "ZKSkillExecuterFactory.h"
#include "ZKSkillInstance.h"
#include "ZKStageData.h"
#include "ZKSystemTicks.h"
#include "ZKTutorialData.h"

#include "engine/Log.h"

#include <algorithm>
#include <exception>

ZKIngameContext::ZKIngameContext() = default;

// Release tells the wired presentation that the play is gone, so the presentation must outlive
// this context, even when Release was already called by hand.
ZKIngameContext::~ZKIngameContext()
{
    Release();
}

// Must succeed before SetupGame. A missing host or presentation, or a block processor that refuses
// its references, makes it fail; missing skills or gimmicks only cost a warning, and the play goes
// on without them.
bool ZKIngameContext::Wire(const Services& services)
{
    if (services.Host == nullptr || services.Presentation == nullptr)
    {
        engine::Log::Error("in-game context: a host and a presentation are required");
        return false;
    }
    m_services = services;
    m_host.Bind(services.Host);
    // Without a property table a default one is made and owned here, so m_properties can be read
    // below without a null check.
    if (services.Properties == nullptr)
        m_defaultProperties = std::make_unique<ZKGamePropertyData>();
    m_properties = services.Properties != nullptr ? services.Properties : m_defaultProperties.get();
    m_tuning = ZKBoardTuning::From(*m_properties);

    // In dependency order: each part is bound to the ones made before it.
    m_info.Reset();
    m_commands.Init();
    m_board.Init();
    m_generator.Init(&m_board, &m_random, &m_info);
    m_generator.SetTuning(&m_tuning);
    m_inputMode.Init();
    m_input.Init(&m_requests, &m_actors);
    if (services.GradePoints != nullptr)
        m_gradePoints.Init(&m_info, services.GradePoints);
    m_finder.Init(&m_board, &m_info, &m_process);
    m_evaluator.Init(&m_info, &m_board, &m_random, {}, 0);

    ZKBlockHitProcessor::References refs;
    refs.Board = &m_board;
    refs.Info = &m_info;
    refs.Render = &services.Presentation->GetRenderSink();
    refs.Random = &m_random;
    refs.Patterns = &m_patterns;
    refs.Refill = &m_refill;
    // Grade points are optional: the processor gets null rather than an object that was never
    // initialised.
    refs.GradePoints = services.GradePoints != nullptr ? &m_gradePoints : nullptr;
    refs.ValueEvaluator = &m_evaluator;
    refs.Actors = &m_actors;
    refs.Colors = &m_generator;
    refs.Clock = services.Clock;
    refs.Quests = services.Quests;
    if (!m_process.Init(refs))
        return false;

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
    skillRefs.TurnSwap = &m_input;
    skillRefs.BoosterMakeInterval = m_properties->m_BoosterMakeInterval;
    // The factory is a local that serves only while m_executers.Init runs, so no executer may keep
    // a pointer to it. If its own Init fails, the executers are not initialised at all.
    ZKSkillExecuterFactory skillFactory;
    if (!skillFactory.Init(skillRefs) || !m_executers.Init(&skillFactory))
        engine::Log::Warning("in-game context: skills are not available in this play");
    skillFactory.Release();

    ZKGimmickProcess::References gimmickRefs;
    gimmickRefs.Board = &m_board;
    gimmickRefs.Actors = &m_actors;
    gimmickRefs.Process = &m_process;
    gimmickRefs.Random = &m_random;
    gimmickRefs.Render = refs.Render;
    gimmickRefs.Info = &m_info;
    gimmickRefs.CannonAttackPower = m_properties->m_GimmickCannonAttackPower;
    gimmickRefs.CannonSPPower = m_properties->m_GimmickCannonSPPower;
    ZKGimmickProcessFactory gimmickFactory;
    if (!gimmickFactory.Init(gimmickRefs) || !m_gimmicks.Init(&m_board, &m_process, &gimmickFactory))
        engine::Log::Warning("in-game context: turn gimmicks are not available in this play");
    gimmickFactory.Release();
    m_wired = true;
    return true;
}

// An installed factory is asked first and may return null to leave the choice to the rules below:
// any mode but PvP gets the single mode, PvP against a bot gets the bot mode, and other PvP gets
// null, which SetupGame reports as an error.
std::unique_ptr<ZKIngameGameMode> ZKIngameContext::ChooseMode(const ZKIngameStartInfo& start)
{
    if (m_modeFactory)
        if (std::unique_ptr<ZKIngameGameMode> mode = m_modeFactory(start))
            return mode;
    if (start.Setting.StageMode != ZKStageMode::Pvp)
        return std::make_unique<ZKIngameMode_Single>();
    if (start.IsBotMatch)
        return std::make_unique<ZKIngameMode_PvpBot>();
    // The network mode comes with the room client; without one a network
    // start cannot be played here.
    return nullptr;
}

// Replaces the current play with a new one. The old mode goes first, then the per-play state is
// reset, and then seed, actors, bots, board and mode are built in that order, as each step uses
// the ones before it. On an error no mode is left, so Start returns false and Update does nothing.
engine::Status ZKIngameContext::SetupGame(const ZKIngameStartInfo& start, int32_t randomSeed)
{
    if (!m_wired)
        return engine::MakeError("in-game context: set up before it was wired");
    m_host.Renew();
    if (m_gameMode)
    {
        m_gameMode->Release();
        m_gameMode.reset();
    }
    m_requests.Release();
    // The steps below read this copy, and the processes get a pointer to it, so the caller's
    // object need not outlive the call.
    m_startInfo = start;
    // The mode stays local until the stage is found and the state is reset; an early return just
    // drops it.
    std::unique_ptr<ZKIngameGameMode> mode = ChooseMode(m_startInfo);
    if (!mode)
        return engine::MakeError("in-game context: no game mode for a network PvP start");

    const ZKIngameSettingInfo& setting = m_startInfo.Setting;
    const ZKStageData* stage =
        m_services.Stages != nullptr ? m_services.Stages->FindStage(setting.StageUID) : nullptr;
    if (stage == nullptr)
        return engine::MakeError("in-game context: no stage record for stage " +
                                 std::to_string(setting.StageUID));

    m_services.Presentation->Reset();
    m_commands.Reset();
    m_inputMode.Reset();
    m_bots.Release();
    m_actors.Release();
    m_process.ResetPlayState();
    m_process.SetSettings(ZKBlockProcessSettings::FromProperties(*m_properties, m_services.ContentsCommon,
                                                                 m_process.GetSettings()));
    m_input.Reset();
    m_input.ResetTurn();
    // A flag left by a play that was replaced during its fast-forward would end the next
    // fast-forward on its first frame.
    m_fastForwardEnding = false;
    m_frameErrors = 0;
    m_loggedFrameErrors.clear();
    m_inputMode.TimerEnabled = setting.StageMode == ZKStageMode::Pvp;

    m_state.Init(m_startInfo, stage->StageType, m_info);
    // m_info keeps the seed the caller gave, while m_playSeed may become another one when the
    // selector rotates through the stage's sub-seeds.
    m_info.RandomSeed = randomSeed;
    m_playSeed = randomSeed;
    if (m_services.SubSeeds != nullptr)
        m_playSeed = ZKIngameSeedSelector::Select(setting.StageUID, randomSeed, m_state.SubRandomSeeds,
                                                  *m_services.SubSeeds,
                                                  m_services.Ticks ? m_services.Ticks : &ZKSystemTicks::Now);
    m_random.SetSeed(m_playSeed);
    // A stage without a seed of its own plays on one drawn from the clock:
    // that one is the play's, so a stored play replays the same board.
    m_playSeed = m_random.GetSeed();

    m_commands.LoadType = m_startInfo.LoadType;
    // The queue is emptied first, so the replay sees the start info's commands alone, in their
    // stored order.
    m_commands.ClearPending();
    for (const ZKPlayCommand& command : m_startInfo.Commands)
        m_commands.EnqueuePending(command);
    m_input.SetMyActorId(m_startInfo.MyActorId);

    m_gameMode = std::move(mode);
    // A setup that fails leaves no mode behind: Start then refuses.
    const auto fail = [this](engine::Status status)
    {
        m_gameMode->Release();
        m_gameMode.reset();
        m_requests.Release();
        return status;
    };
    // Actors come before bots, because Attach pairs each AI row with an actor by its id.
    if (engine::Status actors = CreateActors(); !actors)
        return fail(std::move(actors));
    if (engine::Status bots = AttachBots(); !bots)
        return fail(std::move(bots));

    // The board: the stage's layout built and filled, then made playable.
    ZKBoardSetup boardSetup = ZKBoardSetupReader::FromStage(*stage);
    if (engine::Status built = ZKBoardStageBuilder::BuildAndFill(
            boardSetup, {m_board, m_generator, m_finder, m_random, m_info, m_tuning});
        !built)
        return fail(std::move(built));
    // Shuffles only when the play area offers no move, so a board that is playable already keeps
    // its layout. It reads the area on each call, as the blocked rows change between the two
    // calls.
    const auto makePlayable = [this]
    {
        const ZKPlayArea area = m_process.GetPlayArea(true);
        if (!m_process.HasMoveInPlayArea())
            m_process.ShuffleUntilMovable(area.MinX, area.MaxX, area.MinY, area.MaxY, true);
    };
    makePlayable();
    // The first turn start takes a row off per line decreaser: the opening
    // move must lie above those rows, or play would open on a shuffle.
    if (!m_board.IsScrollable())
        if (const int decreasers = m_board.CountLineDecreaserBlocks(); decreasers > 0)
        {
            // With two line decreasers two rows are blocked, and the check is repeated on what
            // remains. The count must go back to 0 afterwards, or the play would start with those
            // rows still blocked.
            m_board.SetBlockedRows(decreasers);
            makePlayable();
            m_board.SetBlockedRows(0);
        }

    // These are raw pointers to members of this context, so it must not move while a mode is
    // alive, and the mode must go before the parts do.
    ZKIngameProcessRefs refs;
    refs.Context = this;
    refs.GradePoints = &m_gradePoints;
    refs.BlockProcess = &m_process;
    refs.Input = &m_input;
    refs.Requests = &m_requests;
    refs.Info = &m_info;
    refs.State = &m_state;
    refs.Presentation = m_services.Presentation;
    refs.GameMode = m_gameMode.get();
    refs.Board = &m_board;
    refs.Finder = &m_finder;
    refs.InputMode = &m_inputMode;
    refs.Generator = &m_generator;
    refs.Refill = &m_refill;
    refs.Random = &m_random;
    refs.Actors = &m_actors;
    refs.Gimmicks = &m_gimmicks;
    refs.Executers = &m_executers;
    refs.Commands = &m_commands;
    refs.StartInfo = &m_startInfo;
    refs.Host = &m_host;
    refs.Properties = m_properties;
    refs.Screen = m_services.Screen;
    ZKIngameProcessFactory factory;
    factory.Bind(refs);
    ZKIngameGameMode::Parts parts;
    parts.Actors = &m_actors;
    parts.Info = &m_info;
    parts.State = &m_state;
    parts.Board = &m_board;
    parts.Commands = &m_commands;
    parts.Presentation = m_services.Presentation;
    parts.InputMode = &m_inputMode;
    parts.Input = &m_input;
    parts.BlockProcess = &m_process;
    parts.Context = this;
    parts.Host = &m_host;
    parts.Properties = m_properties;
    // The result is checked only after the factory is released and the requests are bound, so the
    // failure path undoes the same state as the earlier ones.
    const bool ready = m_gameMode->Init(parts, factory);
    factory.Release();
    m_requests.Init(m_gameMode.get());
    if (!ready)
        return fail(engine::MakeError("in-game context: the game mode could not be set up"));
    // In a simulation nobody touches the board, so the AI of each player that has one is switched
    // on, the local player's included.
    if (m_gameMode->IsSimulation())
        for (const ZKIngamePlayerInfo& player : m_startInfo.Players)
            if (ZKBlockAI* ai = m_bots.Find(player.ActorId))
                ai->IsOn = true;
    // Comes last, when board, actors and mode are all in place; a setup that failed never reaches
    // it.
    m_services.Presentation->OnPlaySetUp(*this);
    return {};
}

// Makes one actor per player and gives it its side, its part of the board and its skills. The
// local player is Me and anyone else Enemy, so a third player would be refused as a second one on
// a side.
engine::Status ZKIngameContext::CreateActors()
{
    const ZKIngameSettingInfo& setting = m_startInfo.Setting;
    const bool pvp = m_startInfo.GameKind == ZKIngameGameKind::PVP;
    const int32_t w = setting.SizeX;
    const int32_t h = setting.SizeY;
    for (const ZKIngamePlayerInfo& player : m_startInfo.Players)
    {
        auto actor = std::make_unique<ZKActor>();
        const bool me = player.ActorId == m_startInfo.MyActorId;
        actor->Setup(me ? ZKActorSide::Me : ZKActorSide::Enemy, player.ActorId);
        // In PvP the first actor gets the upper range of Y and the other the lower: a height of 16
        // splits into 8 to 16 and 0 to 8, an odd height of 9 into 4 to 9 and 0 to 4. Outside PvP
        // an actor has the whole board.
        const bool first = !pvp || player.ActorId == m_startInfo.FirstActorId;
        if (pvp)
            actor->SetupPlay(setting.PlayerHP, first, 0, w, first ? h / 2 : 0, first ? h : h / 2);
        else
            actor->SetupPlay(setting.PlayerHP, true, 0, w, 0, h);
        AddItemSkills(*actor, player);
        if (!m_actors.AddActor(std::move(actor)))
            return engine::MakeError("in-game context: two players on one side (actor " +
                                     std::to_string(player.ActorId) + ")");
    }
    m_actors.CurrentActorId = m_startInfo.FirstActorId;
    return {};
}

// Gives the actors their AI, bound to the same board, finder and info as the play. It needs the
// final m_playSeed and the actors, so it runs after both are set.
engine::Status ZKIngameContext::AttachBots()
{
    std::vector<ZKActorAIRow> rows;
    rows.reserve(m_startInfo.Players.size());
    for (const ZKIngamePlayerInfo& player : m_startInfo.Players)
        rows.push_back({player.ActorId, player.AIRefID});
    ZKBlockAI::References shared;
    shared.Table = m_services.AITable;
    shared.Info = &m_info;
    shared.Board = &m_board;
    shared.Finder = &m_finder;
    shared.PlayArea = &m_process;
    shared.Commands = &m_aiSink;
    shared.Actors = &m_actors;
    shared.Executers = &m_executers;
    // The bots' own draws follow the play seed, never the play's generator.
    shared.DecisionSeed = static_cast<int32_t>(static_cast<uint32_t>(m_playSeed) * 0x5bd1e995u);
    if (engine::Status attached = m_bots.Attach(m_actors, rows, m_startInfo.IsBotMatch, shared); !attached)
        return attached;
    for (const ZKIngamePlayerInfo& player : m_startInfo.Players)
        if (ZKBlockAI* ai = m_bots.Find(player.ActorId))
            ai->SetPresentationSeed(static_cast<uint64_t>(static_cast<uint32_t>(m_playSeed)) * 2654435761u +
                                    static_cast<uint64_t>(player.ActorId));
    return {};
}

// Fills the actor's skill set from weapons, start boosts and consume items, in that order. Without
// an item or skill table the actor simply has no item skills.
void ZKIngameContext::AddItemSkills(ZKActor& actor, const ZKIngamePlayerInfo& player)
{
    const ZKItemCategory* items = m_services.Items;
    const ZKSkillCategory* skills = m_services.Skills;
    if (items == nullptr || skills == nullptr)
        return;
    // Returns null for uid 0 and for a uid the table lacks; the callers below test for that
    // instead of looking the uid up themselves.
    const auto make = [skills](uint32_t uid, ZKBlockColor color, int32_t requirement)
    {
        std::unique_ptr<ZKSkillInstance> skill;
        if (const ZKSkillData* data = uid != 0 ? skills->GetDataByUID(uid) : nullptr)
        {
            skill = std::make_unique<ZKSkillInstance>();
            skill->Setup(uid, color, requirement);
            skill->SetSkillData(data);
        }
        return skill;
    };
    ZKActorSkillSet& set = actor.GetSkillSet();
    // A weapon charges its skills from its colour; an item of another type
    // or a skill the table lacks adds nothing.
    for (const ZKPlayerWeaponEntry& weapon : player.Weapons)
        if (const auto* item = items->GetItemByUID<ZKItemData_Weapon>(weapon.WeaponID))
            for (const uint32_t uid : item->SkillRefUIDList)
                if (auto skill = make(uid, item->CollectBlockType, item->CollectBlockCount))
                    set.AddSkill(std::move(skill));
    for (const ZKPlayerStartItem& boost : player.StartItems)
        if (const auto* item = items->GetItemByUID<ZKItemData_Boost>(boost.ItemUID))
            for (const uint32_t uid : item->SkillRefUIDList)
                if (auto skill = make(uid, ZKBlockColor::None, 0))
                {
                    // The flag sits in the play's shared info, not on the actor, so one player's
                    // boost sets it for the whole play.
                    if (skill->GetBehaviourType() == ZKSkillBehaviourKind::FishUpgrade)
                        m_info.HasWingBoost = true;
                    set.AddBoostSkill(std::move(skill));
                }
    // The list's order is the items' slots. An item whose skill the table
    // lacks is listed all the same, and can never be used.
    for (const ZKPlayerItemEntry& entry : player.ConsumeItems)
    {
        auto item = std::make_unique<ZKIngameConsumeItem>();
        // An item that cannot be set up is left out and takes no slot, so the entries after it
        // move up by one.
        if (!item->Setup(items, entry.ItemUID, entry.Count))
            continue;
        // The uid has to be read here, because the next line moves the item away. The skill is
        // added only if the set accepted the item.
        auto skill = make(item->GetSkillRefUid(), ZKBlockColor::None, 0);
        if (set.AddConsumeItem(std::move(item)) && skill)
            set.AddItemSkill(std::move(skill));
    }
}

ZKBlockAI* ZKIngameContext::GetBlockAI(int32_t actorId) const
{
    return m_bots.Find(actorId);
}

// Needs a successful SetupGame. For a stored play the presentation is cleared and set to skip
// before the mode starts, so nothing the mode shows on its start gets played.
bool ZKIngameContext::Start()
{
    if (!m_gameMode)
        return false;
    if (IsFastForwarding())
    {
        m_services.Presentation->ClearWork();
        m_services.Presentation->SetSkip(true);
    }
    return m_gameMode->Start();
}

bool ZKIngameContext::StartWithCallback(std::function<void()> onFastForwardDone)
{
    // Stored before Start, so it is in place however early the fast-forward ends. It replaces a
    // callback still waiting from before.
    m_fastForwardDone = std::move(onFastForwardDone);
    return Start();
}

// Runs one frame. Queued requests go first, so input and mode see their effect in the same frame,
// and the presentation goes last, so it shows what the mode has just done. An exception skips the
// rest of that frame only.
void ZKIngameContext::Update(const ZKIngameFrame& frame)
{
    if (!m_gameMode)
        return;
    try
    {
        m_requests.Flush();
        if (ZKIngameProcess_InputIdle* idle = m_gameMode->GetInputIdle())
            idle->UpdateBot();
        m_input.Update();
        m_state.PlayTime += frame.Delta;
        m_gameMode->Update(frame);
        if (IsFastForwarding())
        {
            // EndFastForward only sets the flag, and the switch to normal play happens here, once
            // the mode's update has returned. This frame is still not presented; the next one is
            // the first to be.
            if (m_fastForwardEnding)
                FinishFastForward();
            return;
        }
        m_services.Presentation->Update(frame);
    }
    catch (const std::exception& e)
    {
        // One failing frame does not end the play, but it is never silent.
        ++m_frameErrors;
        LogFrameErrorOnce(e.what());
    }
}

// Logs each distinct error text once, so a failure repeated every frame does not flood the log;
// m_frameErrors still counts them all.
void ZKIngameContext::LogFrameErrorOnce(const std::string& what)
{
    if (std::find(m_loggedFrameErrors.begin(), m_loggedFrameErrors.end(), what) != m_loggedFrameErrors.end())
        return;
    if (m_loggedFrameErrors.size() == MaxLoggedFrameErrors)
    {
        engine::Log::Error("in-game frames keep failing in new ways; further failures are only counted");
        // The entry only pushes the size past the limit. The next new text then finds the size
        // above MaxLoggedFrameErrors and returns silently, so the notice is logged once.
        m_loggedFrameErrors.push_back(std::string());
        return;
    }
    if (m_loggedFrameErrors.size() > MaxLoggedFrameErrors)
        return;
    m_loggedFrameErrors.push_back(what);
    engine::Log::Error("in-game frame failed: " + what);
}

// Replays up to maxUpdates frames in one call and returns true once no fast-forward is running,
// which is at once for a play that has none. A failing frame uses up one of the updates, so the
// loop ends even if no frame succeeds.
bool ZKIngameContext::FastForward(int maxUpdates)
{
    const ZKIngameFrame frame;
    for (int i = 0; i < maxUpdates && IsFastForwarding(); ++i)
        Update(frame);
    return !IsFastForwarding();
}

bool ZKIngameContext::CanPause() const
{
    if (IsFastForwarding())
        return false;
    // With no play set up there is nothing to object, so pausing is allowed.
    return !m_gameMode || m_gameMode->CanPause();
}

// Ends the play as a loss. PvP goes straight to its result state; other modes stop the mode, send
// a fail request and act on the answer.
void ZKIngameContext::GiveUp()
{
    if (!m_gameMode)
        return;
    // One result per play: once it has ended (a stuck board's draw too) or
    // sent its result, a give-up sends nothing.
    if (m_state.IsGiveUp || m_state.IsDraw || m_gameMode->IsGameOver())
        return;
    if (m_info.IsPvpMode())
    {
        // Cleared before the state change, so the result state starts from a lost play.
        m_state.IsClear = false;
        m_gameMode->ChangeState(ZKIngameProcessKind::ResultGame);
        m_services.Host->LogEvent("pv_PvpGiveup_Lose", {});
        return;
    }
    // Set before the request goes out: a second give-up while the answer is pending stops at the
    // check above.
    m_state.IsGiveUp = true;
    ZKIngameGameMode* mode = m_gameMode.get();
    // Copied for the answer, which may come later and must follow the mode of the play that was
    // given up.
    const ZKStageMode stageMode = m_info.StageMode;
    // The give-up is the play's result: a cascade still running stops here,
    // so it neither pays a clear, fails again, offers a revival nor stores
    // the play the answer below drops.
    mode->Reset();
    mode->SendFailRequest(true,
                          [mode, stageMode](const ZKIngameResponse&)
                          {
                              mode->ClearStoredStageInfo();
                              // Move-turn and puzzle stages are entered again, a merge match ends
                              // its stage, and other modes only drop the stored play.
                              if (stageMode == ZKStageMode::MoveTurn || stageMode == ZKStageMode::Puzzle)
                                  mode->ReenterStage(true);
                              else if (stageMode == ZKStageMode::MergeMatch)
                                  mode->SendEndStage();
                          });
}

void ZKIngameContext::OnSkipTutorial(uint32_t tutorialUid)
{
    const ZKContentsCommonCategory* common = m_services.ContentsCommon;
    const ZKTutorialData* tutorial =
        m_services.Tutorials ? m_services.Tutorials->GetDataByUID(tutorialUid) : nullptr;
    // Only the tutorial of this very stage counts, and only on the field one level past the start
    // of consume items: with UseConsumeStartLevel at 10 that is level 11. Any missing table or
    // record means nothing to do.
    if (!common || !tutorial || !tutorial->StartConditionData ||
        m_info.FieldLevel != common->UseConsumeStartLevel + 1 ||
        tutorial->StartConditionData->Value1 != m_info.StageUID)
        return;
    // While an item waits for its target block, skipping cancels that choice; otherwise the item's
    // explanation is closed, if the game gave a way to do so.
    if (m_state.IsBlockSelectMode)
        m_input.OnCancelSelectBlockMode();
    else if (m_services.CloseItemExplanation)
        m_services.CloseItemExplanation();
}

void ZKIngameContext::ApplyBoughtItems(const std::vector<std::pair<uint32_t, int32_t>>& items)
{
    if (m_gameMode)
        m_gameMode->ApplyBoughtItems(items);
}

void ZKIngameContext::EndFastForward(float)
{
    // Headless: no presentation to wait for; it ends after this frame.
    m_fastForwardEnding = true;
}

// Turns a replayed play into a live one. The work is cleared once more after the skip is lifted,
// the mode gets the stored elapsed time, and the callback comes last, when the play is already in
// its normal state.
void ZKIngameContext::FinishFastForward()
{
    m_fastForwardEnding = false;
    m_commands.LoadType = ZKIngameLoadType::None;
    m_services.Presentation->SetSkip(false);
    m_services.Presentation->ClearWork();
    m_gameMode->RestoreElapsedTime(m_startInfo.ElapsedPlayTime);
    InvokeFastForwardDone();
}

void ZKIngameContext::InvokeFastForwardDone()
{
    if (!m_fastForwardDone)
        return;
    // The callback is moved out and the member emptied before the call, so it runs once and may
    // itself store a new one. A moved-from std::function has no specified content, hence the
    // explicit null.
    std::function<void()> done = std::move(m_fastForwardDone);
    m_fastForwardDone = nullptr;
    done();
}

// Gives an odd, positive seed: the mask clears the sign bit and the lowest bit, and the OR sets
// the lowest again, so ticks of 10 or 11 both give 11 and 0 gives 1. A simulation derives it from
// the play seed instead of the clock, so a repeated run draws the same: play seed 1 gives
// 99338871.
int32_t ZKIngameContext::DrawFinishTimeSeed() const
{
    if (m_gameMode && m_gameMode->IsSimulation())
        return static_cast<int32_t>((static_cast<uint32_t>(m_playSeed) * 2246822519u) & 0x7FFFFFFE) | 1;
    const ZKTickSource ticks = m_services.Ticks ? m_services.Ticks : &ZKSystemTicks::Now;
    return static_cast<int32_t>(ticks() & 0x7FFFFFFE) | 1;
}

// Ends the play and undoes the wiring.
void ZKIngameContext::Release()
{
    // What shows the play lets go of the board and info before they go.
    if (m_services.Presentation != nullptr)
        m_services.Presentation->OnPlayReleased();
    m_host.Close();
    m_fastForwardDone = nullptr;
    // The mode points into nearly every part below, so it goes before them; likewise the bots go
    // before the actors, and executers and gimmicks before the block process they work on.
    if (m_gameMode)
    {
        m_gameMode->Release();
        m_gameMode.reset();
    }
    m_requests.Release();
    m_bots.Release();
    m_actors.Release();
    m_input.Release();
    m_commands.Reset();
    m_executers.Release();
    m_gimmicks.Release();
    m_process.Release();
    // The parts are unbound now, so SetupGame refuses until Wire has run again.
    m_wired = false;
}

#pragma once

#include "ZKActorAISet.h"
#include "ZKActorManager.h"
#include "ZKBlockGenerator.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBlockValueEvaluator.h"
#include "ZKBoardModel.h"
#include "ZKBoardTuning.h"
#include "ZKCommandQueue.h"
#include "ZKGeneratorRefill.h"
#include "ZKGimmickSystem.h"
#include "ZKGradePointCalculator.h"
#include "ZKIngameAICommandSink.h"
#include "ZKIngameFrame.h"
#include "ZKIngameHostGuard.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameInputMode.h"
#include "ZKIngamePlayState.h"
#include "ZKIngameRequestQueue.h"
#include "ZKIngameStartInfo.h"
#include "ZKMatchFinder.h"
#include "ZKMatchFinderPatterns.h"
#include "ZKPlayerInputController.h"
#include "ZKRandom.h"
#include "ZKSkillExecuterManager.h"

#include "engine/Result.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ZKAICategory;
class ZKIngameLocalData;
class ZKIQuestBook;
class ZKContentsCommonCategory;
class ZKItemCategory;
class ZKSkillCategory;
class ZKTutorialCategory;
class ZKBlockAI;
class ZKGamePropertyData;
struct ZKGradePointTable;
class ZKIEngineClock;
class ZKIIngameHost;
class ZKIIngamePresentation;
class ZKIIngameTurnScreen;
class ZKIStartInfoSource;
class ZKIUsedSubSeedStore;
class ZKIngameGameMode;
class ZKSkillPropertyData;

// Owns every logic part of one play, wires them once, sets a play up from
// its start info (the mode, the actors, the board), and runs the frame in a
// fixed order. The same context serves every retry of a scene visit.
class ZKIngameContext final
{
public:
    // What the context takes from the game around it; none is owned.
    struct Services
    {
        ZKIIngameHost* Host = nullptr;                  // required
        ZKIIngamePresentation* Presentation = nullptr;  // required; headless: ZKHeadlessPresentation
        ZKIIngameTurnScreen* Screen = nullptr;          // may be none: nothing shows the turns
        const ZKIStartInfoSource* Stages = nullptr;     // stage records (type, seed); may be none
        ZKIUsedSubSeedStore* SubSeeds = nullptr;        // may be none: the start seed is used
        ZKTickSource Ticks = nullptr;                   // the sub-seed pick; none: the system clock
        const ZKGamePropertyData* Properties = nullptr; // may be none: the defaults
        // The finish gold per remaining turn and per special; none: no gold.
        const ZKContentsCommonCategory* ContentsCommon = nullptr;
        const ZKSkillPropertyData* SkillProperty = nullptr;
        const ZKAICategory* AITable = nullptr;          // may be none: bots play the default profile
        const ZKGradePointTable* GradePoints = nullptr; // may be none: no grade points are booked
        // Weapons and boosts become skills through these; without them actors
        // play with no skills.
        const ZKItemCategory* Items = nullptr;
        const ZKSkillCategory* Skills = nullptr;
        // The presentation's clock, so a flight's landing is not delayed by
        // the step already shown; none: landings keep their launch delays.
        const ZKIEngineClock* Clock = nullptr;
        // The stage a skipped tutorial belongs to; none: a skip changes nothing.
        const ZKTutorialCategory* Tutorials = nullptr;
        // Closes the consume-item explanation when it is shown; none: nothing to close.
        std::function<void()> CloseItemExplanation;
        // Closes the pause menu without an answer when it is shown; none: no menu.
        std::function<void()> ClosePauseMenu;
        // The device's in-game flags; none: one-time explanations never show.
        ZKIngameLocalData* LocalData = nullptr;
        // The player's quests; none: a play counts no quest.
        ZKIQuestBook* Quests = nullptr;
    };

    // A mode for a start info, or none to take the built-in choice. The
    // network and simulation modes plug in here.
    using ModeFactory = std::function<std::unique_ptr<ZKIngameGameMode>(const ZKIngameStartInfo&)>;

    ZKIngameContext();
    ~ZKIngameContext();
    ZKIngameContext(const ZKIngameContext&) = delete;
    ZKIngameContext& operator=(const ZKIngameContext&) = delete;

    bool Wire(const Services& services);
    void SetModeFactory(ModeFactory factory) { m_modeFactory = std::move(factory); }
    // Chooses the mode, resets every part and builds the board. An error
    // leaves no playable game (no mode to start).
    engine::Status SetupGame(const ZKIngameStartInfo& start, int32_t randomSeed);
    engine::Status Restart(const ZKIngameStartInfo& start, int32_t randomSeed)
    {
        return SetupGame(start, randomSeed);
    }
    bool Start();
    bool StartWithCallback(std::function<void()> onFastForwardDone);
    // One frame: request queue, actors, input, game mode, then the
    // presentation unless a stored play is being fast-forwarded. A failure
    // inside a frame is logged and counted, and the next frame runs.
    void Update(const ZKIngameFrame& frame);
    // Runs frames until the fast-forward of a stored play has ended, at most
    // maxUpdates; true when it ended.
    bool FastForward(int maxUpdates);
    bool CanPause() const;
    void GiveUp();
    void ApplyBoughtItems(const std::vector<std::pair<uint32_t, int32_t>>& items);
    // The player skipped a tutorial. Only the item tutorial of this stage, on
    // the level where consume items open, matters: the block-select mode is
    // cancelled, or else the item explanation closed.
    void OnSkipTutorial(uint32_t tutorialUid);
    // Called by the states when the recorded actions are used up.
    void EndFastForward(float delaySeconds);
    void InvokeFastForwardDone();
    // The seed of the clear bonus, which is no part of the recorded play: the
    // clock, except in a simulation, whose plays must repeat.
    int32_t DrawFinishTimeSeed() const;
    // The seed the play's generator started from.
    int32_t GetPlaySeed() const { return m_playSeed; }
    void Release();

    bool IsFastForwarding() const { return m_commands.LoadType == ZKIngameLoadType::LoadLastStage; }
    // Frames that failed, each logged once.
    int GetFrameErrorCount() const { return m_frameErrors; }

    ZKIngameGameMode* GetGameMode() const { return m_gameMode.get(); }
    ZKBoardModel& GetBoard() { return m_board; }
    ZKIngameInfoData& GetInfo() { return m_info; }
    ZKIngamePlayState& GetState() { return m_state; }
    ZKActorManager& GetActors() { return m_actors; }
    ZKCommandQueue& GetCommandQueue() { return m_commands; }
    ZKIngameRequestQueue& GetRequestQueue() { return m_requests; }
    ZKPlayerInputController& GetInputController() { return m_input; }
    ZKIngameInputMode& GetInputMode() { return m_inputMode; }
    ZKBlockHitProcessor& GetBlockProcess() { return m_process; }
    ZKBlockGenerator& GetGenerator() { return m_generator; }
    ZKMatchFinder& GetMatchFinder() { return m_finder; }
    ZKRandom& GetRandom() { return m_random; }
    ZKSkillExecuterManager& GetExecuters() { return m_executers; }
    const ZKIngameStartInfo& GetStartInfo() const { return m_startInfo; }
    const Services& GetServices() const { return m_services; }
    ZKBlockAI* GetBlockAI(int32_t actorId) const;

private:
    std::unique_ptr<ZKIngameGameMode> ChooseMode(const ZKIngameStartInfo& start);
    engine::Status CreateActors();
    engine::Status AttachBots();
    void AddItemSkills(ZKActor& actor, const ZKIngamePlayerInfo& player);
    void FinishFastForward();
    void LogFrameErrorOnce(const std::string& what);

    Services m_services;
    // What the play's states and mode reach the host through.
    ZKIngameHostGuard m_host;
    ModeFactory m_modeFactory;
    ZKGamePropertyData const* m_properties = nullptr;
    std::unique_ptr<ZKGamePropertyData> m_defaultProperties;

    ZKIngameStartInfo m_startInfo;
    ZKIngameInfoData m_info;
    ZKIngamePlayState m_state;
    ZKCommandQueue m_commands;
    ZKRandom m_random;
    ZKBoardModel m_board;
    ZKBoardTuning m_tuning;
    ZKBlockGenerator m_generator;
    // The finder is made below; only its address is taken here.
    ZKGeneratorRefill m_refill{m_generator, &m_finder};
    ZKActorManager m_actors;
    ZKIngameRequestQueue m_requests;
    ZKIngameAICommandSink m_aiSink{m_requests};
    ZKIngameInputMode m_inputMode;
    ZKPlayerInputController m_input;
    ZKGimmickSystem m_gimmicks;
    ZKGradePointCalculator m_gradePoints;
    ZKMatchFinder m_finder;
    ZKMatchFinderPatterns m_patterns{m_finder};
    ZKBlockHitProcessor m_process;
    ZKBlockValueEvaluator m_evaluator;
    ZKSkillExecuterManager m_executers;
    ZKActorAISet m_bots;
    std::unique_ptr<ZKIngameGameMode> m_gameMode;

    std::function<void()> m_fastForwardDone;
    bool m_fastForwardEnding = false;
    int32_t m_playSeed = 0;
    bool m_wired = false;
    int m_frameErrors = 0;
    // Each failure message is logged once per play; a flood of new ones stops
    // being logged but is still counted.
    static constexpr size_t MaxLoggedFrameErrors = 16;
    std::vector<std::string> m_loggedFrameErrors;
};

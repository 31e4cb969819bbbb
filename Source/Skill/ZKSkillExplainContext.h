#pragma once

#include "ZKActorManager.h"
#include "ZKBlockGenerator.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBlockValueEvaluator.h"
#include "ZKBoardModel.h"
#include "ZKBoardTuning.h"
#include "ZKGamePropertyData.h"
#include "ZKGeneratorRefill.h"
#include "ZKIngameInfoData.h"
#include "ZKMatchFinder.h"
#include "ZKMatchFinderPatterns.h"
#include "ZKRandom.h"
#include "ZKSkillExecuterManager.h"
#include "ZKSkillExplainStateMachine.h"
#include "ZKSkillInstance.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class ZKAICategory;
class ZKISkillExplainView;
class ZKItemCategory;
class ZKSkillCategory;
class ZKSkillPropertyData;
class ZKStageData;

// The small play that shows a skill on its own board: the board of the
// skill's explanation stage, the same generator, finder, block process and
// executers as a play, a fresh info record and random generator, and the
// five turn processes in place of the in-game states. One turn uses the
// skill once and lets the board settle; then the stage is built again from
// its seed, so every turn plays the same. No input, grade points, missions,
// turn limit or result.
class ZKSkillExplainContext final
{
public:
    struct Services
    {
        std::function<const ZKStageData*(uint32_t)> FindStage; // none: nothing is built
        const ZKSkillCategory* Skills = nullptr;               // none: the skill has no row
        const ZKItemCategory* Items = nullptr;                 // none: no item is a consume item
        const ZKGamePropertyData* Properties = nullptr;        // none: the defaults
        const ZKSkillPropertyData* SkillProperty = nullptr;
        const ZKAICategory* AITable = nullptr;
    };

    // Seconds the board rests before a turn and after it.
    static constexpr float RestSeconds = 1.0f;

    ZKSkillExplainContext() = default;
    ~ZKSkillExplainContext() { Release(); }
    ZKSkillExplainContext(const ZKSkillExplainContext&) = delete;
    ZKSkillExplainContext& operator=(const ZKSkillExplainContext&) = delete;

    bool Init(ZKISkillExplainView& view, const Services& services);
    void Setup(uint32_t skillUid, uint32_t itemUid, uint32_t stageMapUid);
    // Builds the play from the stage; a stage that is not there builds
    // nothing, and nothing plays.
    void LoadStage();
    // After the rest, the turn starts (in the frame the rest ends).
    void StartDemo();
    // After the rest, the stage is built again and the next turn started.
    void RestartDemo();
    // The waits of StartDemo and RestartDemo; they run with the view, also
    // while the demonstration itself is paused.
    void UpdateRoutine(float delta);
    // Ends the rest and the turn under way: nothing plays or is built again
    // until the next StartDemo.
    void StopDemo();
    // One frame of the play: the turn, the records, the render blocks. A
    // failure inside is logged once and the demonstration goes on.
    void Update(float delta);
    void ClearRenderBlocks();
    void Release();

    uint32_t GetItemUid() const { return m_itemUid; }
    uint32_t GetSkillUid() const { return m_skillUid; }
    // The skill being shown: the skill's row, charged with one block.
    const ZKSkillInstance* GetSkill() const { return &m_skill; }
    bool IsConsumeItem() const { return m_consumeItem; }
    // The board-wide falls of the turn so far, then one more.
    int32_t TakeFallDownCount() { return m_fallDownCount++; }
    bool IsBuilt() const { return m_built; }
    int GetBuildCount() const { return m_buildCount; }
    int GetFrameErrorCount() const { return m_frameErrors; }

    ZKBoardModel& GetBoard() { return m_board; }
    ZKIngameInfoData& GetInfo() { return m_info; }
    ZKActorManager& GetActors() { return m_actors; }
    ZKRandom& GetRandom() { return m_random; }
    ZKSkillExplainStateMachine* GetStateMachine() const { return m_machine.get(); }

private:
    enum class Routine
    {
        None,
        Start,
        Restart,
    };
    void CreateStateMachine();
    void ClearParts();
    void SetupInfo(const ZKStageData& stage);
    void CreateActors();
    bool BuildBoard(const ZKStageData& stage);

    ZKISkillExplainView* m_view = nullptr;
    Services m_services;
    ZKGamePropertyData m_defaultProperties;
    ZKBoardTuning m_tuning;
    uint32_t m_skillUid = 0;
    uint32_t m_itemUid = 0;
    uint32_t m_stageMapUid = 0;
    // The seed every build of the shown item plays with.
    int32_t m_seed = 0;
    ZKSkillInstance m_skill;
    bool m_consumeItem = false;

    ZKIngameInfoData m_info;
    ZKRandom m_random;
    ZKBoardModel m_board;
    ZKActorManager m_actors;
    ZKBlockGenerator m_generator;
    ZKMatchFinder m_finder;
    ZKGeneratorRefill m_refill{m_generator, &m_finder};
    ZKMatchFinderPatterns m_patterns{m_finder};
    ZKBlockHitProcessor m_process;
    ZKBlockValueEvaluator m_evaluator;
    ZKSkillExecuterManager m_executers;
    std::unique_ptr<ZKSkillExplainStateMachine> m_machine;

    Routine m_routine = Routine::None;
    float m_routineWait = 0.0f;
    int32_t m_fallDownCount = 0;
    bool m_wired = false;
    bool m_built = false;
    int m_buildCount = 0;
    int m_frameErrors = 0;
    std::string m_lastError;
};

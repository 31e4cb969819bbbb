#pragma once

#include "ZKAICategory.h"
#include "ZKAISkillEvaluator.h"
#include "ZKBlockAIMoveSimulator.h"
#include "ZKPresentationRandom.h"
#include "ZKRandom.h"

#include <memory>
#include <vector>

class ZKActor;
class ZKActorManager;
class ZKBoardModel;
class ZKIAICommandSink;
class ZKIPlayAreaProvider;
class ZKIngameInfoData;
class ZKMatchFinder;
class ZKSkillExecuterManager;

// The AI of one actor: when on, it plays the best-scored move of its play
// area as an ordinary input command (a swap, or a tap on a special block).
class ZKBlockAI final
{
public:
    struct References
    {
        const ZKAICategory* Table = nullptr;
        const ZKIngameInfoData* Info = nullptr;
        const ZKActor* Actor = nullptr;
        ZKBoardModel* Board = nullptr;
        ZKMatchFinder* Finder = nullptr;
        const ZKIPlayAreaProvider* PlayArea = nullptr;
        ZKIAICommandSink* Commands = nullptr;
        // For the skill choice of a PvP bot; without them it only moves.
        ZKActorManager* Actors = nullptr;
        ZKSkillExecuterManager* Executers = nullptr;
        // Seeds the bot's own tie and miss draws (kept apart from the play's generator).
        int32_t DecisionSeed = 0;
    };

    // The profile of a bot whose AI row is missing: it never misses and
    // plays the highest-scored move.
    static const ZKAIData& GetDefaultProfile();

    // A missing AI row is logged once and replaced by the default profile, so
    // the bot can still move. False when a required part is missing.
    bool Init(const References& refs, const ZKAIData* aiData);
    void Release();
    bool IsOn = true;
    const ZKAIData* GetAIData() const { return m_aiData; }

    // True when a command was pushed.
    bool TryAct();
    // The wait before TryAct, drawn from the presentation's own generator.
    float DrawThinkingWait(float minSeconds, float maxSeconds)
    {
        return m_presentation.Range(minSeconds, maxSeconds);
    }
    void SetPresentationSeed(uint64_t seed) { m_presentation = ZKPresentationRandom(seed); }

    ZKBlockAIMoveSimulator& GetSimulator() { return m_simulator; }
    int GetSkillEvaluatorCount() const { return static_cast<int>(m_evaluators.size()); }

private:
    bool ActBlock();
    bool ActSkill();
    // A charged skill, and no move that would make a special block.
    bool IsSkillReady();

    References m_refs;
    const ZKAIData* m_aiData = nullptr;
    // The bot's tie and miss draws: the play record holds only the commands,
    // so thinking must not shift the play's own sequence.
    ZKRandom m_decisionRandom;
    ZKBlockAIMoveSimulator m_simulator;
    ZKPresentationRandom m_presentation;
    std::vector<std::unique_ptr<ZKAISkillEvaluator>> m_evaluators;
};

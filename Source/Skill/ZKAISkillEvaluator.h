#pragma once

#include "ZKSkillEnums.h"

#include <cstdint>
#include <memory>
#include <vector>

class ZKActor;
class ZKActorManager;
class ZKBlock;
class ZKBlockAIMoveSimulator;
class ZKBoardModel;
class ZKIAICommandSink;
class ZKIPlayAreaProvider;
class ZKMatchFinder;
class ZKRandom;
class ZKSkillExecuterManager;
class ZKSkillInstance;

// Decides for one active skill of the bot whether it is worth using now and
// on which block, and pushes the skill command when it is.
class ZKAISkillEvaluator
{
public:
    struct References
    {
        const ZKActor* Actor = nullptr;
        ZKActorManager* Actors = nullptr;
        ZKBoardModel* Board = nullptr;
        ZKRandom* Random = nullptr;
        ZKMatchFinder* Finder = nullptr;
        ZKSkillExecuterManager* Executers = nullptr;
        ZKBlockAIMoveSimulator* Simulator = nullptr;
        const ZKIPlayAreaProvider* PlayArea = nullptr;
        ZKIAICommandSink* Commands = nullptr;
    };

    virtual ~ZKAISkillEvaluator() = default;

    // None for an apply kind that has no evaluator (SelectTwice).
    static std::unique_ptr<ZKAISkillEvaluator> Create(ZKSkillApplyKind kind);

    bool Init(const References& refs, const ZKSkillInstance* skill);
    void Release();
    // True when a command was pushed; never for a skill that is not charged,
    // which the play would refuse and the bot's turn be lost.
    bool TryEvaluate();

protected:
    virtual bool Evaluate() = 0;
    void PushSkill(uint32_t targetUid);
    // The best move total of the current actor's play area.
    int32_t BestMoveTotal();

    References m_refs;
    const ZKSkillInstance* m_skill = nullptr;
    std::vector<ZKBlock*> m_candidates;
};

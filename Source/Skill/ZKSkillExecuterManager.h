#pragma once

#include "ZKSkillExecuter.h"

#include <map>
#include <memory>
#include <vector>

class ZKActorSkillSet;
class ZKIngameConsumeItem;
class ZKSkillExecuterFactory;

// The executers of one play, one per behaviour, reached by the skill's
// behaviour type. A skill whose behaviour has no executer is a data error:
// every question about it answers false.
class ZKSkillExecuterManager final
{
public:
    ~ZKSkillExecuterManager() { Release(); }

    bool Init(const ZKSkillExecuterFactory* factory);
    void Release();

    bool CanUse(const ZKSkillInstance* skill, uint32_t uidA, uint32_t uidB);
    bool Use(const ZKSkillInstance* skill, uint32_t uidA, uint32_t uidB, ZKSkillUseKind useKind);
    bool CanSelectFirst(const ZKSkillInstance* skill, uint32_t uid);
    bool CanSelectSecond(const ZKSkillInstance* skill, uint32_t first, uint32_t second);
    void SplitTargets(const ZKSkillInstance* skill, std::vector<ZKBlock*>& usable,
                      std::vector<ZKBlock*>& unusable);

    // Fires a charged active skill of the actor: the charge of its active
    // skills is spent only when the use found a target.
    bool FireActiveSkill(ZKActorSkillSet& actor, const ZKSkillInstance* skill, uint32_t uidA, uint32_t uidB);

    // Uses one of the actor's consume items: it needs a use left and its
    // skill in the actor's item skills, and costs a use (a free one first)
    // only when the skill went off.
    bool UseConsumeItem(ZKActorSkillSet& actor, ZKIngameConsumeItem& item, uint32_t uidA, uint32_t uidB);

    ZKSkillExecuter* Find(ZKSkillBehaviourKind behaviour) const;
    int GetExecuterCount() const { return static_cast<int>(m_executers.size()); }

private:
    ZKSkillExecuter* For(const ZKSkillInstance* skill) const;

    std::map<ZKSkillBehaviourKind, std::unique_ptr<ZKSkillExecuter>> m_executers;
};

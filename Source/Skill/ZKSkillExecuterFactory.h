#pragma once

#include "ZKSkillExecuter.h"

#include <memory>

// Makes the executer of a behaviour, bound to the play's parts.
class ZKSkillExecuterFactory final
{
public:
    // False, storing nothing, without a board or a block process.
    bool Init(const ZKSkillExecuterRefs& refs);
    void Release()
    {
        m_refs = {};
        m_ready = false;
    }
    // None for a behaviour without an executer and when binding it fails.
    std::unique_ptr<ZKSkillExecuter> Create(ZKSkillBehaviourKind behaviour) const;
    // Whether the behaviour has an executer class at all.
    static bool HasExecuter(ZKSkillBehaviourKind behaviour);

private:
    ZKSkillExecuterRefs m_refs;
    bool m_ready = false;
};

#pragma once

#include "ZKTurnProcess.h"

#include <memory>

// Makes the demonstration's turn processes, each bound to the same parts.
class ZKSkillExplainProcessFactory final
{
public:
    bool Init(const ZKTurnProcessRefs& refs)
    {
        m_refs = refs;
        return true;
    }
    // None for a kind that has no process.
    std::unique_ptr<ZKTurnProcess> Create(ZKTurnProcessKind kind) const;
    void Release() { m_refs = {}; }

private:
    ZKTurnProcessRefs m_refs;
};

#pragma once

#include "ZKTurnProcess.h"

#include <map>
#include <memory>

class ZKSkillExplainProcessFactory;

// Runs the demonstration's turn: one process of each kind, exactly one of
// them current at a time.
class ZKSkillExplainStateMachine final
{
public:
    // Runs of processes one frame may make at most.
    static constexpr int MaxRunsPerFrame = 10;

    ~ZKSkillExplainStateMachine() { Release(); }

    bool Init(const ZKSkillExplainProcessFactory& factory);
    void Release();
    bool Start() { return ChangeTo(ZKTurnProcessKind::StartGame); }
    void GoStartTurn() { ChangeTo(ZKTurnProcessKind::StartTurn); }
    void GoExecuteSkill() { ChangeTo(ZKTurnProcessKind::ExecuteSkill); }
    // False, changing nothing, when that process is the current one already
    // or there is none of that kind.
    bool ChangeTo(ZKTurnProcessKind kind, const ZKTurnProcessArg* arg = nullptr);
    void Stop();
    void Update(float delta);

    ZKTurnProcessKind GetCurrentKind() const
    {
        return m_current != nullptr ? m_current->GetKind() : ZKTurnProcessKind::None;
    }
    // Process runs in the last frame, for the tests of the frame's bound.
    int GetRunsInLastFrame() const { return m_runsInFrame; }

private:
    std::map<ZKTurnProcessKind, std::unique_ptr<ZKTurnProcess>> m_processes;
    ZKTurnProcess* m_current = nullptr;
    int m_runsInFrame = 0;
};

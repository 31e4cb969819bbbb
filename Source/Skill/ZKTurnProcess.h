#pragma once

#include "ZKTurnProcessKind.h"

class ZKActorManager;
class ZKBlockGenerator;
class ZKBlockHitProcessor;
class ZKBoardModel;
class ZKISkillExplainView;
class ZKIngameInfoData;
class ZKMatchFinder;
class ZKRandom;
class ZKSkillExecuterManager;
class ZKSkillExplainContext;
class ZKSkillExplainStateMachine;

// The parts of the demonstration's play every turn process acts on; none is
// owned.
struct ZKTurnProcessRefs
{
    ZKSkillExplainContext* Context = nullptr;
    ZKSkillExplainStateMachine* Machine = nullptr;
    ZKBoardModel* Board = nullptr;
    ZKBlockGenerator* Generator = nullptr;
    ZKMatchFinder* Finder = nullptr;
    ZKBlockHitProcessor* Process = nullptr;
    ZKISkillExplainView* View = nullptr; // the render sink and the screen
    ZKSkillExecuterManager* Executers = nullptr;
    ZKIngameInfoData* Info = nullptr;
    ZKRandom* Random = nullptr;
    ZKActorManager* Actors = nullptr;
};

// One step of the demonstration's turn. It runs when its wait has passed
// and nothing is left to present, then names the kind that follows and
// finishes, or changes the state machine at once.
class ZKTurnProcess
{
public:
    virtual ~ZKTurnProcess() = default;

    bool Init(ZKTurnProcessKind kind, const ZKTurnProcessRefs& refs);
    // False, touching nothing, for an argument meant for another kind.
    bool Enter(const ZKTurnProcessArg* arg);
    void Exit() { OnExit(); }
    void Update() { OnUpdate(); }
    void Tick(float delta) { m_elapsed += delta; }
    bool IsReady() const;
    void Run();
    void Release();

    void Finish() { m_done = true; }
    bool IsDone() const { return m_done; }
    void SetNextKind(ZKTurnProcessKind kind) { m_nextKind = kind; }
    ZKTurnProcessKind GetNextKind() const { return m_nextKind; }
    ZKTurnProcessKind GetKind() const { return m_kind; }

protected:
    virtual bool OnInit() { return true; }
    virtual bool OnEnter(const ZKTurnProcessArg*) { return true; }
    virtual void OnExit() {}
    virtual void OnUpdate() {}
    virtual void OnRelease() {}
    virtual void OnRun() = 0;

    // One pending block step of the block process; false when there was none.
    bool RunPendingBlockStep();
    // The fall of every block that can fall, with its board-wide
    // presentation when anything moved.
    void StepDownAll();

    ZKTurnProcessRefs m_refs;

private:
    ZKTurnProcessKind m_kind = ZKTurnProcessKind::None;
    ZKTurnProcessKind m_nextKind = ZKTurnProcessKind::None;
    bool m_done = false;
    float m_elapsed = 0.0f;
    float m_wait = 0.0f;
};

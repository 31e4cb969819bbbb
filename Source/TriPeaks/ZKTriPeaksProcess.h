#pragma once

#include "ZKITriPeaksOutside.h"
#include "ZKTriPeaksTypes.h"

class ZKRandom;
class ZKTriPeaksComboBoard;
class ZKTriPeaksIngameInfoData;
class ZKTriPeaksIngameSystem;
class ZKTriPeaksProcessMachine;
class ZKTriPeaksRenderSystem;

// What a process is entered with: its target kind, and for EndGame the win.
struct ZKTriPeaksProcessParam
{
    explicit ZKTriPeaksProcessParam(ZKTriPeaksProcessKind k) : kind(k) {}
    virtual ~ZKTriPeaksProcessParam() = default;
    const ZKTriPeaksProcessKind kind;
};
struct ZKTriPeaksEndGameParam final : ZKTriPeaksProcessParam
{
    explicit ZKTriPeaksEndGameParam(bool w) : ZKTriPeaksProcessParam(ZKTriPeaksProcessKind::EndGame), win(w) {}
    bool win;
};

// The parts every process shares.
struct ZKTriPeaksProcessParts
{
    ZKTriPeaksIngameSystem* system = nullptr;
    ZKTriPeaksProcessMachine* machine = nullptr;
    ZKTriPeaksComboBoard* board = nullptr;
    ZKTriPeaksRenderSystem* render = nullptr;
    ZKTriPeaksIngameInfoData* info = nullptr;
    ZKRandom* random = nullptr;
    ZKITriPeaksOutside* outside = nullptr;
    float finishTimeDirectDelay = 1.2f;
};

// One stage of a play's flow. It steps only once its wait has passed and the
// render system is idle; it asks the machine to move on by RequestChange.
class ZKTriPeaksProcess
{
public:
    virtual ~ZKTriPeaksProcess() = default;

    bool Setup(ZKTriPeaksProcessKind kind, const ZKTriPeaksProcessParts& parts);
    // False, changing nothing, for a parameter of another kind.
    bool Enter(const ZKTriPeaksProcessParam* param);
    void Exit() { OnExit(); }
    void Update(float timeScale);
    void AdvanceTime(float dt) { m_elapsed += dt; }
    bool IsReady() const;
    void Step()
    {
        m_wait = 0.0f;
        OnStep();
    }
    void RequestChange() { m_changeRequested = true; }
    void SetNextKind(ZKTriPeaksProcessKind k) { m_nextKind = k; }
    void Release();

    ZKTriPeaksProcessKind GetKind() const { return m_kind; }
    ZKTriPeaksProcessKind GetNextKind() const { return m_nextKind; }
    bool IsChangeRequested() const { return m_changeRequested; }
    float GetElapsed() const { return m_elapsed; }

protected:
    virtual void OnRelease() {}
    virtual void OnUpdate() {}
    virtual bool OnInitialize() { return true; }
    virtual void OnExit() {}
    virtual bool OnEnter(const ZKTriPeaksProcessParam* param) = 0;
    virtual void OnStep() = 0;

    // The slot tap of StartGame and InputIdle.
    void PopSlotCard();
    void NotifyTutorialOperation(ZKITriPeaksOutside::TutorialOperation op);
    void BeginTutorialStep();

    float m_wait = 0.0f;
    ZKTriPeaksProcessParts m_parts;

private:
    bool m_changeRequested = false;
    float m_elapsed = 0.0f;
    ZKTriPeaksProcessKind m_kind = ZKTriPeaksProcessKind::None;
    ZKTriPeaksProcessKind m_nextKind = ZKTriPeaksProcessKind::None;
};

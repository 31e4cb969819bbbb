#pragma once

// Included by ZKRenderProcessors.h, which names each class to its kind.

#include "ZKRenderKindPort.h"
#include "ZKRenderKindProcessor.h"

#include <random>

// A skill's direct: for a skill (not an item or a booster) the skill start
// delay first, then the sequences of its direct data one after the other
// (each its start delay, all its infos at once, its duration), the kind's
// end hook, the direct's end delay. The record keeps its snapshots.
class ZKRenderSkillDirect : public ZKRenderKindProcessor
{
public:
    ZKRenderSkillDirect() : m_random(std::random_device{}()) {}

protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override;
    void End() override {}
    // Every frame once the start delay is over: the sequence player.
    virtual void UpdateDirect();
    // The board change of the kind, once the last sequence has run.
    virtual void OnDirectEnd() {}

    const ZKRenderFields_Skill& Skill() const { return *m_record; }
    bool IsEnemy() const { return m_enemy; }
    // The time of the current step, which the steps restart or rewind.
    float StepTime() const { return GetElapsedTime() - m_mark; }
    void ResetTimers() { m_mark = GetElapsedTime(); }
    float m_waitTime = 0.0f;

private:
    enum class State
    {
        StartSkill,
        UpdateCurrSkill,
        WaitEndDirect,
    };
    bool StartNextSequence();
    float GetSequenceDuration(const ZKSkillDirectSequenceData& sequence) const;
    void PlaySequenceInfo(const ZKSkillDirectSequenceInfoData& info, float duration);
    void PlayTypedEffect(const ZKSkillDirectSequenceInfoData& info, ZKFloatPoint from,
                         ZKRenderSkillPlay play);
    void PlayVirtualPosEffect(const ZKSkillDirectSequenceInfoData& info);
    // The snapshot a block target needs; none for the other targets.
    const ZKBlockRecord* TargetBlock(ZKDirectTarget target) const;
    bool HasTarget(ZKDirectTarget target) const;
    ZKFloatPoint TargetPosition(ZKDirectTarget target) const;
    void RewindElapsedTime(float seconds) { m_mark += seconds; }

    const ZKRenderFields_Skill* m_record = nullptr;
    bool m_enemy = false;
    bool m_waitingStart = false;
    State m_state = State::StartSkill;
    size_t m_next = 0;
    float m_endDelay = 0.0f;
    float m_mark = 0.0f;
    std::minstd_rand m_random;
};

#define ZK_RENDER_SKILL_PROCESSOR(kind)                                                                      \
    class ZKRenderProcessor_##kind final : public ZKRenderSkillDirect                                        \
    {                                                                                                        \
    protected:                                                                                               \
        void OnDirectEnd() override;                                                                         \
    };                                                                                                       \
    ZK_RENDER_PROCESSOR_OF(kind, ZKRenderProcessor_##kind)

// Blocks break where the direct reaches them (the logic times the breaks).
ZK_RENDER_SKILL_PROCESSOR(SkillBlockDestroy)
// Changed blocks show their new type and colour.
ZK_RENDER_SKILL_PROCESSOR(SkillBlockTypeChange)
// The fish-upgrade booster's effect at the HUD.
ZK_RENDER_SKILL_PROCESSOR(SkillFishUpgrade)
// The chosen move's blocks change places (when the logic swapped them),
// with the skill's finger between them.
ZK_RENDER_SKILL_PROCESSOR(SkillAutoMatch)
// A block the broom sweeps slides along its steps.
ZK_RENDER_SKILL_PROCESSOR(SkillBroomstick)

// The picked block's copy shows one row up after the skill's fire.
class ZKRenderProcessor_SkillAutoSwapUpward final : public ZKRenderSkillDirect
{
protected:
    bool Begin(ZKRenderData& data) override;
    void UpdateDirect() override;
    void OnDirectEnd() override;

private:
    enum class Step
    {
        None,
        Fire,
        WaitEnd,
        WaitEnd2,
    };
    Step m_step = Step::None;
};
ZK_RENDER_PROCESSOR_OF(SkillAutoSwapUpward, ZKRenderProcessor_SkillAutoSwapUpward)

// The board spins while its blocks and cells stay upright, then every
// render block is put on its block's cell of the turned board.
class ZKRenderProcessor_SkillRotateBoard final : public ZKRenderSkillDirect
{
protected:
    bool Begin(ZKRenderData& data) override;
    void UpdateDirect() override;

private:
    enum class State
    {
        HideSupplyAll,
        RotationBoard,
        DirectingBoard,
        WaitEndDirect,
    };
    void SetUprightRotation(float degrees);
    void ReplaceAllRenderBlocks();
    State m_state = State::HideSupplyAll;
    float m_spinStart = 0.0f;
};
ZK_RENDER_PROCESSOR_OF(SkillRotateBoard, ZKRenderProcessor_SkillRotateBoard)

// At a turn's start the window's blocks play their emotion, row by row.
ZK_RENDER_ONE_SHOT(EmotionForcePlay)

// The own character's first skill is ready: its effect flies to the skill
// icon on its own; nothing waits for it.
class ZKRenderProcessor_ReadyForActiveSkill final : public ZKRenderKindProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override {}
    void End() override {}
};
ZK_RENDER_PROCESSOR_OF(ReadyForActiveSkill, ZKRenderProcessor_ReadyForActiveSkill)

#undef ZK_RENDER_SKILL_PROCESSOR

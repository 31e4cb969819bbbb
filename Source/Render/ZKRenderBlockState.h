#pragma once

#include "ZKRenderBlockStateKind.h"
#include "ZKRenderBlockStateParam.h"

#include <limits>
#include <memory>

class ZKRenderBlock;
struct ZKRenderBlockServices;

// One action state of a render block. The render block owns one object of
// each kind and reuses it for every change (ZKRenderBlock::ChangeState).
// Enter clears the elapsed time and the finished flag and hands the record
// to OnEnter, which answers false to refuse it; Update adds the frame time
// it is handed (scaled) and steps the state; a state that calls Finish is exited by its
// render block at the end of that frame's update.
class ZKRenderBlockState
{
public:
    explicit ZKRenderBlockState(ZKRenderBlockStateKind kind) : m_kind(kind) {}
    virtual ~ZKRenderBlockState() = default;
    ZKRenderBlockState(const ZKRenderBlockState&) = delete;
    ZKRenderBlockState& operator=(const ZKRenderBlockState&) = delete;

    bool Initialize(ZKRenderBlock* owner, const ZKRenderBlockServices* services);
    bool Enter(const ZKRenderBlockStateParam* param);
    // The frame's delta and its smoothed form, both from the caller's frame.
    void Update(float delta, float smoothDelta);
    void Exit() { OnExit(); }
    void Finish() { m_finished = true; }

    // Whether the state counts as running presentation work for the busy
    // queries of the render manager.
    virtual bool IsBusy() const { return true; }

    ZKRenderBlockStateKind GetKind() const { return m_kind; }
    bool IsFinished() const { return m_finished; }
    float GetElapsed() const { return m_elapsed; }
    void ResetElapsed() { m_elapsed = 0.0f; }
    void AddElapsed(float seconds) { m_elapsed += seconds; }
    // Below 1 reads as 1: a state is never slowed down.
    void SetTimeScale(float scale) { m_timeScale = scale < 1.0f ? 1.0f : scale; }
    float GetTimeScale() const { return m_timeScale; }

protected:
    virtual void OnExit() = 0;
    virtual bool OnEnter(const ZKRenderBlockStateParam* param) = 0;
    virtual void OnUpdate() = 0;
    virtual void OnInitialize() {}

    // The record as its own class, or none when it is missing or of another kind.
    template <class Param> const Param* Accept(const ZKRenderBlockStateParam* param) const
    {
        if (!param || param->GetKind() != Param::StateKind || Param::StateKind != m_kind)
            return nullptr;
        return static_cast<const Param*>(param);
    }

    // 1 / time of a move that must end: a time under a microsecond, or not a
    // number, ends the move on its next step instead of never.
    static float InverseTime(float seconds)
    {
        return seconds > 0.000001f ? 1.0f / seconds : std::numeric_limits<float>::max();
    }

    // Whether the elapsed time has reached (or passed) a wait. A wait that is
    // not a number counts as over, so a bad tuning value or clip length
    // never holds a state for ever.
    bool Reached(float seconds) const { return !(m_elapsed < seconds); }
    bool Passed(float seconds) const { return !(m_elapsed <= seconds); }

    void SetSmoothedDelta(bool on) { m_smoothedDelta = on; }
    ZKRenderBlock& Owner() const { return *m_owner; }
    const ZKRenderBlockServices& Services() const { return *m_services; }

private:
    ZKRenderBlockStateKind m_kind;
    bool m_finished = false;
    float m_elapsed = 0.0f;
    float m_timeScale = 1.0f;
    bool m_smoothedDelta = false;
    ZKRenderBlock* m_owner = nullptr;
    const ZKRenderBlockServices* m_services = nullptr;
};

// Brings the states that other presentations build (the falls, the moves of
// walks, balloons, frogs, cars and the mouse, the broomstick). Answers none
// for a kind it does not build; that kind then refuses every record.
class ZKIRenderBlockStateFactory
{
public:
    virtual ~ZKIRenderBlockStateFactory() = default;
    virtual std::unique_ptr<ZKRenderBlockState> CreateState(ZKRenderBlockStateKind kind) = 0;
};

#pragma once

#include "ZKITriPeaksViews.h"
#include "ZKTriPeaksRenderData.h"
#include "ZKTriPeaksRenderTuning.h"

#include <functional>
#include <memory>

class ZKTriPeaksComboBoard;
class ZKTriPeaksIngameInfoData;
class ZKTriPeaksRenderSystem;
class ZKTriPeaksRoutineHost;

// The shared parts every processor borrows.
struct ZKTriPeaksRenderParts
{
    ZKTriPeaksRenderSystem* system = nullptr;
    ZKTriPeaksComboBoard* board = nullptr;
    ZKITriPeaksViews* views = nullptr;
    ZKTriPeaksIngameInfoData* info = nullptr;
    ZKTriPeaksRoutineHost* host = nullptr;
    ZKTriPeaksRenderTuning tuning;
};

// Plays one record on the views. It runs from Start until it finishes; what
// lasts longer is scheduled on the routine host and may outlive the run.
class ZKTriPeaksRenderProcessor
{
public:
    explicit ZKTriPeaksRenderProcessor(ZKTriPeaksRenderKind kind) : m_kind(kind) {}
    virtual ~ZKTriPeaksRenderProcessor() = default;
    ZKTriPeaksRenderProcessor(const ZKTriPeaksRenderProcessor&) = delete;
    ZKTriPeaksRenderProcessor& operator=(const ZKTriPeaksRenderProcessor&) = delete;

    bool Init(const ZKTriPeaksRenderParts& parts)
    {
        m_parts = parts;
        return true;
    }
    void Release() { m_parts = {}; }
    // False for none, or when there is nothing to present (then finished).
    bool Start(std::unique_ptr<ZKTriPeaksRenderData> record);
    void Tick(float dt);
    void Finish() { m_finished = true; }
    // Hands the record back.
    std::unique_ptr<ZKTriPeaksRenderData> Stop();

    ZKTriPeaksRenderKind GetKind() const { return m_kind; }
    float GetElapsed() const { return m_elapsed; }
    bool IsFinished() const { return m_finished; }
    const ZKTriPeaksRenderData* GetCurrent() const { return m_current.get(); }

protected:
    virtual void OnUpdate() { Finish(); }
    virtual bool OnBegin(ZKTriPeaksRenderData& record) = 0;
    virtual void OnEnd() {}

    void CallAfter(float delay, std::function<void()> callback);
    // A gimmick card without a face of its own shows at once; others flip.
    static void SetCardOpen(ZKITriPeaksViews& views, int32_t cell, bool open);

    ZKTriPeaksRenderParts m_parts;

private:
    ZKTriPeaksRenderKind m_kind;
    bool m_finished = false;
    float m_elapsed = 0.0f;
    std::unique_ptr<ZKTriPeaksRenderData> m_current;
};

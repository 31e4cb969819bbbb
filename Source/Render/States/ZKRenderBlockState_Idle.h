#pragma once

#include "ZKRenderBlockState.h"

// The resting state: now and then the block plays its emotion, at random
// intervals by block type drawn from the presentation's own random source.
// Never ends by itself and is not busy.
class ZKRenderBlockState_Idle final : public ZKRenderBlockState
{
public:
    enum Phase : int32_t
    {
        PlayNext = 0,
        Waiting = 1,
        Playing = 2,
    };

    ZKRenderBlockState_Idle() : ZKRenderBlockState(ZKRenderBlockStateKind::Idle) {}
    bool IsBusy() const override { return false; }

    float GetNextEmotionDelay() const { return m_nextEmotionDelay; }
    float GetEmotionLength() const { return m_emotionLength; }
    int32_t GetPhase() const { return m_phase; }

protected:
    void OnExit() override;
    bool OnEnter(const ZKRenderBlockStateParam* param) override;
    void OnUpdate() override;

private:
    void ChooseNextEmotionDelay();
    void PlayEmotion();

    float m_nextEmotionDelay = 0.0f;
    float m_emotionLength = 0.0f;
    int32_t m_phase = Playing;
};

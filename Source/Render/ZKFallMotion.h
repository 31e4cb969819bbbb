#pragma once

#include "ZKFallPath.h"

#include <vector>

class ZKBoardModel;
class ZKIBoardViewPort;
class ZKIRenderBlock;
class ZKIRenderSoundPort;

// What a fall state is entered with. The steps are the fall record's; the
// state copies them, since the pooled record is reused next frame.
struct ZKFallStart
{
    const std::vector<ZKBlockMoveStep>* Steps = nullptr;
    bool FirstFlag = false;
    bool VisibleAtStart = true;
    const ZKBoardModel* Board = nullptr;
    bool Animate = true;
    float TimeScale = 1.0f;
    ZKIBoardViewPort* BoardView = nullptr;
    ZKIRenderSoundPort* Sound = nullptr;
    ZKFallTuning Tuning;
};

// The body of a render block's fall state: the freeze, the path with its
// effects, the landing bounce and drop sound, and the exit on the last
// step's cell. The render block's state machine owns one per block and
// forwards enter, update and exit; Update answers whether the fall is over
// in that call, so nothing about completion is kept between calls.
class ZKFallMotion final : private ZKIFallView
{
public:
    bool Enter(ZKIRenderBlock& block, const ZKFallStart& start);
    // Scaled frame delta; the time scale (at least 1) is applied here.
    bool Update(float delta);
    // The same for a state machine that keeps the clock itself: seconds
    // since the fall was entered, its time scale already applied.
    bool AdvanceTo(float elapsed);
    float GetTimeScale() const { return m_timeScale; }
    void Exit();
    bool IsActive() const { return m_block != nullptr; }
    // Seconds of fall time run so far (the freeze included).
    float GetElapsed() const { return m_elapsed; }

private:
    bool FinishFall();
    void DropSound();
    void OnFallPosition(ZKFloatPoint cell) override;
    void OnFallShown() override;
    bool OnFallLand(int height, ZKBoardDirection side) override;
    void OnFallCornerRaise() override;
    void OnFallPipeScale(const ZKBlockMoveStep& step, float scale, float duration) override;
    void OnFallPortal(const ZKBlockMoveStep& step) override;
    void OnFallGenerator(const ZKBlockMoveStep& step) override;
    bool IsBigSprite() const override;

    ZKFallPath m_path;
    ZKIRenderBlock* m_block = nullptr;
    ZKIBoardViewPort* m_boardView = nullptr;
    ZKIRenderSoundPort* m_sound = nullptr;
    float m_elapsed = 0.0f;
    float m_timeScale = 1.0f;
    float m_freeze = 0.0f;
    bool m_animate = true;
    bool m_shown = false;
    bool m_landed = false;
    bool m_depthRaised = false;
};

#pragma once

#include "ZKBlockMoveStep.h"
#include "ZKBoardTuning.h"
#include "ZKFloatPoint.h"
#include "ZKGridPoint.h"

#include <vector>

class ZKBoardModel;
class ZKGamePropertyData;

// The fall's tuning, read once when a fall starts. A step time of 0 or less
// would make the turn index endless; such a fall is over at once.
struct ZKFallTuning
{
    ZKBoardTuning Board;
    float SecondsPerStep = 0.16f;
    float FreezeTime = 0.2f;
    bool UseAnimation = true;
    float PipeSrcStart = 0.5f;
    float PipeDestStart = 0.35f;
    float PipeScale = 0.6f;
    float PipeScaleBig = 0.5f;
    float PipeScaleDuration = 0.16f;

    static ZKFallTuning From(const ZKGamePropertyData* properties);
};

// What a fall shows on the way; the view-less player has none. Every call
// is a notice: the path never reads anything back but whether a landing
// bounce started (it decides the drop sound).
class ZKIFallView
{
public:
    virtual ~ZKIFallView() = default;
    virtual void OnFallPosition(ZKFloatPoint cell) = 0;
    // First visible step: the alpha show.
    virtual void OnFallShown() = 0;
    virtual bool OnFallLand(int height, ZKBoardDirection side) = 0;
    virtual void OnFallCornerRaise() = 0;
    virtual void OnFallPipeScale(const ZKBlockMoveStep& step, float scale, float duration) = 0;
    virtual void OnFallPortal(const ZKBlockMoveStep& step) = 0;
    virtual void OnFallGenerator(const ZKBlockMoveStep& step) = 0;
    virtual bool IsBigSprite() const { return false; }
};

// The path of one block's fall along its move steps: straight runs under
// gravity, arcs round corners, and the landing. The fall state plays it with
// a view; the render manager's duration estimate plays the same path
// without one, so the estimate is the shown fall by construction.
class ZKFallPath final
{
public:
    // Copies the steps: the block's own list changes with the next fall.
    bool Init(const std::vector<ZKBlockMoveStep>& steps, const ZKBoardModel* board,
              const ZKFallTuning& tuning, ZKIFallView* view);
    // Advances to t seconds of fall (after the freeze); true once the path is
    // done: landed on its last step, or past it.
    bool AdvanceTo(float seconds);
    bool IsDone() const { return m_done; }
    bool HasLanded() const { return m_landed; }
    bool IsCornerRaised() const { return m_turnDepthRaised; }
    ZKBoardDirection GetLastSide() const { return m_lastSide; }
    const std::vector<ZKBlockMoveStep>& GetSteps() const { return m_steps; }
    void Release();

private:
    void Step(float t);
    bool StraightStep(const ZKBlockMoveStep& s, float t);
    bool Turn(const ZKBlockMoveStep& s, float t);
    void StartRun(const ZKBlockMoveStep& s, float t);
    void Run(const ZKBlockMoveStep& a, const ZKBlockMoveStep& b, float t);
    bool Land(ZKGridPoint point, int time, int height, ZKBoardDirection side);
    void SetPosition(ZKFloatPoint p);
    void StepEffects(const ZKBlockMoveStep& step, float fraction);
    bool IsLast(const ZKBlockMoveStep& s) const;
    ZKBlockMoveStep FindNextTurnStep(const ZKBlockMoveStep& after) const;

    std::vector<ZKBlockMoveStep> m_steps;
    const ZKBoardModel* m_board = nullptr;
    ZKIFallView* m_view = nullptr;
    ZKFallTuning m_tuning;
    bool m_done = false;
    bool m_landed = false;
    bool m_shown = false;
    float m_timeOffset = 0.0f;
    bool m_straightActive = false;
    ZKBlockMoveStep m_straightStep;
    bool m_turnActive = false;
    ZKBlockMoveStep m_turnStep;
    bool m_turnDepthRaised = false;
    bool m_afterRun = false;
    bool m_runPending = false;
    ZKBlockMoveStep m_runStart;
    ZKBlockMoveStep m_runEnd;
    int m_lastLandTime = -1;
    ZKGridPoint m_lastLandPoint{-1, -1};
    int m_lastPortalTime = -1;
    int m_lastScaleTime = -1;
    int m_lastGenSwitchTime = -1;
    ZKBoardDirection m_lastSide = ZKBoardDirection::Top;
};

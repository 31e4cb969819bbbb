#pragma once

#include "ZKUIEffectFamilies.h"

#include "ZKCurve.h"

#include <functional>

class ZKGamePropertyData;

// One of a perspective board view's cameras, with the UI camera behind it:
// a point over the board (z below 0 rises toward the camera) as the UI's
// world point where it is seen.
class ZKIEffectPerspectiveCamera
{
public:
    virtual ~ZKIEffectPerspectiveCamera() = default;
    virtual engine::Vector3 BoardToUi(engine::Vector3 point) const = 0;
    // The camera node's x, which every placed point follows.
    virtual float GetNodeX() const { return 0.0f; }
};

// A pinhole at eyeDistance in front of the board, over centreX: a point
// risen toward it is seen larger, away from the centre.
class ZKEffectPinholeCamera final : public ZKIEffectPerspectiveCamera
{
public:
    explicit ZKEffectPinholeCamera(float eyeDistance = 10.0f, float centreX = 0.0f, float nodeX = 0.0f)
        : m_eye(eyeDistance), m_centreX(centreX), m_nodeX(nodeX)
    {
    }
    engine::Vector3 BoardToUi(engine::Vector3 point) const override;
    float GetNodeX() const override { return m_nodeX; }

private:
    float m_eye;
    float m_centreX;
    float m_nodeX;
};

// How high a perspective flight rises: a base height and a part that grows
// with the distance, lowered for long sideways runs down to MinFactor.
struct ZKEffectPerspectiveArc
{
    float MinHeight = 0.5f;
    float MaxHeight = 0.7f;
    float StandardDistance = 1.5f;
    float MinDistanceX = 0.58f;
    float MaxDistanceX = 1.0f;
    float MinFactor = 0.35f;

    // The game tuning's destroyed-block flight arc (none: these defaults).
    static ZKEffectPerspectiveArc FromGame(const ZKGamePropertyData* game);
    // screenFactor: the UI's taller-than-designed factor, max(M, A) / M.
    float Height(engine::Vector3 start, engine::Vector3 end, float screenFactor = 1.0f) const;
};

// A flight that rises out of the board toward its camera and comes back
// down on its target (the mission pieces seen in perspective, the gimmicks'
// flights): its progress, rise and scale follow curves of t = elapsed /
// duration. It waits its show delay hidden; on arrival it ends (or runs its
// arrival callback, once). Without a camera it stays where it was placed and
// never arrives, but it still ends on its duration.
class ZKUIEffectPerspectiveMove : public ZKUIEffectTimed
{
public:
    // duration 0, not a number or endless flies one second; below 0 its length.
    void StartPerspectiveMove(const ZKIEffectPerspectiveCamera* camera, engine::Vector3 start,
                              engine::Vector3 end, float duration, const ZKEffectPerspectiveArc& arc,
                              float screenFactor = 1.0f);
    // Shown after delay seconds (below 0 or not a number: at once).
    void StartDirect(float delay);
    // Replace the straight lines from (0, 0) to (1, 1) each curve starts as.
    void SetCurves(ZKCurve gravity, ZKCurve move, ZKCurve scaleX, ZKCurve scaleY);
    // Runs at the arrival instead of ending there; the effect then ends on
    // its duration.
    void SetArriveCallback(std::function<void()> onArrive) { m_onArrive = std::move(onArrive); }

    float GetDuration() const override { return m_delay + GetMoveDuration(); }
    float GetMoveDuration() const { return 1.0f / m_speed; }
    float GetArcHeight() const { return m_arcHeight; }
    bool HasArrived() const { return m_arrived; }

protected:
    void OnActivated() override;
    void OnUpdateEffect() override { Step(); }
    void OnDeactivated() override;
    // At the arrival; the effect ends unless an arrival callback was set.
    virtual void OnArrive();

private:
    void Step();

    const ZKIEffectPerspectiveCamera* m_camera = nullptr;
    engine::Vector3 m_start;
    engine::Vector3 m_delta;
    float m_speed = 1.0f;
    float m_delay = 0.0f;
    float m_arcHeight = 0.0f;
    bool m_arrived = false;
    ZKCurve m_gravity = ZKCurve::Linear();
    ZKCurve m_move = ZKCurve::Linear();
    ZKCurve m_scaleX = ZKCurve::Linear();
    ZKCurve m_scaleY = ZKCurve::Linear();
    std::function<void()> m_onArrive;
};

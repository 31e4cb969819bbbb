#pragma once

#include "ZKUIEffectFamilies.h"

#include "ZKCurve.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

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
    // How many of the placed points' units make one of the tuning's arc
    // units (the board view's 78 a cell against the world's 2 a screen).
    virtual float GetUnitsPerWorld() const { return 1.0f; }
};

// A pinhole at eyeDistance in front of the board, over centreX: a point
// risen toward it is seen larger, away from the centre.
class ZKEffectPinholeCamera final : public ZKIEffectPerspectiveCamera
{
public:
    explicit ZKEffectPinholeCamera(float eyeDistance = 10.0f, float centreX = 0.0f, float nodeX = 0.0f,
                                   float unitsPerWorld = 1.0f)
        : m_eye(eyeDistance), m_centreX(centreX), m_nodeX(nodeX),
          m_unitsPerWorld(unitsPerWorld > 0.0f && std::isfinite(unitsPerWorld) ? unitsPerWorld : 1.0f)
    {
    }
    engine::Vector3 BoardToUi(engine::Vector3 point) const override;
    float GetNodeX() const override { return m_nodeX; }
    float GetUnitsPerWorld() const override { return m_unitsPerWorld; }

    // The in-game board's three, in the board view's units: the left and
    // right ones over the board's halves, the centre one over its middle.
    static std::array<ZKEffectPinholeCamera, 3> BoardCameras();

private:
    float m_eye;
    float m_centreX;
    float m_nodeX;
    float m_unitsPerWorld;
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
    // The rabbit candy's own arc of the game tuning (none: these defaults).
    static ZKEffectPerspectiveArc RabbitCandy(const ZKGamePropertyData* game);
    // screenFactor: the UI's taller-than-designed factor, max(M, A) / M.
    float Height(engine::Vector3 start, engine::Vector3 end, float screenFactor = 1.0f) const;
};

// The curves a perspective flight follows; none: the straight line from
// (0, 0) to (1, 1). They are the tuning's own, shared, never copied.
struct ZKEffectPerspectiveCurves
{
    const ZKCurve* Gravity = nullptr;
    const ZKCurve* Move = nullptr;
    const ZKCurve* ScaleX = nullptr;
    const ZKCurve* ScaleY = nullptr;
    // None: fully shown all the way; below 0 counts as 0.
    const ZKCurve* Alpha = nullptr;
};

// A picture that swings beside its flight line (the firecracker): it turns
// by Rotate(t) x Angle degrees (the other way for Side) about a pivot Radius
// world units to one side of the run, and is scaled by SpriteScale(t).
struct ZKEffectPerspectiveSwing
{
    float Radius = 0.0f; // 0: no swing
    float RunAngle = 0.0f; // the run's angle from up, counter-clockwise, degrees
    bool Side = false;
    float Angle = 0.0f;
    const ZKCurve* Rotate = nullptr;
    const ZKCurve* SpriteScale = nullptr;
};

// The gimmicks and mission pieces that fly in perspective: the fish, the
// bee, the ladybug, the firefly, the light bottle, the firecracker, the two
// keys and the rabbit candy.
bool ZKEffectFliesInPerspective(ZKIngameEffectKind kind);
// Such a kind's curves from the game tuning (none: straight lines).
ZKEffectPerspectiveCurves ZKEffectPerspectiveCurvesOf(ZKIngameEffectKind kind, const ZKGamePropertyData* game);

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
    // Replace the straight lines from (0, 0) to (1, 1) each curve starts as;
    // the curves must outlive the flight (the tuning's do).
    void SetCurves(const ZKEffectPerspectiveCurves& curves) { m_curves = curves; }
    // Runs at the arrival instead of ending there; the effect then ends on
    // its duration.
    void SetArriveCallback(std::function<void()> onArrive) { m_onArrive = std::move(onArrive); }
    void SetSwing(const ZKEffectPerspectiveSwing& swing) { m_swing = swing; }
    // The picture takes this sprite once it has flown trailFrames frames (the
    // fish's trail starts a little after its launch).
    void SetTrail(std::string sprite, int32_t trailFrames)
    {
        m_trailSprite = std::move(sprite);
        m_trailFrames = trailFrames;
    }
    // The picture turns to face the way it flies (a flock).
    void SetTurnsToRun(bool on) { m_turnsToRun = on; }

    float GetDuration() const override { return m_delay + GetMoveDuration(); }
    float GetMoveDuration() const { return 1.0f / m_speed; }
    float GetArcHeight() const { return m_arcHeight; }
    bool HasArrived() const { return m_arrived; }
    // Where the flight is seen now, before a swing moves its picture aside.
    engine::Vector3 GetFlightPoint() const { return m_seen; }

protected:
    void OnActivated() override;
    void OnUpdateEffect() override;
    void OnDeactivated() override;
    // At the arrival; the effect ends unless an arrival callback was set.
    virtual void OnArrive();

private:
    void Step();

    const ZKIEffectPerspectiveCamera* m_camera = nullptr;
    engine::Vector3 m_start;
    engine::Vector3 m_delta;
    engine::Vector3 m_seen;
    float m_speed = 1.0f;
    float m_delay = 0.0f;
    float m_arcHeight = 0.0f;
    bool m_arrived = false;
    ZKEffectPerspectiveCurves m_curves;
    ZKEffectPerspectiveSwing m_swing;
    std::function<void()> m_onArrive;
    std::string m_trailSprite;
    int32_t m_trailFrames = 0;
    int32_t m_framesFlown = 0;
    bool m_turnsToRun = false;
};

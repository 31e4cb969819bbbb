#pragma once

#include "ZKCurve.h"
#include "ZKIBlockView.h"

#include "engine/Math.h"

#include <array>
#include <optional>

// One value running from `from` to `to` over a duration after a delay, its
// progress shaped by a tuning curve (none runs straight).
struct ZKViewRun
{
    engine::Vector3 from;
    engine::Vector3 to;
    float delay = 0;
    float duration = 0;
    float elapsed = 0;
    const ZKCurve* curve = nullptr;
    bool running = false;

    void Start(engine::Vector3 a, engine::Vector3 b, float wait, float length, const ZKCurve* shape);
    void Step(float delta);
    bool Finished() const { return elapsed >= delay + duration; }
    float Progress() const;
    engine::Vector3 Value() const;
};

// The moving parts of a block view that the render bridge drives: the
// virtual nudges of shock waves (four position and four scale runs, a fifth
// is dropped), the bounce after a fall, the alpha and scale directs and the
// quake. Pure arithmetic on time, so it is tested without a world.
class ZKBlockViewMotion final
{
public:
    static constexpr int kVirtualRuns = 4;
    // Our bounce clip: a squash on landing, then a hop scaled by the fall.
    static constexpr float kBounceLength = 0.3f;
    static constexpr float kQuakeLength = 0.4f;

    void SetCurves(const ZKCurve* position, const ZKCurve* scale);

    // Advances every run, the bounce and the quake.
    void Step(float delta);

    bool HasFreeVirtualRun() const;
    void PlayVirtualPos(engine::Vector3 from, engine::Vector3 to, float delay, float duration);
    void PlayVirtualScale(engine::Vector3 from, engine::Vector3 to, float delay, float duration);
    // The sum of the running runs; a run that has ended counts in this sum
    // and is free afterwards. Nothing running gives zero.
    engine::Vector3 TakeVirtualPos() { return Take(m_pos); }
    engine::Vector3 TakeVirtualScale() { return Take(m_scale); }
    void ResetVirtual();
    // The largest progress x duration over the running position runs.
    float GetBestVirtualPosDuration() const;

    // The bounce starts from the offsets a cut-off bounce left on the nodes,
    // which fade to zero while the new one plays.
    void StartBounce(float heightScale, ZKBounceSide side, engine::Vector3 leftHeight, engine::Vector3 leftPos,
                     engine::Vector3 leftScale);
    struct BouncePose
    {
        engine::Vector3 heightPos;
        engine::Vector3 pos;
        engine::Vector3 scale{1, 1, 1};
    };
    // The nodes' pose this frame; none without a bounce.
    std::optional<BouncePose> GetBouncePose() const;
    void EndBounce() { m_bouncing = false; }
    bool IsBouncing() const { return m_bouncing; }

    void PlayQuake() { m_quake = 0; }
    void StopQuake() { m_quake = -1; }
    // The shake's offset; zero when none runs.
    engine::Vector3 GetQuakeOffset() const;

private:
    using Runs = std::array<ZKViewRun, kVirtualRuns>;
    static engine::Vector3 Take(Runs& runs);
    static void Play(Runs& runs, const ZKCurve* curve, engine::Vector3 from, engine::Vector3 to, float delay,
                     float duration);

    Runs m_pos;
    Runs m_scale;
    const ZKCurve* m_posCurve = nullptr;
    const ZKCurve* m_scaleCurve = nullptr;

    bool m_bouncing = false;
    float m_bounceTime = 0;
    float m_bounceHeight = 1;
    ZKBounceSide m_bounceSide = ZKBounceSide::Top;
    // The leftovers of a cut-off bounce, fading out over the new one's squash.
    ZKViewRun m_leftHeight;
    ZKViewRun m_leftPos;
    ZKViewRun m_leftScale;

    float m_quake = -1;
};

#pragma once

#include "ZKCurve.h"
#include "ZKUIEffect.h"

#include <functional>

// An effect that plays its clip once and ends with it (most bursts, hits
// and banners). Some plays set their own length.
class ZKUIEffectTimed : public ZKUIEffect
{
public:
    float GetDuration() const override
    {
        return m_durationOverride >= 0.0f ? m_durationOverride : GetClip().Length;
    }
    // A length of the play's own; below 0, not a number or endless keeps the
    // clip's, so the effect still ends.
    void SetDurationTime(float seconds);
    // Holds for that long, but never ends before its clip is over.
    void SetHoldTime(float seconds);
    void SetAngle(float degrees) { Look().Angle = degrees; }
    void SetColor(engine::Color tint) { Look().Tint = tint; }
    void SetSprite(std::string_view name) { Look().Sprite = name; }
    void SetPicture(std::string_view atlas, std::string_view sprite)
    {
        Look().Atlas = atlas;
        Look().Sprite = sprite;
    }
    void SetAlpha(float alpha) { Look().Alpha = alpha; }
    void SetSheetCycles(int32_t cycles) { Look().SheetCycles = cycles; }
    void SetSheetFps(float fps) { Look().SheetFps = fps; }
    void SetText(std::string text) { Look().Text = std::move(text); }

protected:
    void OnActivated() override { m_durationOverride = -1.0f; }
    void OnUpdateEffect() override;

private:
    float m_durationOverride = -1.0f;
};

// An effect that loops for a time its play gives, then fades out and ends
// (the lightning spheres).
class ZKUIEffectLoopFade : public ZKUIEffectTimed
{
public:
    // Loops for loopSeconds (refused as SetDurationTime refuses it: the
    // clip's length), then fades for fadeSeconds (refused: no fade).
    void StartLoop(float loopSeconds, float fadeSeconds);
    float GetDuration() const override { return ZKUIEffectTimed::GetDuration() + m_fade; }
    float GetFadeTime() const { return m_fade; }

protected:
    void OnActivated() override
    {
        ZKUIEffectTimed::OnActivated();
        m_fade = 0.0f;
    }
    void OnUpdateEffect() override;

private:
    float m_fade = 0.0f;
};

// A hint that stands until the player acts (the check says so), or for
// its clip's time when nobody tells.
class ZKUIEffectUntilInput : public ZKUIEffectTimed
{
public:
    void StartUntil(std::function<bool()> acted);
    float GetDuration() const override;

protected:
    void OnActivated() override
    {
        ZKUIEffectTimed::OnActivated();
        m_acted = nullptr;
    }
    void OnUpdateEffect() override;
    void OnDeactivated() override { m_acted = nullptr; }
    void OnReleased() override { m_acted = nullptr; }

private:
    std::function<bool()> m_acted;
};

// A timed effect whose clip raises an event partway (the stripe bomb's
// sound); the cue runs there once, or on the first frame when the clip
// raises none. It is dropped when the effect ends.
class ZKUIEffectCue : public ZKUIEffectTimed
{
public:
    void SetCue(std::function<void()> cue) { m_cue = std::move(cue); }

protected:
    void OnUpdateEffect() override;
    void OnDeactivated() override { m_cue = nullptr; }

private:
    std::function<void()> m_cue;
};

// An effect whose clip raises an end event; the end callback runs there.
// A clip without the event ends on its length all the same.
class ZKUIEffectEvent : public ZKUIEffectTimed
{
public:
    void Play(std::function<void()> onEnd) { SetEndCallback(std::move(onEnd)); }
    // The clip's end event.
    void OnEndAnimation() { Finish(); }

protected:
    void OnUpdateEffect() override;
};

// A flight from a start to a target: it waits its show delay, flies along
// the bowed path for its move time, plays its arrival clip and ends. Its
// duration is delay + move + arrival clip; its caller waits only until it
// arrives (delay + move), while the arrival clip plays on.
class ZKUIEffectMove : public ZKUIEffectTimed
{
public:
    // moveTime below 0 (or not a number) takes the clip's move time.
    void Set(engine::Vector3 start, engine::Vector3 target, float moveTime = -1.0f);
    // Starts after delay seconds (below 0 or not a number: at once).
    void StartDirect(float delay);
    // Runs when the flight reaches its target, before the arrival clip.
    void SetArriveCallback(std::function<void()> onArrive) { m_onArrive = std::move(onArrive); }
    // How far the path bows, in world units, to the left of its run (below 0:
    // to the right).
    void SetCurveOffset(float offset) { m_curveOffset = offset; }
    // Where the path's two control points lie along the run (a third and two
    // thirds until a play sets its own; below 0: behind the start).
    void SetControlPoints(float first, float second)
    {
        m_first = first;
        m_second = second;
    }
    // The way along the path and the look's size over the flight's progress;
    // until set, straight progress and the kind's own size.
    void SetCurves(ZKCurve move, ZKCurve scale);
    // The piece turns from its sprite's size into this one (view units) over
    // its move time.
    void SetTargetSize(engine::Vector2 size) { Look().TargetSize = size; }

    float GetDuration() const override;
    // What its play returns: the seconds until it reaches its target.
    float GetArrivalTime() const { return m_delay + m_moveTime; }
    float GetMoveTime() const { return m_moveTime; }
    float GetDelay() const { return m_delay; }
    bool HasArrived() const { return m_arrived; }
    engine::Vector3 GetStart() const { return m_start; }
    engine::Vector3 GetTarget() const { return m_target; }
    // The path point at progress t in [0, 1].
    engine::Vector3 PathPoint(float t) const;
    // Where along the path the look stands now (0 .. 1).
    float GetHeadProgress() const { return m_head; }

protected:
    void OnActivated() override;
    void OnUpdateEffect() override;
    void OnDeactivated() override { m_onArrive = nullptr; }

private:
    void Step();

    engine::Vector3 m_start;
    engine::Vector3 m_target;
    float m_moveTime = 0.0f;
    float m_delay = 0.0f;
    float m_curveOffset = 0.0f;
    float m_first = 1.0f / 3.0f;
    float m_second = 2.0f / 3.0f;
    ZKCurve m_move;
    ZKCurve m_scale;
    bool m_arrived = false;
    float m_head = 0.0f;
    std::function<void()> m_onArrive;
};

// A flight that draws its path behind it: a tail of points from its start
// to its head, which shrinks into the target over the arrival clip (the
// finish-time streak).
class ZKUIEffectMoveTail : public ZKUIEffectMove
{
public:
    static constexpr int32_t TailPoints = 20;
    const ZKEffectLine* GetLine() const override { return &m_tail; }

protected:
    void OnActivated() override;
    void OnUpdateEffect() override;

private:
    void LayTail();

    ZKEffectLine m_tail;
};

// A straight slide from one point to another at 1 / its slide time, over
// its first second at most (a longer slide stops short); it stays on after
// that as a timed effect does (the fingers).
class ZKUIEffectSlide : public ZKUIEffectTimed
{
public:
    // A slide time of 0, below 0 or not a number is at its end at once.
    void Slide(engine::Vector3 from, engine::Vector3 to, float seconds);
    engine::Vector3 GetFrom() const { return m_from; }
    engine::Vector3 GetTo() const { return m_to; }

protected:
    void OnActivated() override;
    void OnUpdateEffect() override;

private:
    void Step();

    engine::Vector3 m_from;
    engine::Vector3 m_to;
    float m_seconds = 0.0f;
};

// The trail of a swap: a straight run from one cell to the other at
// 1 / move time; it ends once its progress passes its clip length.
class ZKUIEffectSwapTrail : public ZKUIEffect
{
public:
    bool Set(engine::Vector3 from, engine::Vector3 to, float moveTime);
    float GetDuration() const override;
    float GetProgress() const;

protected:
    void OnActivated() override;
    void OnUpdateEffect() override { Step(); }

private:
    void Step();

    engine::Vector3 m_from;
    engine::Vector3 m_to;
    // Clip units a second; one until Set, so a trail never set still ends.
    float m_speed = 1.0f;
};

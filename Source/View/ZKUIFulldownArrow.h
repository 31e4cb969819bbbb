#pragma once

#include "engine/Component.h"
#include "engine/ui/Sprite.h"

#include <string>
#include <string_view>

class ZKCurve;
class ZKGamePropertyData;

// The fall-down arrow of one cell. Out of sight until the board's wave plays
// it: it then fades in once its place in its chain has come (one interval a
// cell down from the supply) and stays until the arrows of the longest chain
// have all faded in and its own run ends.
class ZKUIFulldownArrow final : public engine::Component
{
public:
    // Frames of one run of the arrow; odd cells start half-way through, so
    // neighbours do not pulse together.
    static constexpr int kFrameCount = 26;
    static constexpr int kHalfIndex = 13;
    // The pictures of one run (a chevron travelling along the way through
    // the cell), each shown for an equal share of the frames.
    static constexpr int kPictureCount = 6;
    // The picture of the run at a frame: the way's name ("farrowforward_TB")
    // with the picture's number, 1 ..
    static std::string FrameName(std::string_view way, int frame);

    // The picture that fades in, named for the arrow's way through the cell
    // (its run's pictures take that name); back to out of sight.
    void Reset(engine::ui::Sprite* sprite);
    void SetDelay(int n) { m_delay = n; }
    int GetDelay() const { return m_delay; }
    void SetIndicatorDurationFactor(int n) { m_durationFactor = n; }
    int GetIndicatorDurationFactor() const { return m_durationFactor; }
    void SetStartByHalfIndex(bool on) { m_startByHalfIndex = on; }
    bool IsStartByHalfIndex() const { return m_startByHalfIndex; }

    // The timing comes from the tuning (its defaults without one).
    void PlayAnimation(const ZKGamePropertyData* properties);
    void StopAnimation();
    bool IsPlaying() const { return m_isPlaying; }
    // The picture's fade has started (it may still be faint).
    bool IsAlphaShown() const { return m_alphaShown; }
    float GetRemainLoopTime() const { return m_remainLoopTime; }
    // The run's frame now (0 .. kFrameCount - 1).
    int GetFrameIndex() const { return static_cast<int>(m_frame); }

    void Update() override;

private:
    void ShowFrame();

    engine::ui::Sprite* m_sprite = nullptr;
    std::string m_way;
    const ZKCurve* m_alphaCurve = nullptr;
    int m_delay = 0;
    int m_durationFactor = 0;
    bool m_startByHalfIndex = false;
    bool m_isPlaying = false;
    bool m_running = false; // the frames run
    bool m_looping = false;
    bool m_alphaShown = false;
    float m_fps = 30;
    float m_frame = 0;
    float m_remainLoopTime = 0;
    float m_alphaDuration = 0;
    float m_alphaElapsed = 0;
    float m_alphaDelay = 0;
};

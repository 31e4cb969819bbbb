/*
 * Steps a looping run of pictures on one arrow while a separate fade brings it into sight. Reset
 * binds the sprite and clears the settings, so delay, duration factor and half start have to be
 * set after it and before PlayAnimation, which turns them into times. Update counts those times
 * down, and calls StopAnimation once the final run is through.
 */
#include "ZKUIFulldownArrow.h"

#include "ZKCurve.h"
#include "ZKGamePropertyData.h"

#include "engine/World.h"

#include <algorithm>
#include <cmath>

namespace
{
const ZKGamePropertyData& Tuning(const ZKGamePropertyData* properties)
{
    static const ZKGamePropertyData defaults;
    return properties ? *properties : defaults;
}
} // namespace

std::string ZKUIFulldownArrow::FrameName(std::string_view way, int frame)
{
    // Integer division spreads the 26 frames over the 6 pictures: frame 4 gives 24 / 26 = 0, so
    // picture 1, and frame 13 gives 78 / 26 = 3, so picture 4.
    const int picture = std::clamp(frame, 0, kFrameCount - 1) * kPictureCount / kFrameCount;
    return std::string(way) + "_" + std::to_string(picture + 1);
}

void ZKUIFulldownArrow::ShowFrame()
{
    if (m_sprite && !m_way.empty())
        m_sprite->SetSpriteName(FrameName(m_way, GetFrameIndex()));
}

void ZKUIFulldownArrow::Reset(engine::ui::Sprite* sprite)
{
    m_sprite = sprite;
    // The sprite's current name becomes the prefix of the run's pictures, so it has to be the bare
    // way name here, without a picture number.
    m_way = sprite ? sprite->GetSpriteName() : std::string();
    m_delay = 0;
    m_durationFactor = 0;
    m_startByHalfIndex = false;
    m_remainLoopTime = 0;
    m_alphaDuration = 0;
    m_alphaElapsed = 0;
    m_alphaDelay = 0;
    StopAnimation();
}

void ZKUIFulldownArrow::PlayAnimation(const ZKGamePropertyData* properties)
{
    const ZKGamePropertyData& t = Tuning(properties);
    // Only a pointer is kept, so the tuning passed in must outlive the run.
    m_alphaCurve = &t.m_FullstepdownArrowAlphaAnim;
    m_alphaElapsed = 0;
    m_fps = static_cast<float>(std::max(t.m_FullstepdownArrowFps, 1));
    m_alphaDuration = t.m_FullstepdownArrowAlphaDuration;
    m_alphaDelay = t.m_FullstepdownArrowAlphaInterval * static_cast<float>(m_delay);
    // An interval of 0.1, a factor of 5 and a fade of 0.3 give 0.8 seconds of looping.
    m_remainLoopTime = t.m_FullstepdownArrowAlphaInterval * static_cast<float>(m_durationFactor) +
                       t.m_FullstepdownArrowAlphaDuration;
    m_frame = m_startByHalfIndex ? static_cast<float>(kHalfIndex) : 0.0f;
    m_looping = true;
    m_running = true;
    m_alphaShown = m_alphaDelay <= 0;
    if (m_sprite)
        m_sprite->SetAlpha(0);
    ShowFrame();
    m_isPlaying = true;
}

void ZKUIFulldownArrow::StopAnimation()
{
    m_running = false;
    m_looping = false;
    m_isPlaying = false;
    m_alphaShown = false;
    m_frame = 0;
    if (m_sprite)
    {
        m_sprite->SetAlpha(0);
        if (!m_way.empty())
            m_sprite->SetSpriteName(m_way);
    }
}

void ZKUIFulldownArrow::Update()
{
    const float dt = GetWorld().GetClock().GetDeltaTime();
    if (m_running)
    {
        // Out of loop time the run in progress still finishes.
        m_remainLoopTime -= dt;
        if (m_remainLoopTime <= 0)
            m_looping = false;
        if (m_alphaDelay > 0)
        {
            m_alphaDelay -= dt;
            if (m_alphaDelay <= 0)
                m_alphaShown = true;
        }
        if (m_alphaShown)
        {
            m_alphaElapsed += dt;
            const float at = m_alphaDuration > 0 ? std::min(m_alphaElapsed / m_alphaDuration, 1.0f) : 1.0f;
            if (m_sprite)
                m_sprite->SetAlpha(std::clamp(m_alphaCurve ? m_alphaCurve->Evaluate(at) : at, 0.0f, 1.0f));
        }
        m_frame += dt * m_fps;
        // While looping the frame wraps with its fraction kept (27.5 becomes 1.5); otherwise the
        // run ends here and StopAnimation below puts the frame back to 0.
        if (m_frame >= static_cast<float>(kFrameCount))
        {
            if (m_looping)
                m_frame = std::fmod(m_frame, static_cast<float>(kFrameCount));
            else
                m_running = false;
        }
        if (m_running)
            ShowFrame();
    }
    if (!m_running && m_isPlaying)
        StopAnimation();
}

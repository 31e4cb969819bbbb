/*
 * Keeps a table of clip lengths and one running time, which Play resets and Update or Advance
 * moves on. No pose is computed here; callers read the progress and decide when a clip is over.
 */
#include "ZKUIClipAnimator.h"

#include "engine/World.h"

void ZKUIClipAnimator::AddClip(std::string name, float length)
{
    m_clips[std::move(name)] = length < 0 ? 0 : length;
}

bool ZKUIClipAnimator::HasClip(std::string_view name) const
{
    return m_clips.find(name) != m_clips.end();
}

float ZKUIClipAnimator::GetClipLength(std::string_view name) const
{
    const auto it = m_clips.find(name);
    return it == m_clips.end() ? 0.0f : it->second;
}

bool ZKUIClipAnimator::Play(std::string_view name)
{
    // An unknown name leaves the clip now playing untouched.
    if (!HasClip(name))
        return false;
    m_current = std::string(name);
    m_time = 0;
    m_playing = true;
    return true;
}

void ZKUIClipAnimator::Stop()
{
    m_playing = false;
    m_time = 0;
}

void ZKUIClipAnimator::Advance(float seconds)
{
    // The time is not capped at the clip's length.
    if (m_playing)
        m_time += seconds;
}

float ZKUIClipAnimator::GetNormalizedTime() const
{
    const float length = GetClipLength(m_current);
    // Reporting 1 lets waits end when nothing plays, and avoids dividing by zero. At 3 seconds
    // into a 2 second clip the result is 1.5.
    if (!m_playing || length <= 0)
        return 1.0f;
    return m_time / length;
}

void ZKUIClipAnimator::OnEnable()
{
    if (!m_entry.empty())
        Play(m_entry);
}

void ZKUIClipAnimator::Update()
{
    if (m_playing)
        m_time += GetWorld().GetClock().GetDeltaTime();
}

/*
 * Reveals a text on a label as a growing prefix. SetText wraps the text and records where each
 * character starts; PlayAnimationText then blanks the label and stamps the start time, and Update
 * raises m_shown toward a goal taken from elapsed time. m_wrapped and m_starts must change
 * together, because m_shown counts characters while Prefix cuts bytes.
 */
#include "ZKUIStringAnimation.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

void ZKUIStringAnimation::Awake()
{
    m_tickRate = m_charsPerSecond;
    Clear();
}

float ZKUIStringAnimation::Now() const
{
    return GetWorld().GetClock().GetTime();
}

void ZKUIStringAnimation::SetLabel(const std::string& text)
{
    if (engine::ui::Label* label = m_Label.Get())
        label->SetText(text);
}

std::string ZKUIStringAnimation::Prefix(int characters) const
{
    if (characters <= 0)
        return {};
    if (characters >= Length())
        return m_wrapped;
    // Cuts where the next character starts, so no character is split: with starts 0, 1 and 3, two
    // characters give 3 bytes.
    return m_wrapped.substr(0, m_starts[static_cast<size_t>(characters)]);
}

void ZKUIStringAnimation::Clear()
{
    m_playing = false;
    m_shown = 0;
    m_wrapped.clear();
    m_starts.clear();
    // No wait is left over from the previous text.
    m_nextTick = Now();
    SetLabel({});
    m_startTime = 0;
}

void ZKUIStringAnimation::SetText(const std::string& text)
{
    Clear();
    engine::ui::Label* label = m_Label.Get();
    m_wrapped = text;
    if (label)
    {
        label->SetText(text);
        int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        if (m_metrics)
        {
            label->Process(*m_metrics);
            const float lineHeight = label->GetLineHeight();
            // A line height of 0 counts as one line instead of dividing by it.
            lines = lineHeight > 0 ? static_cast<int>(label->GetPrintedSize().y / lineHeight) : 1;
            label->Wrap(*m_metrics, text, m_wrapped);
        }
        engine::Transform& t = label->GetTransform();
        engine::Vector3 p = t.GetLocalPosition();
        // One line sits at 0; three lines at 22.5 per line give 45.
        p.y = static_cast<float>(lines - 1) * m_YOffsetPerLine;
        t.SetLocalPosition(p);
    }
    // Colour codes are no characters: they cost no typing time and show with the letter before them.
    const bool markup = label && label->GetMarkup();
    for (size_t i = 0; i < m_wrapped.size();)
    {
        if (const size_t code = markup ? engine::ui::MarkupCodeLength(m_wrapped, i) : 0)
        {
            i += code;
            continue;
        }
        // UTF-8 continuation bytes have the top bits 10; any other byte starts a character.
        if ((static_cast<unsigned char>(m_wrapped[i]) & 0xC0) != 0x80)
            m_starts.push_back(i);
        ++i;
    }
}

bool ZKUIStringAnimation::PlayAnimationText(const std::string& text)
{
    if (text.empty())
        return false;
    SetText(text);
    // SetText has put the whole text on the label, so it is blanked before typing.
    SetLabel({});
    m_startTime = Now();
    m_playing = true;
    return true;
}

void ZKUIStringAnimation::Update()
{
    if (!m_playing)
        return;
    const float now = Now();
    if (m_shown < Length() && now >= m_nextTick)
    {
        // Kept at 1 or more because it is the divisor for the next tick.
        m_tickRate = std::max(1, m_tickRate);
        // Taken from total elapsed time, so a slow frame catches up: 0.5 seconds at 40 per second
        // gives 20.
        const int goal = std::min(Length(), static_cast<int>(std::trunc(
                                                (now - m_startTime) * static_cast<float>(m_charsPerSecond))));
        while (m_shown < goal)
        {
            const bool lineBreak = m_wrapped[m_starts[static_cast<size_t>(m_shown)]] == '\n';
            ++m_shown;
            if (lineBreak && m_shown < Length())
                break;
        }
        SetLabel(Prefix(m_shown));
        m_nextTick = now + 1.0f / static_cast<float>(m_tickRate);
    }
    if (m_shown >= Length())
    {
        // Cleared before the callback, so a new text started inside it keeps playing.
        m_playing = false;
        if (m_callback)
            m_callback();
    }
}

void ZKUIStringAnimation::ForceAssignSetText()
{
    // Update returns early from now on, so the callback does not run for this text.
    m_playing = false;
    m_shown = Length();
    SetLabel(m_wrapped);
}

bool ZKUIStringAnimation::SetSpeedMode(bool fast)
{
    if (!m_playing)
        return false;
    // Fast mode jumps to all but the last character, so the end still comes through Update and its
    // callback.
    if (!fast)
        m_tickRate = m_charsPerSecond;
    else if (Length() > 0)
        m_shown = Length() - 1;
    return true;
}

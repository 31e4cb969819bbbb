/*
 * Derives the number of visible characters from the time since the start and writes that prefix
 * into the label on each due update. Prepare stores the text and the byte offset where each
 * character begins, PlayAnimationText starts the clock, and Update advances m_shown until it
 * reaches the due count or a line break. Awake has to run first, because it records the background
 * height that FitBackground grows from. m_charsPerSecond sets how many characters are due, while
 * m_speed sets how soon the label is written again.
 */
#include "ZKTutorialStringAnimation.h"

#include "ZKTimeUtil.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
int LinesOf(const std::string& text)
{
    return text.empty() ? 0 : static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}
} // namespace

bool ZKTutorialStringAnimation::PlayAnimationText(const std::string& text)
{
    if (text.empty())
        return false;
    Prepare(text);
    if (m_centreSingleLine)
        CenterSingleLine();
    SetLabel({});
    m_startTime = Now();
    m_playing = true;
    FitBackground();
    return true;
}

void ZKTutorialStringAnimation::SetText(const std::string& text)
{
    Prepare(text);
}

void ZKTutorialStringAnimation::Prepare(const std::string& text)
{
    Clear();
    m_text = text;
    SetLabel(text);
    m_starts.clear();
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are passed over. For "aéb", 4
    // bytes long, the starts are 0, 1 and 3, and Prefix(2) cuts at byte 3 to give "aé".
    for (size_t i = 0; i < m_text.size(); ++i)
        if ((static_cast<unsigned char>(m_text[i]) & 0xC0u) != 0x80u)
            m_starts.push_back(i);
}

void ZKTutorialStringAnimation::Clear()
{
    m_playing = false;
    m_shown = 0;
    m_text.clear();
    m_starts.clear();
    m_nextTime = Now();
    m_startTime = 0;
    SetLabel({});
}

bool ZKTutorialStringAnimation::ForceAssignSetText()
{
    if (!m_playing)
        return false;
    m_playing = false;
    m_shown = GetLength();
    SetLabel(m_text);
    // Follows SetLabel because the line count is taken from the label, which held just a prefix
    // until then.
    FitBackground();
    if (m_centreSingleLine)
        CenterSingleLine();
    return true;
}

bool ZKTutorialStringAnimation::SetSpeedMode(bool fast)
{
    if (!m_playing)
        return false;
    // Fast mode jumps to one short of the end; the last character and the end handler still wait
    // for the clock's count to reach the full length.
    if (!fast)
        m_speed = m_charsPerSecond;
    else if (!m_text.empty())
        m_shown = GetLength() - 1;
    return true;
}

void ZKTutorialStringAnimation::ResetAll()
{
    if (engine::ui::Sprite* bg = m_BG.Get())
        bg->SetHeight(m_baseHeight);
    SetLabel({});
}

void ZKTutorialStringAnimation::SetEventHandler(Callback onEnd, Callback onLine)
{
    m_onEnd = std::move(onEnd);
    m_onLine = std::move(onLine);
}

void ZKTutorialStringAnimation::Awake()
{
    m_speed = m_charsPerSecond;
    Clear();
    if (const engine::ui::Sprite* bg = m_BG.Get())
        m_baseHeight = bg->GetHeight();
}

void ZKTutorialStringAnimation::Update()
{
    const int length = GetLength();
    if (!m_playing || m_shown >= length)
        return;
    const float now = Now();
    if (m_nextTime <= now)
    {
        m_speed = std::max(m_speed, 1);
        // At 40 characters a second, 0.26 seconds after the start gives 10.4, so 10 characters are
        // due. A product too large for an int becomes the lowest int, and m_shown stays put.
        const double product = (static_cast<double>(now) - m_startTime) * m_charsPerSecond;
        const int elapsed = std::isfinite(product) && product < std::numeric_limits<int>::max()
                                ? static_cast<int>(std::trunc(product))
                                : std::numeric_limits<int>::min();
        const int target = std::min(elapsed, length);
        bool lineBreak = false;
        if (m_shown < target)
        {
            ++m_shown;
            for (;;)
            {
                // The character just shown is tested, so typing stops right after a line break; a
                // break that ends the text is left out and causes no pause.
                if (m_shown - 1 < length - 1 && m_text[m_starts[static_cast<size_t>(m_shown - 1)]] == '\n')
                {
                    lineBreak = true;
                    break;
                }
                if (m_shown >= target)
                    break;
                ++m_shown;
            }
        }
        SetLabel(Prefix(m_shown));
        m_nextTime = now + 1.0f / static_cast<float>(m_speed);
        if (lineBreak)
        {
            FitBackground();
            if (m_onLine)
                m_onLine();
            m_nextTime += m_LineChangeDelayTime;
            // The clock moves with the pause; otherwise 0.5 seconds at 40 a second would release
            // 20 characters at once afterwards.
            m_startTime += m_LineChangeDelayTime;
        }
    }
    if (m_shown >= length)
    {
        // Cleared before the handler runs, so a new text started by the handler keeps playing.
        m_playing = false;
        if (m_onEnd)
            m_onEnd();
    }
}

float ZKTutorialStringAnimation::LineHeight() const
{
    const engine::ui::Label* label = m_Label.Get();
    if (label == nullptr)
        return 0;
    const int size = label->GetFinalFontSize() > 0 ? label->GetFinalFontSize() : label->GetFontSize();
    return static_cast<float>(size) + (label->GetLineHeight() - static_cast<float>(label->GetFinalFontSize()));
}

int ZKTutorialStringAnimation::CountLines() const
{
    const engine::ui::Label* label = m_Label.Get();
    if (label == nullptr)
        return 0;
    const float lineHeight = LineHeight();
    const int printed =
        lineHeight > 0 ? static_cast<int>(std::trunc(label->GetPrintedSize().y / lineHeight)) : 0;
    // Before the label is laid out its own breaks are its lines.
    return std::max(printed, LinesOf(label->GetText()));
}

void ZKTutorialStringAnimation::FitBackground()
{
    engine::ui::Sprite* bg = m_BG.Get();
    if (bg == nullptr)
        return;
    // Three lines of 24 in a two-line picture add 24; one line gives -24, which is cut to 0 so
    // that the background keeps its base height.
    const float extra = static_cast<float>(CountLines() - m_linesInPicture) * LineHeight();
    bg->SetHeight(m_baseHeight + std::max(extra, 0.0f));
}

void ZKTutorialStringAnimation::CenterSingleLine()
{
    engine::ui::Label* label = m_Label.Get();
    if (label == nullptr)
        return;
    const float lineHeight = LineHeight();
    const int lines = LinesOf(m_text);
    const bool single = lines < 2 || lineHeight == 0;
    label->GetTransform().SetLocalPosition({0, single ? -lineHeight * 0.5f : 0.0f, 0});
}

std::string ZKTutorialStringAnimation::Prefix(int characters) const
{
    if (characters >= GetLength())
        return m_text;
    if (characters <= 0)
        return {};
    return m_text.substr(0, m_starts[static_cast<size_t>(characters)]);
}

void ZKTutorialStringAnimation::SetLabel(const std::string& text)
{
    if (engine::ui::Label* label = m_Label.Get())
        label->SetText(text);
}

float ZKTutorialStringAnimation::Now()
{
    return ZKTimeUtil::GetTime();
}

/*
 * Two on-screen frame-rate texts fed from the world's unscaled delta time: one averages a block of
 * frames, the other counts frames per second. Update gathers times and Draw shows the last
 * finished text.
 */
#include "ZKFps.h"

#include "engine/World.h"

#include <cstdio>

void ZKFPS::AddFrame(float deltaSeconds)
{
    m_sum += deltaSeconds;
    if (++m_frames < Window)
        return;
    // Ten frames that took 0.2 s in total give 10 / 0.2, shown as "50.00"; a zero sum gives 0
    // rather than a division by zero.
    const double rate = m_sum > 0.0f ? Window / static_cast<double>(m_sum) : 0.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f, V : %d", rate, m_vsync);
    m_text = text;
    m_sum = 0.0f;
    m_frames = 0;
}

void ZKFPS::Update()
{
    AddFrame(GetWorld().GetClock().GetUnscaledDeltaTime());
}

void ZKFPS::Draw(engine::DrawList& list) const
{
    const engine::Rect box{0, 0, 150, 50};
    list.Quad(box, {40, 40, 40, 200});
    list.Text(m_text, box, 18, {255, 255, 255, 255});
}

void ZKFpsChecker::AddFrame(float deltaSeconds)
{
    m_sum += deltaSeconds;
    ++m_frames;
    // Until a full second has gathered, the previous text stays.
    if (m_sum < 1.0f)
        return;
    m_text = "FPS : " + std::to_string(m_frames);
    // The overshoot past the second counts towards the next one.
    m_sum -= 1.0f;
    m_frames = 0;
}

void ZKFpsChecker::Update()
{
    AddFrame(GetWorld().GetClock().GetUnscaledDeltaTime());
}

void ZKFpsChecker::Draw(engine::DrawList& list, int screenWidth) const
{
    const engine::Rect box{static_cast<float>(screenWidth) / 2.0f - 35.0f, 2, 70, 20};
    list.Text(m_text, box, 14, {255, 0, 0, 255});
}

/*
 * A polled timer: Start records the game time, and each Update compares the current time with that
 * start plus the duration. Stop and Reset both leave the task stopped, so it needs Start again
 * before it can fire.
 */
#include "ZKTimerTask.h"

#include "ZKTimeUtil.h"

ZKTimerTask::ZKTimerTask(ZKTimerRepeatMode mode, float duration, ZKTimerCallback callback, ZKTimerArgs args)
    : m_mode(mode), m_duration(duration), m_callback(std::move(callback)), m_args(std::move(args))
{
}

void ZKTimerTask::Start()
{
    m_state = ZKTimerState::Start;
    m_startTime = ZKTimeUtil::GetTime();
}

void ZKTimerTask::Stop()
{
    m_state = ZKTimerState::Stop;
    m_startTime = 0.0f;
}

void ZKTimerTask::Reset()
{
    m_state = ZKTimerState::Stop;
    m_startTime = ZKTimeUtil::GetTime();
}

void ZKTimerTask::Update()
{
    if (m_state == ZKTimerState::Stop || m_finished)
        return;
    if (ZKTimeUtil::GetTime() < m_startTime + m_duration)
        return;
    if (m_callback)
        m_callback(m_args);
    // With start 10 and duration 2, an update at 15 fires and moves the start to 12; the next
    // fires too and moves it to 14, and then the task waits for 16.
    if (m_mode == ZKTimerRepeatMode::Loop)
        m_startTime += m_duration;
    else
        m_finished = true;
}

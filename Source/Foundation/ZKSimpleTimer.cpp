/*
 * Latches done when an Update finds game time at or past start plus duration.
 */
#include "ZKSimpleTimer.h"

#include "ZKTimeUtil.h"

ZKSimpleTimer::ZKSimpleTimer(uint32_t, float duration)
    : m_startTime(ZKTimeUtil::GetTime()), m_duration(duration)
{
}

void ZKSimpleTimer::Update()
{
    if (ZKTimeUtil::GetTime() >= m_startTime + m_duration)
        m_done = true;
}

/*
 * Adds up frame time and reports when the interval is reached.
 */
#include "ZKPopupRepeat.h"

#include "engine/Time.h"

bool ZKPopupRepeat::Due()
{
    m_since += engine::Time::GetUnscaledDeltaTime();
    if (m_since < m_seconds)
        return false;
    // Time beyond the interval is dropped, so one long frame counts once.
    m_since = 0;
    return true;
}

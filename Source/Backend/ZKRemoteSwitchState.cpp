/*
 * Lets one fetch run at a time and takes over values only from a successful one.
 */
#include "ZKRemoteSwitchState.h"

void ZKRemoteSwitchState::Refresh()
{
    if (m_fetching)
        return;
    m_fetching = true;
    m_backend.GetRemoteSwitches(
        [this, alive = m_alive](bool ok, const ZKRemoteSwitchValues& values)
        {
            // The answer may come after this object is gone, so members are touched only past this
            // test.
            if (!*alive)
                return;
            m_fetching = false;
            if (!ok)
                return;
            m_values = values;
            m_fetched = true;
        });
}

/*
 * Keeps one flag in memory and mirrors it to the preferences as 1 or 0.
 */
#include "ZKIngameLocalFlag.h"

#include "engine/Preferences.h"

void ZKIngameLocalFlag::Load()
{
    m_value = Prefs().GetInt(GetKey(), 1) == 1;
}

void ZKIngameLocalFlag::Save()
{
    Prefs().SetInt(GetKey(), m_value ? 1 : 0);
    Flush();
}

void ZKIngameLocalFlag::Reset()
{
    // Stored as 0, so a later Load gives false, whereas a key never written gives true.
    m_value = false;
    Save();
}

void ZKIngameLocalFlag::SetValue(bool value)
{
    if (value == m_value)
        return;
    m_value = value;
    Save();
}

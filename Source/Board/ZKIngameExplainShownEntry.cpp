/*
 * Keeps two flags in the preferences as 0 or 1, each under its own sub-key; a save writes both and
 * flushes.
 */
#include "ZKIngameExplainShownEntry.h"

#include "engine/Preferences.h"

void ZKIngameExplainShownEntry::Load()
{
    // An absent key reads as 0, and a value other than 1 counts as not shown.
    m_candy = Prefs().GetInt(GetSubKey(CandyKey), 0) == 1;
    m_specialBlocks = Prefs().GetInt(GetSubKey(SpecialBlocksKey), 0) == 1;
}

void ZKIngameExplainShownEntry::Save()
{
    Prefs().SetInt(GetSubKey(CandyKey), m_candy ? 1 : 0);
    Prefs().SetInt(GetSubKey(SpecialBlocksKey), m_specialBlocks ? 1 : 0);
    Flush();
}

void ZKIngameExplainShownEntry::Reset()
{
    m_candy = m_specialBlocks = false;
    // Clears the stored values too, not only the members.
    Save();
}

void ZKIngameExplainShownEntry::SetShown(bool candy, bool value)
{
    bool& flag = candy ? m_candy : m_specialBlocks;
    if (flag == value)
        return;
    flag = value;
    Save();
}

/*
 * Keeps the type, level and command bytes of a stage in memory and stores them as one string under
 * the entry's key. SetStageInfo only fills the memory, so nothing survives a restart until Save
 * runs.
 */
#include "ZKIngameStageInfoEntry.h"

#include "ZKLocalJson.h"

#include "engine/Preferences.h"

#include <limits>

namespace
{
std::vector<ZKLocalJson::Field> Fields()
{
    constexpr int64_t IntMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t IntMax = std::numeric_limits<int32_t>::max();
    // Load and Save use these positions, so a new order here must be followed there. The type
    // range covers the four modes 0 to 3, and 0 to 255 is what fits a uint8_t.
    return {{"FieldType", 0, 3, false, 0, 0, {}},
            {"FieldLevel", IntMin, IntMax, false, 0, 0, {}},
            {"ExecuteCommandBytes", 0, 255, true, ZKIngameStageInfoEntry::MaxCommandBytes, 0, {}}};
}
} // namespace

void ZKIngameStageInfoEntry::Load()
{
    // Cleared first, so text that is not accepted leaves the defaults and not the values of an
    // earlier load.
    m_data = {};
    std::vector<ZKLocalJson::Field> f = Fields();
    if (!ZKLocalJson::Read(Prefs().GetString(GetKey()), f))
        return;
    m_data.FieldType = static_cast<int32_t>(f[0].Value);
    m_data.FieldLevel = static_cast<int32_t>(f[1].Value);
    m_data.ExecuteCommandBytes.assign(f[2].List.begin(), f[2].List.end());
}

void ZKIngameStageInfoEntry::Save()
{
    std::vector<ZKLocalJson::Field> f = Fields();
    f[0].Value = m_data.FieldType;
    f[1].Value = m_data.FieldLevel;
    f[2].List.assign(m_data.ExecuteCommandBytes.begin(), m_data.ExecuteCommandBytes.end());
    Prefs().SetString(GetKey(), ZKLocalJson::Write(f));
    Flush();
}

void ZKIngameStageInfoEntry::Reset()
{
    m_data.FieldType = 0;
    m_data.FieldLevel = 0;
    m_data.ExecuteCommandBytes.clear();
    Save();
}

void ZKIngameStageInfoEntry::SetStageInfo(int32_t fieldType, int32_t fieldLevel, std::vector<uint8_t> bytes)
{
    m_data.FieldType = fieldType;
    m_data.FieldLevel = fieldLevel;
    // The vector is taken by value and moved, so a caller that moves its record in avoids a copy.
    m_data.ExecuteCommandBytes = std::move(bytes);
}

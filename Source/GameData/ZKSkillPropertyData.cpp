/*
 * Creates the skill presentation data from its asset and looks presentations up, or adds them, by
 * kind with a linear walk over one list.
 */
#include "ZKSkillPropertyData.h"

#include "ZKPropertyTemplate.h"

engine::Result<std::unique_ptr<ZKSkillPropertyData>> ZKSkillPropertyData::Create()
{
    return ZKPropertyTemplate::CreateFromAssets<ZKSkillPropertyData>();
}

const ZKSkillDirectData* ZKSkillPropertyData::GetSkillDirectData(ZKSkillDirectKind kind) const
{
    for (const ZKSkillDirectData& data : m_SkillDirectDataList)
        if (data.m_SkillDirectType == kind)
            return &data;
    return nullptr;
}

bool ZKSkillPropertyData::AddSkillDirectData(const ZKSkillDirectData* data)
{
    if (!data || GetSkillDirectData(data->m_SkillDirectType))
        return false;
    // Stores a copy, so the caller keeps its own object. Growth may move the list, so pointers
    // obtained earlier from GetSkillDirectData must be fetched again.
    m_SkillDirectDataList.push_back(*data);
    return true;
}

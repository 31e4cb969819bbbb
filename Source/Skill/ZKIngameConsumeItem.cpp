/*
 * Keeps two separate use counts for one item: the setters clamp negative values to zero and the
 * spend methods refuse at zero. The item's fields are read through a table pointer that Setup
 * fills, so before Setup and after Release the getters answer 0 or an empty string.
 */
#include "ZKIngameConsumeItem.h"

#include "ZKItemData.h"

#include <limits>

bool ZKIngameConsumeItem::Setup(const ZKItemCategory* items, uint32_t itemUid, int32_t count)
{
    // A null table and a failed lookup share the early return below, which comes before any field
    // is written.
    const auto* data = items != nullptr ? items->GetItemByUID<ZKItemData_Consume>(itemUid) : nullptr;
    if (data == nullptr)
        return false;
    m_data = data;
    SetOwnedCount(count);
    return true;
}

void ZKIngameConsumeItem::Release()
{
    m_data = nullptr;
    m_freeCount = 0;
}

void ZKIngameConsumeItem::SetOwnedCount(int32_t count)
{
    m_ownedCount = std::max(count, 0);
}

void ZKIngameConsumeItem::SetFreeCount(int32_t count)
{
    m_freeCount = std::max(count, 0);
}

void ZKIngameConsumeItem::AddCount(int32_t count)
{
    if (count <= 0)
        return;
    // Both counts together stay an int, so GetCount never wraps.
    const int32_t room = std::numeric_limits<int32_t>::max() - GetCount();
    // With 2147483640 uses held, room is 7, so buying 10 adds 7.
    m_ownedCount += std::min(count, room);
}

bool ZKIngameConsumeItem::UseFreeCount()
{
    if (m_freeCount < 1)
        return false;
    --m_freeCount;
    return true;
}

bool ZKIngameConsumeItem::UseOwnedCount()
{
    if (m_ownedCount < 1)
        return false;
    --m_ownedCount;
    return true;
}

uint32_t ZKIngameConsumeItem::GetItemUid() const
{
    return m_data != nullptr ? m_data->UID : 0;
}

uint32_t ZKIngameConsumeItem::GetSkillRefUid() const
{
    return m_data != nullptr ? m_data->SkillRefUID : 0;
}

std::string ZKIngameConsumeItem::GetIconAtlas() const
{
    return m_data != nullptr ? m_data->IconAtlas : std::string();
}

std::string ZKIngameConsumeItem::GetIconSprite() const
{
    return m_data != nullptr ? m_data->IconSprite : std::string();
}

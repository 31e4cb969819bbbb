/*
 * Ties a play's item to its table row and keeps the row pointer for later reads such as the icon.
 */
#include "ZKTriPeaksConsumeItem.h"

#include "ZKGameDataQuery.h"
#include "ZKItemData.h"
#include "ZKTagCategoryInstance.h"

bool ZKTriPeaksConsumeItem::Init(uint32_t itemUID, int32_t count, const ZKItemCategory* items)
{
    if (items == nullptr)
        items = ZKTagCategoryInstance<ZKItemCategory>::Get();
    const auto* row = items ? items->GetItemByUID<ZKItemData_TripeaksConsume>(itemUID) : nullptr;
    if (row == nullptr)
        return false;
    // Fields change only once the row is found, so a failed Init leaves the old state whole.
    m_item = row;
    m_itemUID = itemUID;
    m_refUID = row->ConsumeRefUID;
    m_owned = count;
    m_kind = static_cast<ZKTriPeaksConsumeKind>(ZKGameDataQuery::GetConsumeItemIndex(row->ConsumeRefUID));
    return true;
}

std::string ZKTriPeaksConsumeItem::GetIconAtlas() const
{
    return m_item != nullptr ? m_item->IconAtlas : std::string();
}

void ZKTriPeaksConsumeItem::Release()
{
    // The owned count and the UIDs stay readable after this.
    m_item = nullptr;
    m_free = 0;
}

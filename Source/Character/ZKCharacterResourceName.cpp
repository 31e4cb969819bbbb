/*
 * Turns a part's kind into the item table's own kind and asks the table for the item's template
 * path or pose.
 */
#include "ZKCharacterRenderTypes.h"

#include "ZKGameDataQuery.h"

std::string ZKCharacterResourceName::GetResourceName(ZKCharacterRenderType type, uint32_t itemUID)
{
    switch (type)
    {
    case ZKCharacterRenderType::Costume:
        return ZKGameDataQuery::GetAvatarItemPrefabPath(ZKItemType::Costume, itemUID);
    case ZKCharacterRenderType::Guitar:
        return ZKGameDataQuery::GetAvatarItemPrefabPath(ZKItemType::Guitar, itemUID);
    case ZKCharacterRenderType::Accessory:
        return ZKGameDataQuery::GetAvatarItemPrefabPath(ZKItemType::Accessory, itemUID);
    // Catches MaxCount and numbers cast from outside the enum, so no query is made for them.
    default:
        return {};
    }
}

ZKAvatarStateType ZKCharacterResourceName::GetAvatarStateType(uint32_t itemUID)
{
    return ZKGameDataQuery::GetItemAvatarState(itemUID);
}

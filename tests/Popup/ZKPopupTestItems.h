/*
 * Holds a test's own item table and points the popups' item lookup at it on construction, so items
 * added later are found too.
 */
#pragma once

#include "ZKItemData.h"
#include "ZKPopupServices.h"

#include <memory>
#include <optional>

// A small item table the popups find their rewards in, pictured from the
// common atlas.
struct ZKPopupTestItems
{
    ZKItemCategory items;

    ZKPopupTestItems()
    {
        // The lookup captures this object, which must stay alive and in place while popups look
        // items up.
        ZKPopupServices::Get().FindItem = [this](uint32_t uid) -> const ZKItemData*
        {
            const auto* item = items.Datas.Find(uid);
            return item ? item->get() : nullptr;
        };
    }
    void Add(std::unique_ptr<ZKItemData> item, uint32_t uid, const char* sprite,
             std::optional<ZKMoneyType> money = std::nullopt)
    {
        item->UID = uid;
        item->IconAtlas = "Atlas/CommonUIAtlas";
        item->IconSprite = sprite;
        // A money type given for an item of another class is ignored.
        if (auto* m = dynamic_cast<ZKItemData_Money*>(item.get()); m && money)
            m->MoneyType = *money;
        items.Datas.Insert(uid, std::move(item));
    }
};

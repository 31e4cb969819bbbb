/*
 * Runs a popup's purchase with goods and switches the goods bar for it. ShowGoodsBar pushes the
 * current bar type and RestoreGoodsBar pops it, so calls must be paired.
 */
#include "ZKPopupGoodsPurchase.h"

#include "ZKPopupObject.h"
#include "ZKPopupOpener.h"
#include "ZKUIGlobalError.h"
#include "ZKUIGoodsInfo.h"

#include "engine/Handle.h"

void ZKPopupGoodsPurchase::ShowGoodsBar()
{
    ZKUIGoodsInfo::PushCurrGoodsInfoType();
    ZKUIGoodsInfo::SetGoodsInfoType(ZKGoodsInfoType::ShowGoodsAllPopup);
    ZKUIGoodsInfo::SyncCurrGold();
}

void ZKPopupGoodsPurchase::RestoreGoodsBar()
{
    ZKUIGoodsInfo::PopLastGoodsInfoType();
}

void ZKPopupGoodsPurchase::Buy(ZKPopupObject& popup, ZKShopBuyType kind, uint32_t itemUID)
{
    if (m_buying || ZKUIGlobalError::IsActive())
        return;
    m_buying = true;
    // The flag lives in the popup: it is there exactly while the popup is.
    ZKPopupOpener::BuyShopItemWithGoods(
        kind, itemUID,
        [self = this, shown = engine::Handle<ZKPopupObject>(&popup)](bool bought)
        {
            // Checked before `self` is touched, since the two live and die together.
            ZKPopupObject* p = shown.Get();
            if (!p)
                return;
            // Cleared after a failed purchase too, so the player can try again.
            self->m_buying = false;
            if (bought && p->IsShow())
                p->Confirm();
        });
}

#pragma once

#include "ZKRequestShared.h"

#include <cstdint>

class ZKPopupObject;

// A shop popup's sale for goods (gold, chocolate, watermelons). While it
// shows, the goods bar shows the popup's display. One purchase at a time: a
// second tap before the answer, or while a refusal is told, buys nothing; a
// purchase that went through (and was shown) confirms the popup.
class ZKPopupGoodsPurchase final
{
public:
    static void ShowGoodsBar();
    static void RestoreGoodsBar();

    void Reset() { m_buying = false; }
    void Buy(ZKPopupObject& popup, ZKShopBuyType kind, uint32_t itemUID);

private:
    bool m_buying = false;
};

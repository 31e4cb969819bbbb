/*
 * Passes on the setter's answer; without a setter nothing may show.
 */
#include "ZKUIFakeAdsItemGroup.h"

#include "ZKUIFakeAdsGoldShopSetter.h"

bool ZKUIFakeAdsItemGroup::IsCanShow() const
{
    const ZKUIFakeAdsGoldShopSetter* setter = m_Setter.Get();
    return setter && setter->IsCanShow();
}

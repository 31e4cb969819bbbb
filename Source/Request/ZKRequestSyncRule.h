#pragma once

#include "ZKRequestRecord.h"

// Whether a successful request of the kind starts the backend sync. The
// account creation, mail, quest refresh, gifts, tutorials, the cash shop
// list and the free weapon are kept local.
constexpr bool ZKRequestSyncs(ZKRequestKind kind)
{
    switch (kind)
    {
    case ZKRequestKind::None:
    case ZKRequestKind::CreateAccount:
    case ZKRequestKind::GetMailList:
    case ZKRequestKind::RemoveMail:
    case ZKRequestKind::UpdateQuest:
    case ZKRequestKind::GetBeginUserReward:
    case ZKRequestKind::GetBugFixReward:
    case ZKRequestKind::StartTutorial:
    case ZKRequestKind::ClearTutorial:
    case ZKRequestKind::GetCashShopItemList:
    case ZKRequestKind::GetFreeWeaponAdsReward:
        return false;
    default:
        return true;
    }
}

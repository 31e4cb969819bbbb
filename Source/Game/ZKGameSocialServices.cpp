#include "ZKGameSocialServices.h"

#include "ZKContentsRules.h"
#include "ZKGameRequestBoot.h"
#include "ZKGoodsState.h"
#include "ZKSocialServices.h"
#include "ZKUserDataRegistry.h"
#include "ZKUserMailBox.h"

namespace
{
ZKGoodsState* Goods()
{
    const auto& goods = ZKContentsRules::Context().Goods;
    return goods ? goods() : nullptr;
}
} // namespace

void ZKGameSocialServices::Fill()
{
    ZKSocialServices& s = ZKSocialServices::Get();
    s.MailBox = []() -> const ZKUserMailBox*
    {
        ZKUserDataRegistry* registry = ZKGameRequestBoot::Registry();
        return registry ? registry->GetModuleByType<ZKUserMailBox>() : nullptr;
    };
    s.MarkAllMailRead = []
    {
        ZKContentsContext& c = ZKContentsRules::Context();
        if (!c.Account)
            return;
        for (auto& mail : c.Account->MailData.MailItemList)
            mail.IsNewMail = false;
        if (c.MarkAccountDirty)
            c.MarkAccountDirty();
    };
    s.UnixNow = [] { return ZKContentsRules::UnixNow(); };
    s.IsInfiniteHeartActive = []
    {
        const ZKGoodsState* goods = Goods();
        return goods ? goods->IsInfiniteHeartActive() : false;
    };
    s.WouldExceedHeartMax = [](int32_t count)
    {
        const ZKGoodsState* goods = Goods();
        return goods && goods->WouldExceedHeartMax(count);
    };
}

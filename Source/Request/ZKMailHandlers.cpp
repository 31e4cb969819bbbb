#include "ZKMailHandlers.h"

#include "ZKIRewardRules.h"
#include "ZKLocalDataManager.h"
#include "ZKLocalRequestProcessor.h"
#include "ZKUserMailBox.h"

#include <algorithm>

namespace
{
using Kind = ZKRequestKind;

// The item a mail holds, read as the mailbox reads it.
std::optional<uint32_t> MailItemUID(const ZKLocalMailItemData& mail)
{
    ZKUserMailItem item;
    item.Text = mail.Text;
    return item.GetItemUID();
}

void GetMailList(ZKRequestFrame<Kind::GetMailList>& frame)
{
    auto& data = frame.Processor().Data();
    auto& list = frame.GetResponse().MailList.emplace();
    for (const ZKLocalMailItemData& mail : data.Account.MailData.MailItemList)
        list.push_back({mail.ID, mail.SendTimeSec, mail.LifeTimeSec, mail.Type, mail.Count, mail.Text});
    data.MarkAccountDirty();
}

// Only ids of mails in the save are removed and answered; a list that names
// none of them removes nothing and is refused, so the caller learns that its
// mailbox was out of date.
void RemoveMail(ZKRequestFrame<Kind::RemoveMail>& frame)
{
    using Error = ZKRemoveMailResponse::Error;
    auto& data = frame.Processor().Data();
    auto& mails = data.Account.MailData;
    const auto& asked = frame.GetRequest().MailIDList;
    std::vector<int32_t> known;
    if (asked)
        for (int32_t id : *asked)
            if (mails.HasItem(id) && std::find(known.begin(), known.end(), id) == known.end())
                known.push_back(id);
    if (known.empty())
        return frame.Refuse(Error::DatError);
    for (int32_t id : known)
        mails.RemoveItem(id);
    data.MarkAccountDirty();
    frame.GetResponse().MailIDList = std::move(known);
}

// A mail pays once: it leaves the save in the same change that grants its
// item, so neither a second request nor a restart between the two can pay
// it again, and nothing is paid without a mail that holds it.
void RewardNormalItemByMail(ZKRequestFrame<Kind::RewardNormalItemByMail>& frame, ZKIRewardRules& rules)
{
    using Error = ZKRewardNormalItemByMailResponse::Error;
    const auto& q = frame.GetRequest();
    auto& processor = frame.Processor();
    auto& mails = processor.Data().Account.MailData;
    const ZKLocalMailItemData* mail = mails.FindItem(q.MailID);
    if (!mail || MailItemUID(*mail) != q.ItemUID || mail->Count != q.Count || mail->Count < 1)
        return frame.Refuse(Error::NotExistMail);
    const ZKRewardSummaryPtr summary = rules.MakeGoodsSummary(q.ItemUID, q.Count);
    mails.RemoveItem(q.MailID);
    processor.Data().MarkAccountDirty();
    auto& r = frame.GetResponse();
    r.MailID = q.MailID;
    r.Reward = processor.GrantRewardSummary(summary.get(), true, false);
}
} // namespace

void ZKMailHandlers::Register(ZKLocalRequestProcessor& processor, ZKIRewardRules& rules)
{
    processor.Register<Kind::GetMailList>(GetMailList);
    processor.Register<Kind::RemoveMail>(RemoveMail);
    processor.Register<Kind::RewardNormalItemByMail>([&rules](ZKRequestFrame<Kind::RewardNormalItemByMail>& f)
                                                     { RewardNormalItemByMail(f, rules); });
}

#include "ZKMailHandlers.h"

#include "ZKIRewardRules.h"
#include "ZKLocalDataManager.h"
#include "ZKLocalRequestProcessor.h"
#include "ZKUserMailBox.h"

#include <algorithm>
#include <memory>
#include <vector>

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

// The mails the collection removed in this process, until a removal names
// them: the mailbox collects by the grant and then removes the same id.
using Collected = std::vector<int32_t>;

bool Has(const std::vector<int32_t>& ids, int32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Only ids of mails in the save are removed and answered; an id the
// collection already removed is answered as removed, with nothing to change.
// A list that names none of them removes nothing and answers an empty list.
void RemoveMail(ZKRequestFrame<Kind::RemoveMail>& frame, Collected& collected)
{
    auto& data = frame.Processor().Data();
    auto& mails = data.Account.MailData;
    const auto& asked = frame.GetRequest().MailIDList;
    std::vector<int32_t> known, removed;
    if (asked)
        for (int32_t id : *asked)
        {
            if (Has(known, id))
                continue;
            if (mails.HasItem(id))
                removed.push_back(id);
            else if (!Has(collected, id))
                continue;
            known.push_back(id);
        }
    for (int32_t id : known)
        std::erase(collected, id);
    for (int32_t id : removed)
        mails.RemoveItem(id);
    if (!removed.empty())
        data.MarkAccountDirty();
    frame.GetResponse().MailIDList = std::move(known);
}

// A mail pays once: it leaves the save in the same change that grants its
// item, so neither a second request nor a restart between the two can pay
// it again, and nothing is paid without a mail that holds it.
void RewardNormalItemByMail(ZKRequestFrame<Kind::RewardNormalItemByMail>& frame, ZKIRewardRules& rules,
                            Collected& collected)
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
    if (!Has(collected, q.MailID))
        collected.push_back(q.MailID);
    processor.Data().MarkAccountDirty();
    auto& r = frame.GetResponse();
    r.MailID = q.MailID;
    r.Reward = processor.GrantRewardSummary(summary.get(), true, false);
}
} // namespace

void ZKMailHandlers::Register(ZKLocalRequestProcessor& processor, ZKIRewardRules& rules)
{
    processor.Register<Kind::GetMailList>(GetMailList);
    auto collected = std::make_shared<Collected>();
    processor.Register<Kind::RemoveMail>([collected](ZKRequestFrame<Kind::RemoveMail>& f)
                                         { RemoveMail(f, *collected); });
    processor.Register<Kind::RewardNormalItemByMail>(
        [&rules, collected](ZKRequestFrame<Kind::RewardNormalItemByMail>& f)
        { RewardNormalItemByMail(f, rules, *collected); });
}

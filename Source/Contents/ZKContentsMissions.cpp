/*
 * Moves achievements and quests on and creates feed posts and mails, all in the account that
 * ZKContentsRules supplies. Table rows give goals and rewards, while the account holds the
 * progress. Progress arrives as a plain amount or as the counts of a play: both quest routes run
 * through GrowOpenQuests, and both achievement routes end in AddAchievementProgress. Those
 * progress calls save what they change, whereas AddMail and AddSNSPost leave saving to their
 * caller.
 */
#include "ZKContentsMissions.h"

#include "ZKContentsTables.h"
#include "ZKGameConstants.h"
#include "ZKRewardLogic.h"
#include "ZKSharedRandom.h"
#include "ZKUserMailBox.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace ZKContentsTables;

namespace
{
// Narrows a 64-bit sum by clamping, so 2147483647 + 5 stays at 2147483647 instead of turning into
// negative progress.
int32_t Clamp32(int64_t v)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

const ZKAchievementData* AchievementRow(uint32_t uid)
{
    const ZKAchievementCategory* achievements = Achievements();
    return achievements ? achievements->GetByID(uid) : nullptr;
}
} // namespace

ZKAchievementState ZKContentsMissions::GetAchievementState(uint32_t uid)
{
    ZKLocalAchievementItemData* entry = ZKContentsRules::Account().AchievementData.FindItem(uid);
    const ZKAchievementData* row = AchievementRow(uid);
    if (!entry || !row)
        return ZKAchievementState::None;
    // Reaching the goal exactly is enough: with a goal of 10, a value of 9 is During and 10 is
    // Goal. The goal belongs to the entry's current step, so a new DuringIndex can change the
    // state.
    return entry->DuringValue >= row->GetGoalValue(entry->DuringIndex) ? ZKAchievementState::Goal
                                                                       : ZKAchievementState::During;
}

uint32_t ZKContentsMissions::GetAchievementRewardID(uint32_t uid)
{
    const ZKAchievementData* row = AchievementRow(uid);
    if (!row || row->AchievementRewardItemDatas.empty())
        return 0;
    const ZKLocalAchievementItemData* entry = ZKContentsRules::Account().AchievementData.FindItem(uid);
    const int32_t step = entry ? entry->DuringIndex : 0;
    const auto& steps = row->AchievementRewardItemDatas;
    // Walks from the last step down, which relies on the table listing steps by rising Index. At
    // step 2, if the reward of step 2 gives nothing new but that of step 1 does, step 1's reward
    // is returned. Without a saved entry step is 0, so later steps cannot match.
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
        if (*it && step >= (*it)->Index && ZKContentsRules::IsRewardItemNew((*it)->RewardID))
            return (*it)->RewardID;
    return steps.front() ? steps.front()->RewardID : 0;
}

void ZKContentsMissions::AddAchievementProgress(ZKAchievementType type, int32_t amount)
{
    const ZKAchievementCategory* achievements = Achievements();
    const ZKAchievementData* row = achievements ? achievements->GetByAchievementType(type) : nullptr;
    if (!row)
        return;
    ZKLocalAchievementItemData* entry = ZKContentsRules::Account().AchievementData.FindItem(row->UID);
    if (!entry)
        return;
    // The old state has to be read before the value moves, so that the mark is set just on the
    // crossing. With a goal of 10, going from 8 to 11 sets it; going from 11 to 12 starts in Goal
    // and leaves the mark alone.
    const ZKAchievementState before = GetAchievementState(row->UID);
    entry->DuringValue = Clamp32(int64_t{entry->DuringValue} + amount);
    if (before == ZKAchievementState::During && GetAchievementState(row->UID) == ZKAchievementState::Goal)
        entry->IsNewCanGetReward = true;
    ZKContentsRules::Save();
}

void ZKContentsMissions::RecomputeAchievementSteps()
{
    // The step comes from AccumUseValue, not from the DuringValue that progress calls raise.
    // Entries without a table row keep their step.
    for (ZKLocalAchievementItemData& entry : ZKContentsRules::Account().AchievementData.AchievementDataList)
        if (const ZKAchievementData* row = AchievementRow(entry.AchievenemtUID))
            entry.DuringIndex = row->GetDuringIndex(entry.AccumUseValue);
}

namespace
{
// Every open quest below its goal grows by what `amountOf` gives its row
// (nothing for 0 or less); each change is listed. Saves when one changed.
template <class AmountOf> void GrowOpenQuests(ZKOptionalList<ZKQuestServerItem>& changed, AmountOf amountOf)
{
    const ZKQuestCategory* quests = Quests();
    if (!quests || !ZKContentsRules::IsQuestActive())
        return;
    // Tracks this call alone, since the list may already hold changes from an earlier one.
    bool any = false;
    for (ZKLocalQuestData& q : ZKContentsRules::Account().OnlyClientData.QuestList)
    {
        const ZKQuestData* row = quests->GetQuestDataByUID(q.DuringQuestID);
        // With a goal of 10, a quest at 8 that gains 5 is stored as 13, and later calls skip it
        // here because 13 is not below 10.
        if (q.IsComplete || !row || q.QuestValue >= row->CompleteValue01)
            continue;
        const int32_t amount = amountOf(*row);
        if (amount <= 0)
            continue;
        const int32_t before = q.QuestValue;
        q.QuestValue = Clamp32(int64_t{q.QuestValue} + amount);
        q.IsNewCanGetReward = q.QuestValue >= row->CompleteValue01;
        if (!changed)
            changed.emplace();
        // The value before the growth goes along, so the receiver can tell how far the quest
        // moved.
        changed->push_back(
            {q.QuestGroupID, q.DuringQuestID, q.QuestValue, q.IsComplete, q.IsNewCanGetReward, before});
        any = true;
    }
    if (any)
        ZKContentsRules::Save();
}
} // namespace

void ZKContentsMissions::AddQuestProgress(ZKOptionalList<ZKQuestServerItem>& changed,
                                          ZKQuestComplementType kind, int32_t amount)
{
    if (amount <= 0)
        return;
    GrowOpenQuests(changed, [kind, amount](const ZKQuestData& row)
                   { return row.ComplementType == kind ? amount : 0; });
}

void ZKContentsMissions::AddQuestProgressFromPlay(ZKOptionalList<ZKQuestServerItem>& changed,
                                                  const ZKStagePlayStats& stats)
{
    GrowOpenQuests(changed,
                   [&stats](const ZKQuestData& row) { return stats.GetCount(row.ComplementType); });
}

void ZKContentsMissions::AddAchievementProgressFromPlay(const ZKStagePlayStats& stats)
{
    const std::pair<ZKAchievementType, ZKQuestComplementType> made[] = {
        {ZKAchievementType::WingMakeCount, ZKQuestComplementType::WingMakeCount},
        {ZKAchievementType::StripeMakeCount, ZKQuestComplementType::StripeMakeCount},
        {ZKAchievementType::DiamondMakeCount, ZKQuestComplementType::DiamondMakeCount},
    };
    // Kinds with a count of 0 are skipped, since AddAchievementProgress saves even when the amount
    // changes nothing.
    for (const auto& [achievement, kind] : made)
        if (const int32_t count = stats.GetCount(kind); count > 0)
            AddAchievementProgress(achievement, count);
}

void ZKContentsMissions::RegrantAchievementAvatars()
{
    // A copy: the grants below may add achievement progress to the list.
    const std::vector<ZKLocalAchievementItemData> entries =
        ZKContentsRules::Account().AchievementData.AchievementDataList;
    for (const ZKLocalAchievementItemData& entry : entries)
    {
        const ZKAchievementData* row = AchievementRow(entry.AchievenemtUID);
        if (!row)
            continue;
        // Worked out afresh from the accumulated value, so an outdated DuringIndex in the save
        // does not matter.
        const int32_t reached = row->GetDuringIndex(entry.AccumUseValue);
        for (const auto& step : row->AchievementRewardItemDatas)
        {
            // The step under way is not yet earned: with reached at 2, the steps with Index 0 and
            // 1 pass and 2 is left out.
            if (!step || step->Index >= reached)
                continue;
            // Just the first item of the drop's first group is looked at, and an empty level on
            // the way there skips the step.
            const ZKRewardDropAssign* drop = AssignDrop(step->RewardID);
            const ZKRewardDropAssignItem* first =
                drop && !drop->Datas.empty() && drop->Datas.front() && !drop->Datas.front()->Datas.empty()
                    ? drop->Datas.front()->Datas.front().get()
                    : nullptr;
            const ZKItemData* item = first ? Item(first->ItemRefUID) : nullptr;
            if (!item)
                continue;
            // Other kinds are left out because this method keeps no record of earlier runs and
            // would pay a countable item again each time.
            switch (item->itemType())
            {
            case ZKItemType::Costume:
            case ZKItemType::Guitar:
            case ZKItemType::Accessory:
            case ZKItemType::Music:
                ZKContentsRules::AddItem(first->ItemRefUID, 1);
                break;
            default:
                break;
            }
        }
    }
}

ZKSNSServerItemPtr ZKContentsMissions::AddSNSPost(ZKSNSPostType type, int64_t value1, int64_t value2,
                                                  int64_t createdUtcSec)
{
    // Checked before TakeNextUID, so a refused type uses up no post id.
    const auto kind = static_cast<int32_t>(type);
    if (kind < 0 || kind >= static_cast<int32_t>(ZKSNSPostType::MaxCount))
        return nullptr;
    const auto [likeMin, likeMax, likeInterval] = CommonValue(
        [](const ZKContentsCommonCategory& c)
        {
            return std::array<int32_t, 3>{c.InitInstaLikeCountMin, c.InitInstaLikeCountMax,
                                          c.InstaLikeCountFillIntervalSec};
        });
    // Both ends count; a maximum below the minimum leaves the minimum.
    const int64_t span = std::max<int64_t>(1, int64_t{likeMax} - likeMin + 1);
    // For a range of 10 to 14 the span is 5; a draw of 0.5 gives 2 and so 12 likes. Should the
    // draw reach 1.0, std::min holds the 5 at 4, which keeps the result at 14.
    const int64_t drawn = static_cast<int64_t>(ZKSharedRandom::NextFloat01() * static_cast<double>(span));
    const int64_t likes = likeMin + std::min(span - 1, drawn);
    const int64_t now = ZKContentsRules::UnixNow();

    auto& feed = ZKContentsRules::Account().SNSData;
    ZKLocalSNSItemData post;
    post.UID = feed.TakeNextUID();
    post.Type = kind;
    post.TypeValue01 = value1;
    post.TypeValue02 = value2;
    post.CreatedUtcSec = createdUtcSec != 0 ? createdUtcSec : now;
    // The starting likes are stored as elapsed time: 12 likes at an interval of 30 seconds put
    // this 360 seconds before now. It counts from now even when the caller gives another creation
    // time.
    post.LikeModifyUtcSec = now - likes * std::max<int64_t>(likeInterval, 0);
    post.IsGetRewarded = false;
    // Built before the post is moved into the feed, after which its contents can no longer be
    // relied on.
    ZKSNSServerItemPtr record = ZKRewardLogic::ToSNSPostRecord(post);
    feed.AddItem(std::move(post));
    return record;
}

void ZKContentsMissions::AddMail(uint32_t itemUID, int32_t count, int32_t mailType, int64_t lifeTimeSec)
{
    auto& mail = ZKContentsRules::Account().MailData;
    ZKLocalMailItemData item;
    item.ID = mail.GetNextMailID();
    item.Type = mailType;
    item.SendTimeSec = ZKContentsRules::UnixNow();
    item.LifeTimeSec = lifeTimeSec;
    item.Count = count;
    item.Text = std::to_string(itemUID);
    item.IsNewMail = true;
    mail.AddItem(std::move(item));
}

void ZKContentsMissions::MailPremiumContinueTickets(int32_t count)
{
    const int64_t life =
        CommonValue([](const ZKContentsCommonCategory& c) { return c.PremiumContinueTicketMailLifeTimeSec; });
    AddMail(ZKGameConstants::Table.ContinueTicketItemUID, count,
            static_cast<int32_t>(ZKMailType::PremiumContinueTicketRewardItem), life);
    ZKContentsRules::Save();
}

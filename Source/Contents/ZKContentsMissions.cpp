#include "ZKContentsMissions.h"

#include "ZKContentsTables.h"
#include "ZKGameConstants.h"
#include "ZKUserMailBox.h"

#include <algorithm>
#include <limits>
#include <string>

using namespace ZKContentsTables;

namespace
{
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
    const ZKAchievementState before = GetAchievementState(row->UID);
    entry->DuringValue = Clamp32(int64_t{entry->DuringValue} + amount);
    if (before == ZKAchievementState::During && GetAchievementState(row->UID) == ZKAchievementState::Goal)
        entry->IsNewCanGetReward = true;
    ZKContentsRules::Save();
}

void ZKContentsMissions::RecomputeAchievementSteps()
{
    for (ZKLocalAchievementItemData& entry : ZKContentsRules::Account().AchievementData.AchievementDataList)
        if (const ZKAchievementData* row = AchievementRow(entry.AchievenemtUID))
            entry.DuringIndex = row->GetDuringIndex(entry.AccumUseValue);
}

void ZKContentsMissions::AddQuestProgress(ZKOptionalList<ZKQuestServerItem>& changed,
                                          ZKQuestComplementType kind, int32_t amount)
{
    const ZKQuestCategory* quests = Quests();
    if (amount <= 0 || !quests || !ZKContentsRules::IsQuestActive())
        return;
    bool any = false;
    for (ZKLocalQuestData& q : ZKContentsRules::Account().OnlyClientData.QuestList)
    {
        const ZKQuestData* row = quests->GetQuestDataByUID(q.DuringQuestID);
        if (q.IsComplete || !row || row->ComplementType != kind || q.QuestValue >= row->CompleteValue01)
            continue;
        const int32_t before = q.QuestValue;
        q.QuestValue = Clamp32(int64_t{q.QuestValue} + amount);
        q.IsNewCanGetReward = q.QuestValue >= row->CompleteValue01;
        if (!changed)
            changed.emplace();
        changed->push_back(
            {q.QuestGroupID, q.DuringQuestID, q.QuestValue, q.IsComplete, q.IsNewCanGetReward, before});
        any = true;
    }
    if (any)
        ZKContentsRules::Save();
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

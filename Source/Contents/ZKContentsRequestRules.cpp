/*
 * Answers the login, stage and reward-grant handlers from the shared contents rules, missions and
 * data tables. Most calls pass straight through. The local work is table scans, enum mapping and a
 * few values put together from several rows. The three classes keep no fields of their own: the
 * account, clock and options are reached through ZKContentsRules, so what one class changes there,
 * the others read back. The context must therefore be installed before the first call. Table
 * pointers are tested before use, and a missing table gives 0, nullopt or an empty category.
 */
#include "ZKContentsRequestRules.h"

#include "ZKContentsMissions.h"
#include "ZKContentsRankLines.h"
#include "ZKContentsRules.h"
#include "ZKContentsTables.h"
#include "ZKGameConstants.h"
#include "ZKOptionSystem.h"
#include "ZKPvpElo.h"
#include "ZKRewardLogic.h"
#include "ZKSharedRandom.h"
#include "ZKStageEnums.h"
#include "ZKStoredPrefs.h"
#include "ZKTimeUtil.h"

#include <algorithm>
#include <string>

using namespace ZKContentsTables;

namespace
{
// Turns a field row into the handlers' stage value. A null row becomes nullopt, so the lookups
// below can hand over their result unchecked.
std::optional<ZKStageField> ToStageField(const ZKFieldData* row)
{
    // The stage layouts carry no version yet; 0 reads as "the built-in one".
    if (!row)
        return std::nullopt;
    return ZKStageField{row->Level, row->StageMapUID, 0};
}

// The highest level of the selected normal map that names a stage map.
int32_t LastMappedNormalLevel()
{
    // The whole list is scanned for the maximum, so its order does not matter and gaps are not
    // noticed. With levels 1, 2 and 4 mapped and level 3 at StageMapUID 0, the answer is 4.
    // Without the table, or with no mapped row, it stays 0.
    const ZKFieldCategory* fields = Fields();
    const auto* list = fields ? fields->GetNormalFieldList(ZKContentsRules::GetMapSelectType()) : nullptr;
    int32_t last = 0;
    if (list)
        for (const auto& row : *list)
            if (row && row->StageMapUID != 0)
                last = std::max(last, row->Level);
    return last;
}
} // namespace

// ---- Login ----

int64_t ZKContentsLoginRules::UnixNow() const
{
    return ZKContentsRules::UnixNow();
}

// Reads the device clock directly and converts its ticks to seconds, where UnixNow takes the
// contents rules' own time. The two need not agree, so do not swap one for the other.
int64_t ZKContentsLoginRules::UtcNowSeconds() const
{
    return ZKTimeUtil::TicksToSeconds(ZKContentsRules::DeviceClock().UtcNowTicks());
}

void ZKContentsLoginRules::RefreshOnLogin()
{
    ZKContentsRules::RefreshOnLogin();
}

void ZKContentsLoginRules::MigrateDataVersion()
{
    ZKContentsRules::MigrateDataVersion();
}

// Goes to EnsureAchievementRecords, while the reward rules' method of the same name calls the
// missions' RecomputeAchievementSteps. A change to one does not reach the other.
void ZKContentsLoginRules::RecomputeAchievementSteps()
{
    ZKContentsRules::EnsureAchievementRecords();
}

void ZKContentsLoginRules::RegrantAchievementAvatars()
{
    ZKContentsMissions::RegrantAchievementAvatars();
}

void ZKContentsLoginRules::RecomputeCollectionEffects()
{
    ZKContentsRules::RecomputeCollectionEffects();
}

const ZKGameConstantsTable& ZKContentsLoginRules::Constants() const
{
    return ZKGameConstants::Table;
}

int32_t ZKContentsLoginRules::MaxNormalLevel() const
{
    return LastMappedNormalLevel();
}

// Works out the point change and applies nothing. Passing the result to AddPvpScore is a separate
// step for the caller.
int64_t ZKContentsLoginRules::CalcEloModPoint(int64_t score, int64_t enemyScore, bool won) const
{
    return ZKPvpElo::ModPoint(score, enemyScore, won);
}

int64_t ZKContentsLoginRules::AddPvpScore(int64_t change)
{
    return ZKContentsRules::AddPvpScore(change);
}

// Counts one play per call. It takes no result, so wins and losses count alike.
void ZKContentsLoginRules::AddPvpPlayAchievement()
{
    ZKContentsMissions::AddAchievementProgress(ZKAchievementType::PvpPlay, 1);
}

// Gives the album's pose as the plain number of its enum value. An unknown UID or a missing album
// table gives nullopt rather than 0, so that 0 can still be read as a real enum value.
std::optional<int32_t> ZKContentsLoginRules::AlbumAvatarState(uint32_t albumUID) const
{
    if (const ZKAlbumDataCategory* albums = Albums())
        for (const auto& album : albums->AlbumDataList)
            if (album && album->UID == albumUID)
                return static_cast<int32_t>(album->UseAvatarStateType);
    return std::nullopt;
}

ZKILoginRules::Outfit ZKContentsLoginRules::DefaultOutfit() const
{
    // The item table's first part of each kind in each pose: what a new
    // player's albums start with (the albums' own records are still empty).
    const ZKItemCategory* items = Items();
    // The UID of the first listed item of that kind and pose, so the order of the item table
    // decides the default. A missing table or an empty list gives 0, meaning no part.
    const auto first = [items](ZKItemType type, ZKAvatarStateType pose) -> uint32_t
    {
        if (!items)
            return 0;
        std::vector<ZKItemData*> list;
        items->GetItemListByTypeAndAvatar(type, pose, list);
        return list.empty() ? 0 : list.front()->UID;
    };
    using T = ZKItemType;
    using P = ZKAvatarStateType;
    // The values are matched to Outfit's fields by position: costume, guitar, accessory, each as
    // sit then stand, and the album last. The six parts share one type, so a swapped pair would
    // still compile and dress the player wrongly. The album UID comes from the constants and is
    // set even when the parts are 0.
    return {first(T::Costume, P::Sit),           first(T::Costume, P::Stand), first(T::Guitar, P::Sit),
            first(T::Guitar, P::Stand),          first(T::Accessory, P::Sit), first(T::Accessory, P::Stand),
            ZKGameConstants::Table.FirstAlbumUID};
}

// Builds a fresh list from the account's client-side quests, so changing the returned entries does
// not touch the save. The fields are filled by position and the last one is always 0 here.
std::vector<ZKQuestServerItem> ZKContentsLoginRules::QuestList() const
{
    std::vector<ZKQuestServerItem> list;
    for (const auto& q : ZKContentsRules::Account().OnlyClientData.QuestList)
        list.push_back({q.QuestGroupID, q.DuringQuestID, q.QuestValue, q.IsComplete, q.IsNewCanGetReward, 0});
    return list;
}

int32_t ZKContentsLoginRules::LastStarChestMaxStarCount(int32_t season) const
{
    const ZKChestCategory* chests = Chests();
    return chests ? chests->GetLastStarChestMaxStarCount(season) : 0;
}

// The length of the ticket track's season reward list, 0 when the chest table or its ticket row is
// missing. Valid indices into that list run from 0 to this count minus 1.
int32_t ZKContentsLoginRules::TicketSeasonRewardCount() const
{
    const ZKChestCategory* chests = Chests();
    return chests && chests->StarTicketChestData
               ? static_cast<int32_t>(chests->StarTicketChestData->TicketSeasonRewardIDList.size())
               : 0;
}

int32_t ZKContentsLoginRules::FindNextTicketSeasonRewardIndex() const
{
    return ZKContentsRules::FindNextTicketSeasonRewardIndex();
}

bool ZKContentsLoginRules::CanChangeStarChestSeason() const
{
    return ZKContentsRules::CanChangeStarChestSeason();
}

int32_t ZKContentsLoginRules::StarChestSeason() const
{
    return ZKContentsRules::GetStarChestSeason();
}

int32_t ZKContentsLoginRules::StarChestNormalIndex() const
{
    return ZKContentsRules::GetStarChestNormalIndex();
}

int32_t ZKContentsLoginRules::StarChestTicketIndex() const
{
    return ZKContentsRules::GetStarChestTicketIndex();
}

// The rank save changes in memory only, so the caller has to mark it as changed afterwards. The
// same holds for UpdatePvpRankLines.
void ZKContentsLoginRules::UpdateMergeMatchRankLines()
{
    ZKContentsRankLines::PutMergeMatchLines();
}

void ZKContentsLoginRules::UpdatePvpRankLines()
{
    ZKContentsRankLines::PutPvpLines();
}

std::string ZKContentsLoginRules::MakeNewUserID() const
{
    return ZKContentsRules::MakeNewUserID();
}

void ZKContentsLoginRules::InitNewAccount(const std::string& userID)
{
    ZKContentsRules::InitNewAccount(userID);
}

void ZKContentsLoginRules::ResetLocalPrefs()
{
    // The one-time popups, hints and in-game flags of the device show again
    // for the new account, and the review prompt starts over.
    const ZKContentsContext& context = ZKContentsRules::Context();
    // Each part of the context is optional and is reset on its own, so a missing one does not keep
    // the others from being reset.
    if (context.PrefKeys)
        context.PrefKeys->ResetAll();
    if (context.ResetIngameFlags)
        context.ResetIngameFlags();
    if (context.Options && context.Options->IsLoaded())
    {
        // This is a copy of the stored option. The defaults take effect only once
        // SetAppEvaluateOption hands the copy back.
        ZKAppEvaluateOptionData option = context.Options->GetAppEvaluateOption();
        option.SetDefault();
        context.Options->SetAppEvaluateOption(option);
    }
}

// ---- Main stages ----

std::optional<ZKStageField> ZKContentsStageRules::NormalField(int32_t level) const
{
    return ToStageField(ZKContentsRules::GetNormalFieldByLevel(level));
}

std::optional<ZKStageField> ZKContentsStageRules::PickInfiniteField()
{
    return ToStageField(ZKContentsRules::PickInfiniteField());
}

// Gives the same answer as the login rules' method, because both use LastMappedNormalLevel. Keep
// them on that one helper so login and play agree on the last level.
int32_t ZKContentsStageRules::MaxNormalLevel() const
{
    return LastMappedNormalLevel();
}

bool ZKContentsStageRules::IsHeartFreeTime() const
{
    return ZKContentsRules::IsHeartFreeTime();
}

int32_t ZKContentsStageRules::HeartCount() const
{
    return ZKContentsRules::GetHeartCount();
}

void ZKContentsStageRules::AddHearts(int32_t n)
{
    ZKContentsRules::AddHearts(n);
}

bool ZKContentsStageRules::UseBoosters(const std::vector<uint32_t>& boosterUIDs, uint32_t freeBoosterUID)
{
    return ZKContentsRules::UseBoosters(boosterUIDs, freeBoosterUID);
}

// Translates the stage's effect into the collection's effect type and asks for its value in one of
// two calculations. HardStageClearStar with multiply false, for example, asks for
// HardStageClear_Star under Add. The add and multiply parts are separate answers, so a caller that
// needs both must ask twice.
int32_t ZKContentsStageRules::CollectionEffect(ZKStageEffect effect, bool multiply) const
{
    // An effect without a case below keeps None and is looked up as such. A new ZKStageEffect
    // value therefore needs its own case here.
    ZKCollectEffectType type = ZKCollectEffectType::None;
    switch (effect)
    {
    case ZKStageEffect::StageClearGold: type = ZKCollectEffectType::StageClear_Gold; break;
    case ZKStageEffect::HardStageClearGold: type = ZKCollectEffectType::HardStageClear_Gold; break;
    case ZKStageEffect::HardStageClearChoco: type = ZKCollectEffectType::HardStageClear_Choco; break;
    case ZKStageEffect::HardStageClearStar: type = ZKCollectEffectType::HardStageClear_Star; break;
    case ZKStageEffect::AddRevivalMoveTurnCount: type = ZKCollectEffectType::AddRevivalMoveTurnCount; break;
    }
    const ZKEffectCalcType calc = multiply ? ZKEffectCalcType::Multiply : ZKEffectCalcType::Add;
    return ZKContentsRules::GetCollectionEffectValue(static_cast<int32_t>(type), static_cast<int32_t>(calc));
}

int32_t ZKContentsStageRules::RevivalCost() const
{
    return CommonValue([](const ZKContentsCommonCategory& c) { return c.RevivalCost; });
}

ZKStageClearTable ZKContentsStageRules::ClearTable(ZKStageType type) const
{
    return CommonValue(
        [type](const ZKContentsCommonCategory& c)
        {
            // The three values are placed by position, so each branch must keep the same order.
            // Any type other than Hard and Super takes the normal row.
            switch (type)
            {
            case ZKStageType::Hard:
                return ZKStageClearTable{c.IngameClearRewardChocoHard, c.IngameClearStartRewardCountHard,
                                         c.IngameClearRewardWatermeloneHard};
            case ZKStageType::Super:
                return ZKStageClearTable{c.IngameClearRewardChocoSuper, c.IngameClearStartRewardCountSuper,
                                         c.IngameClearRewardWatermeloneSuper};
            default:
                return ZKStageClearTable{c.IngameClearRewardChocoNormal, c.IngameClearStartRewardCountNormal,
                                         c.IngameClearRewardWatermeloneNormal};
            }
        });
}

int32_t ZKContentsStageRules::SNSClearInterval() const
{
    return CommonValue([](const ZKContentsCommonCategory& c) { return c.InstaNormalStageClearInterval; });
}

bool ZKContentsStageRules::IsPiggyBankOpen() const
{
    return ZKContentsRules::IsPiggyBankOpen();
}

int32_t ZKContentsStageRules::AddPiggyGold(int32_t gold, ZKStageType type)
{
    return ZKContentsRules::AddPiggyGold(gold, type);
}

bool ZKContentsStageRules::IsSummerEventActive() const
{
    return ZKContentsRules::IsSummerEventActive();
}

void ZKContentsStageRules::AddGold(int32_t n, bool countGold)
{
    ZKContentsRules::AddGold(n, countGold);
}

void ZKContentsStageRules::AddChocolate(int32_t n)
{
    ZKContentsRules::AddChocolate(n);
}

void ZKContentsStageRules::UnlockChocoAvatarsAtLevel(int32_t level)
{
    ZKContentsRules::UnlockChocoAvatarsAtLevel(level);
}

void ZKContentsStageRules::AddQuestProgressFromPlay(ZKOptionalList<ZKQuestServerItem>& changed,
                                                    const ZKStagePlayStats& stats)
{
    ZKContentsMissions::AddQuestProgressFromPlay(changed, stats);
}

// Adds exactly 1 per call, so it belongs once to each cleared stage. The counts taken from the
// play itself go through AddQuestProgressFromPlay.
void ZKContentsStageRules::AddStageClearQuestProgress(ZKOptionalList<ZKQuestServerItem>& changed)
{
    ZKContentsMissions::AddQuestProgress(changed, ZKQuestComplementType::StageClear, 1);
}

void ZKContentsStageRules::AddAchievementProgressFromPlay(const ZKStagePlayStats& stats)
{
    ZKContentsMissions::AddAchievementProgressFromPlay(stats);
}

ZKSNSServerItemPtr ZKContentsStageRules::AddSNSPost(ZKSNSPostType type, int64_t value1, int64_t value2)
{
    return ZKContentsMissions::AddSNSPost(type, value1, value2);
}

// ---- Reward grants ----

void ZKContentsRewardGrantRules::AddGold(int32_t count, bool countGold)
{
    ZKContentsRules::AddGold(count, countGold);
}

void ZKContentsRewardGrantRules::AddHearts(int32_t count)
{
    ZKContentsRules::AddHearts(count);
}

// The interface carries the state as a plain number, which is cast without a range check, so the
// caller must pass a value of ZKStarChestTicketState.
void ZKContentsRewardGrantRules::SetStarChestTicketState(int32_t state)
{
    ZKContentsRules::SetStarChestTicketState(static_cast<ZKStarChestTicketState>(state));
}

// The unnamed last argument is the interface's refresh flag. It has no effect on this grant.
void ZKContentsRewardGrantRules::AddItem(uint32_t itemUID, int32_t count, bool)
{
    ZKContentsRules::AddItem(itemUID, count);
}

void ZKContentsRewardGrantRules::AddMail(uint32_t itemUID, int32_t count, int32_t mailType,
                                         int64_t lifeTimeSec)
{
    // The mail's text names its item: without it the mail could not be collected.
    ZKContentsMissions::AddMail(itemUID, count, mailType, lifeTimeSec);
    // The mail is added first so that this save includes it. The other grants in this class make
    // no Save call of their own.
    ZKContentsRules::Save();
}

// The life time in seconds, ready to pass to AddMail. Premium continue tickets have their own
// value in the common table.
int64_t ZKContentsRewardGrantRules::MailLifeTimeSec(bool premium) const
{
    return CommonValue([premium](const ZKContentsCommonCategory& c)
                       { return premium ? c.PremiumContinueTicketMailLifeTimeSec : c.MailLifeTimeSec; });
}

ZKRewardSummaryPtr ZKContentsRewardGrantRules::RollRewardDrop(uint32_t dropID)
{
    // Items needs its namespace here: the plain name would find this class's own Items(), which
    // returns a reference, while the roll takes the table pointer.
    return ZKRewardLogic::RollRewardDrop({Drops(), ZKContentsTables::Items(), &ZKGameConstants::Table},
                                         dropID, &ZKSharedRandom::Draw);
}

const ZKItemCategory& ZKContentsRewardGrantRules::Items() const
{
    // The interface returns a reference, so there must be an object even without an item table.
    // This empty one is static and outlives the call; a local one would leave the caller with a
    // dangling reference.
    static const ZKItemCategory none;
    const ZKItemCategory* items = ZKContentsTables::Items();
    return items ? *items : none;
}

/*
 * Connects the ZKSocialServices callbacks to the booted game's player data, content tables and
 * rules, and to the music playlist. Fill sets the mail, clock and heart callbacks itself, then
 * passes the same object to the helpers for missions, feed, music, collections and profile. The
 * callbacks look up their source when they are called, not when Fill runs, so they can be
 * installed before an account exists. Where the account, registry or query they need is missing,
 * they do nothing or answer with a neutral value such as null, 0, false, -1 or an empty list.
 */
#include "ZKGameSocialServices.h"

#include "ZKAchievementData.h"
#include "ZKAvatarServices.h"
#include "ZKContentsMissions.h"
#include "ZKContentsRules.h"
#include "ZKContentsTables.h"
#include "ZKGameDataQuery.h"
#include "ZKGameRequestBoot.h"
#include "ZKGoodsState.h"
#include "ZKItemData.h"
#include "ZKInventoryState.h"
#include "ZKLocalDataQuery.h"
#include "ZKUserAlbumState.h"
#include "ZKMusicPlaylist.h"
#include "ZKMessageSender.h"
#include "ZKUIMessages.h"
#include "ZKSNSImageStore.h"
#include "ZKSNSState.h"
#include "ZKUserQuestList.h"
#include "ZKSocialServices.h"
#include "ZKUserDataRegistry.h"
#include "ZKUserMailBox.h"

namespace
{
// The context holds a getter, not the state itself, so there are two ways to get null: no getter
// is set, or the getter has nothing to give.
ZKGoodsState* Goods()
{
    const auto& goods = ZKContentsRules::Context().Goods;
    return goods ? goods() : nullptr;
}

// The gate in front of the ZKContentsRules and ZKContentsMissions calls below that work on the
// account. When it is false they are not made and the callback returns its fallback.
bool HasAccount()
{
    return ZKContentsRules::Context().Account != nullptr;
}

void FillMissions(ZKSocialServices& s)
{
    s.Quests = []() -> const ZKUserQuestList*
    {
        ZKUserDataRegistry* registry = ZKGameRequestBoot::Registry();
        return registry ? registry->GetModuleByType<ZKUserQuestList>() : nullptr;
    };
    s.QuestRemainSec = [] { return HasAccount() ? ZKContentsRules::GetQuestRemainSec() : int64_t{0}; };
    // Without an account the period reads as not over although QuestRemainSec gives 0, so a
    // remaining time of 0 alone does not mean that the period has ended.
    s.IsQuestTimeOver = [] { return HasAccount() && ZKContentsRules::IsQuestPeriodOver(); };
    s.IsQuestUnlocked = []
    {
        const ZKLocalDataQuery* query = ZKGameRequestBoot::Query();
        return query && query->IsQuestUnlocked();
    };
    s.HasQuestRewardReady = []
    {
        const ZKLocalDataQuery* query = ZKGameRequestBoot::Query();
        return query && query->HasQuestRewardReady();
    };
    s.ClearMissionRewardMarks = []
    {
        ZKContentsContext& c = ZKContentsRules::Context();
        if (!c.Account)
            return;
        // Both lists carry the mark, so both are cleared in one go; clearing one would leave marks
        // from the other.
        for (auto& quest : c.Account->OnlyClientData.QuestList)
            quest.IsNewCanGetReward = false;
        for (auto& entry : c.Account->AchievementData.AchievementDataList)
            entry.IsNewCanGetReward = false;
        // Marks the account as changed so that the cleared marks get written. It happens even when
        // no mark was set.
        if (c.MarkAccountDirty)
            c.MarkAccountDirty();
    };
    s.Achievements = [] { return ZKContentsTables::Achievements(); };
    // An achievement without an entry gives {0, 0}, the same as having no account, so callers
    // cannot tell the two apart from this pair.
    s.AchievementProgress = [](uint32_t uid) -> std::pair<int32_t, int64_t>
    {
        ZKContentsContext& c = ZKContentsRules::Context();
        const ZKLocalAchievementItemData* entry = c.Account ? c.Account->AchievementData.FindItem(uid) : nullptr;
        return entry ? std::pair<int32_t, int64_t>{entry->DuringIndex, entry->DuringValue}
                     : std::pair<int32_t, int64_t>{0, 0};
    };
    s.AchievementState = [](uint32_t uid)
    { return HasAccount() ? ZKContentsMissions::GetAchievementState(uid) : ZKAchievementState::None; };
    s.AchievementRewardID = [](uint32_t uid) { return HasAccount() ? ZKContentsMissions::GetAchievementRewardID(uid) : 0u; };
    // Id and minimum count are two lookups by the same drop id, paired so that they always
    // describe the same drop. No account is needed for it.
    s.FirstRewardItem = [](uint32_t drop)
    {
        return std::pair<uint32_t, int32_t>{ZKGameDataQuery::GetFirstAssignItemUID(drop),
                                            ZKGameDataQuery::GetFirstAssignItemMinCount(drop)};
    };
    s.CollectionEffectValue = [](int32_t effect, int32_t calc)
    { return HasAccount() ? ZKContentsRules::GetCollectionEffectValue(effect, calc) : 0; };
}
// Null both without a registry and while the registry's context has no image store, so callers
// check the result before each use.
const ZKSNSImageStore* Images()
{
    const ZKUserDataRegistry* registry = ZKGameRequestBoot::Registry();
    return registry ? registry->GetContext().Images : nullptr;
}

void FillFeed(ZKSocialServices& s)
{
    s.Feed = []() -> ZKSNSState*
    {
        ZKUserDataRegistry* registry = ZKGameRequestBoot::Registry();
        return registry ? registry->GetModuleByType<ZKSNSState>() : nullptr;
    };
    s.FormatDate = [](int64_t unixSeconds)
    {
        const ZKLocalDataQuery* query = ZKGameRequestBoot::Query();
        return query ? query->FormatDate(unixSeconds, false) : std::string();
    };
    s.CurrentAlbumIndex = [] { return HasAccount() ? ZKContentsRules::GetCurrentAlbumIndex() : -1; };
    s.DecoImagePath = [](int32_t album)
    {
        const ZKSNSImageStore* images = Images();
        return images ? images->GetDecoImagePath(album).string() : std::string();
    };
    s.ShareDecoImage = [](int32_t album)
    {
        if (const ZKSNSImageStore* images = Images())
            images->ShareImage(images->GetDecoImagePath(album), nullptr);
    };
    // Captures nothing itself: the album index travels in a message, and the capture is up to
    // whoever listens for it.
    s.CaptureAlbum = [](int32_t album)
    {
        auto message = std::make_shared<ZKCaptureAlbumMessage>();
        message->CaptureValue = album;
        ZKMessageSender::Send(message);
    };
}
void FillMusic(ZKSocialServices& s)
{
    s.MusicItems = []
    {
        // The list holds the item table's own pointers. The caller may read them but does not own
        // them; without a table the list is empty.
        std::vector<const ZKItemData*> songs;
        if (ZKItemCategory* items = ZKContentsTables::Items())
            for (const ZKItemData* item : items->GetMusicItemList())
                songs.push_back(item);
        return songs;
    };
    s.MusicPlaylist = []
    {
        // Returned by value, so changing the result does not change the playlist in the account.
        return HasAccount() ? ZKContentsRules::Account().OnlyClientData.UseMusicItemIDList : std::vector<uint32_t>{};
    };
    s.HasMusic = [](uint32_t uid) { return HasAccount() && ZKContentsRules::HasMusic(uid); };
    s.IsMusicNew = [](uint32_t uid) { return HasAccount() && ZKContentsRules::IsMusicNew(uid); };
    s.ClearMusicNew = [](uint32_t uid)
    {
        if (HasAccount())
            ZKContentsRules::ClearMusicNew(uid);
    };
    s.AddMusicInUse = [](uint32_t uid)
    {
        if (!HasAccount())
            return false;
        ZKContentsRules::AddToMusicPlayList(uid);
        // The answer is read back from the playlist instead of being assumed: an add that did not
        // take gives false, and a track that was already there gives true.
        return ZKContentsRules::IsInMusicPlayList(uid);
    };
    s.RemoveMusicInUse = [](uint32_t uid)
    {
        if (!HasAccount())
            return false;
        ZKContentsRules::RemoveFromMusicPlayList(uid);
        // True means that the track is not in the playlist now, which also holds for one that was
        // never in it.
        return !ZKContentsRules::IsInMusicPlayList(uid);
    };
    s.MusicPlayOption = [] { return HasAccount() ? ZKContentsRules::GetMusicPlayOption() : 0; };
    s.SetMusicPlayOption = [](int32_t option)
    {
        if (HasAccount())
            ZKContentsRules::SetMusicPlayOption(option);
    };
    s.CurrentTrack = [] { return ZKMusicPlaylist::GetCurrentMusicItemID(); };
    s.PlayTrack = [](uint32_t uid) { ZKMusicPlaylist::PlayTrack(uid); };
    s.PlaybackProgress = []
    {
        const float total = ZKMusicPlaylist::GetTotalTime();
        // With no track length the progress is 0, which avoids dividing by zero; 30 seconds into a
        // 120 second track gives 0.25.
        return total > 0 ? ZKMusicPlaylist::GetPlaybackTime() / total : 0.0f;
    };
}
void FillCollections(ZKSocialServices& s)
{
    s.Collections = [] { return ZKContentsTables::Collections(); };
    s.CollectionEntry = [](uint32_t uid) -> const ZKCollectionEntry*
    {
        ZKUserDataRegistry* registry = ZKGameRequestBoot::Registry();
        const ZKUserCollectionState* state = registry ? registry->GetModuleByType<ZKUserCollectionState>() : nullptr;
        return state ? state->FindCollection(uid) : nullptr;
    };
    s.IsCollectionRewardPending = [](uint32_t uid)
    { return HasAccount() && ZKContentsRules::IsAvatarCollectionRewardPending(uid); };
    s.HasAvatar = [](uint32_t uid) { return HasAccount() && ZKContentsRules::HasAvatarItem(uid); };
    s.IsShopAvatarBuyable = [](const ZKItemData& item)
    {
        const ZKLocalDataQuery* query = ZKGameRequestBoot::Query();
        return query && query->IsShopAvatarBuyable(&item);
    };
    s.IsShopAvatarLevelLocked = [](const ZKItemData& item)
    {
        const ZKLocalDataQuery* query = ZKGameRequestBoot::Query();
        return query && query->IsShopAvatarLevelLocked(&item);
    };
    // The rule is negated, so the account check has to come first: without it a missing account
    // could read as a season being waited for.
    s.IsStarChestNextSeasonWaiting = [] { return HasAccount() && !ZKContentsRules::IsStarChestNextSeasonReached(); };
    s.StarChestTicketSeasonRewardIndex = []
    { return HasAccount() ? ZKContentsRules::GetStarChestTicketSeasonRewardIndex() : -1; };
    // The album's try-on, in its first pose and kind, closed by no purchase.
    s.OpenAvatarPreview = [](uint32_t itemUID, std::function<void()> onBought)
    {
        const auto& open = ZKAvatarServices::Get().OpenPreview;
        if (!open)
            return;
        ZKAvatarPreviewRecord record;
        record.ItemUID = itemUID;
        // The record's callback takes an argument the caller has no use for, so a wrapper drops
        // it. With no onBought the field stays empty, because a wrapper around an empty
        // std::function would throw when called.
        if (onBought)
            record.OnItemBought = [onBought = std::move(onBought)](uint32_t) { onBought(); };
        open(std::move(record));
    };
}
ZKInventoryState* Inventory()
{
    ZKUserDataRegistry* registry = ZKGameRequestBoot::Registry();
    return registry ? registry->GetModuleByType<ZKInventoryState>() : nullptr;
}

// One uid for each inventory item of the kind, in the order the inventory gives them; the counts
// are left to PortraitCount and EmotionCount.
std::vector<uint32_t> InventoryItemsOf(ZKItemType type)
{
    std::vector<uint32_t> uids;
    if (ZKInventoryState* inventory = Inventory())
        for (const ZKInventoryItem* item : inventory->GetItemsByKind(type))
            uids.push_back(item->GetItemUID());
    return uids;
}

void FillProfile(ZKSocialServices& s)
{
    s.PortraitCount = [](uint32_t uid)
    {
        ZKInventoryState* inventory = Inventory();
        const ZKInventoryItem* item = inventory ? inventory->FindItemByUID(uid) : nullptr;
        // An item the player does not hold counts as 0, as does a missing inventory.
        return item ? item->GetCount() : 0;
    };
    // Portraits and emotions are counted by the same lookup by uid. This copies the callback just
    // set, so it has to come after PortraitCount.
    s.EmotionCount = s.PortraitCount;
    s.EquippedPortraitID = [] { return HasAccount() ? ZKContentsRules::GetEquippedPortraitID() : 0u; };
    s.BestPvpScore = [] { return HasAccount() ? ZKContentsRules::GetPvpTotalBestScore() : int64_t{0}; };
    s.PortraitItems = [] { return InventoryItemsOf(ZKItemType::Portrait); };
    s.EmotionItems = [] { return InventoryItemsOf(ZKItemType::Emotion); };
    s.SetEquippedPortraitID = [](uint32_t uid)
    {
        if (HasAccount())
            ZKContentsRules::SetEquippedPortraitID(uid);
    };
    s.EquippedEmotionID = [](int32_t slot)
    { return HasAccount() ? ZKContentsRules::GetEquippedEmotionID(slot) : 0u; };
    s.IsEmotionEquipped = [](uint32_t uid)
    { return HasAccount() && ZKContentsRules::IsEmotionEquipped(uid); };
    s.SetEquippedEmotionID = [](int32_t slot, uint32_t uid)
    {
        if (HasAccount())
            ZKContentsRules::SetEquippedEmotionID(slot, uid);
    };
}
} // namespace

void ZKGameSocialServices::Fill()
{
    // The shared object is not cleared first: the callbacks named here are replaced, and others
    // set elsewhere stay.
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
        // Without this mark the read state would change in memory but would not be flagged for
        // writing.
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
        // Without a goods state the answer is false, so no overflow is reported.
        return goods && goods->WouldExceedHeartMax(count);
    };
    FillMissions(s);
    FillFeed(s);
    FillMusic(s);
    FillCollections(s);
    FillProfile(s);
}

#pragma once

#include "ZKAlbumData.h"
#include "ZKDeviceClock.h"
#include "ZKItemData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class ZKAlbumItemState;
class ZKChestData;
class ZKLocalDataManager;
class ZKShopItemData;
class ZKUserDataRegistry;
struct ZKAppEvaluateOptionData;

// The screens a goods check opens when the player is short.
class ZKIShortageScreens
{
public:
    virtual ~ZKIShortageScreens() = default;
    virtual void OpenHeartShortage() = 0;
    virtual void OpenGoldShop() = 0;
};

// The small questions the lobby, popups and in-game screens ask of the
// player's data: levels, album, star chest progress, daily rewards, mail,
// the feed, weapons and the review prompt. It reads the account save, the
// runtime modules and the tables; the only changes it makes are marking
// mails read and granting a free weapon.
//
// Ids that come from the save (the current album, the best cleared level,
// the selected weapon) are checked against the tables before use: one the
// tables do not know falls back to the default, and is logged once.
class ZKLocalDataQuery final
{
public:
    ZKLocalDataQuery(ZKLocalDataManager& saves, const ZKUserDataRegistry& registry,
                     const ZKIDeviceClock& clock)
        : m_saves(saves), m_registry(registry), m_clock(clock)
    {
    }

    // Levels and quests. The best cleared level is held within 0 and the
    // last level of the tables.
    int32_t GetBestClearStageLevel() const;
    int32_t GetNextStageLevel() const;
    int32_t GetTotalStarCount() const;
    bool CanUseBoost() const;
    bool IsQuestUnlocked() const;
    bool AreQuestsActive() const;
    bool HasQuestRewardReady() const;
    bool HasOneTimePurchase() const;

    // Album. The current album is the saved one while the album table has
    // it; else the first album.
    uint32_t GetCurrentAlbumUID() const;
    ZKAvatarStateType GetAlbumAvatarStateType() const;
    ZKAvatarSkinType GetAlbumAvatarSkinType() const;
    // The last album, scanning from the end, that is open; none when none is.
    const ZKAlbumItemState* GetLastOpenAlbum() const;
    uint32_t GetLastOpenAlbumUID() const;
    int32_t GetLastOpenAlbumIndex() const;
    int32_t GetOpenDecoCount() const;
    int32_t GetFreeDecoStars() const;
    // A decoration of the last open album is on sale at a price above 0 that
    // the free stars cover.
    bool CanBuySaleDeco() const;

    // (value - base) / (goal - base), base being the stars of the chest
    // before; 0 when goal and base are the same.
    float GetStarChestRate(int32_t value, int32_t goal, int32_t chestIndex) const;
    // This season's reward of the chest while its drop still holds something
    // new (or force is set); else the chest's default reward. 0 for no chest.
    uint32_t GetNormalChestRewardID(const ZKChestData* chest, bool force) const;
    uint32_t GetTicketChestRewardID(const ZKChestData* chest, bool force) const;
    // The ticket is bought, its reward ready, or taken.
    bool IsStarChestTicketActive() const;
    // All stars minus those of the seasons before.
    int32_t GetStarChestStars() const;
    // A chest of this season can give the item (false while the next season waits).
    bool IsStarChestRewardItem(uint32_t itemUID) const;
    // The star chest button's guide icon.
    bool HasStarChestRewardReady() const;

    bool IsDailyRewardAvailable() const;
    // The day's reward of the normal calendar, or the table's alternative
    // when the day is past the list, its drop is not a fixed one, or its
    // second group would give an avatar the player owns.
    uint32_t GetDailyRewardShownID(int32_t dayIndex) const;
    // The running event's day (the Halloween calendar while Halloween runs):
    // its reward or its alternative, by what was bought and what is new.
    uint32_t GetEventDailyRewardID(int32_t dayIndex) const;
    // The same choice for a shop entry; 0 for none.
    uint32_t GetShopRewardID(const ZKShopItemData* entry) const;

    // Whether the player has enough; when not, the shortage popup or the gold
    // shop opens (once screens are set) and the answer is false. Goods never change.
    bool CheckHeartsOrShowShortage(int32_t need) const;
    bool CheckGoldOrOpenShop(int32_t need) const;
    bool CheckChocolateOrOpenShop(int32_t need) const;
    bool CheckWatermelonOrOpenShop(int32_t need) const;
    void SetShortageScreens(ZKIShortageScreens* screens) { m_screens = screens; }

    int32_t GetContinueTicketCount() const;
    // Seconds until the next ad heart; 0 when the table gives no interval.
    int64_t GetAdsHeartRefillRemainSec() const;

    // A mail of the save with at least a second left; a new one of those.
    bool HasValidMail() const;
    bool HasNewMail() const;
    void MarkAllMailRead();
    bool HasSNSPosts() const;

    // An avatar sold in the shop whose entry asks a higher best cleared level.
    bool IsShopAvatarLevelLocked(const ZKItemData* item) const;
    // An avatar sold in the shop, not owned, its collection (when it has one)
    // complete, the level reached, and a standing one only once a later
    // album than the first is open.
    bool IsShopAvatarBuyable(const ZKItemData* item) const;

    // The saved weapon while the item table has it as a weapon; else the
    // first initial weapon (the one the login repair selects), or 0.
    uint32_t GetSelectedWeaponUID() const;
    // One more of a weapon the player holds, when its free recharge has run out.
    bool GrantFreeWeapon(uint32_t weaponUID);

    // The local date of a unix time: "2026-01-05" when numeric, else with the
    // year, month and day words of the string tables ("2026y 01m 05d").
    std::string FormatDate(int64_t unixSeconds, bool numeric) const;
    // The string tables' texts; until set the words are empty.
    void SetTextLookup(std::function<std::string(uint32_t)> lookup) { m_text = std::move(lookup); }

    bool IsAppReviewLevelReached() const;
    bool ShouldShowAppReview(const ZKAppEvaluateOptionData& option) const;

private:
    // Logs a saved id the tables do not know, once per kind and id, in the
    // log the contents rules share.
    void LogUnknownOnce(const char* kind, int64_t id, const std::string& fallback) const;
    bool HasAvatarItem(uint32_t uid) const;
    // The shop entry of an avatar the shop sells; none otherwise.
    const ZKShopItemData* ShopEntryOfAvatar(const ZKItemData* item) const;
    // A fixed drop with an entry that is no avatar, or an avatar not yet held.
    bool HasNewItemInDrop(uint32_t dropID) const;
    // The first item of the drop's first group is one the player does not hold yet.
    bool IsRewardItemNew(uint32_t dropID) const;
    bool IsAlternativeRewardBought(uint32_t rewardID) const;
    bool DropContainsItem(uint32_t dropID, uint32_t itemUID) const;
    // No next season is waiting to start.
    bool IsStarChestNextSeasonReached() const;
    // Stars minus the share of the seasons before this one.
    int64_t StarsInSeason(int64_t stars) const;
    bool EnoughOrGoldShop(int32_t have, int32_t need) const;
    // The reward when it or nothing was bought and it is new; else the alternative.
    uint32_t RewardOrAlternative(uint32_t reward, uint32_t alternative) const;
    // The list's entry at index while it holds something new (or force); else the fallback.
    uint32_t SeasonReward(const std::vector<uint32_t>& list, int32_t index, uint32_t fallback,
                          bool force) const;
    // -1 when no album is open.
    int32_t LastOpenAlbumPosition() const;

    ZKLocalDataManager& m_saves;
    const ZKUserDataRegistry& m_registry;
    const ZKIDeviceClock& m_clock;
    std::function<std::string(uint32_t)> m_text;
    ZKIShortageScreens* m_screens = nullptr;
};

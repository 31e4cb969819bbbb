#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ZKAchievementCategory;
class ZKCollectionCategory;
class ZKCollectionEntry;
class ZKItemData;
class ZKPopupArgs;
class ZKSNSState;
class ZKUserMailBox;
class ZKUserQuestList;
enum class ZKAchievementState : int32_t;

// What the mission, collection and feed popups play as a reward they granted
// starts to fly to the goods bar.
inline constexpr uint32_t ZKSocialRewardSoundID = 195587;

// What the mail, feed and list popups read of the player beyond the shared
// popup services. The game fills it from its modules at boot; tests fill it
// by hand. A missing answer reads as nothing stored, nothing running.
struct ZKSocialServices
{
    // The mailbox module the mail list request fills.
    std::function<const ZKUserMailBox*()> MailBox;
    // Every stored mail loses its new mark.
    std::function<void()> MarkAllMailRead;
    // The device's UTC clock in whole unix seconds.
    std::function<int64_t()> UnixNow;
    std::function<bool()> IsInfiniteHeartActive;
    // Whether `count` more hearts would pass the heart cap.
    std::function<bool(int32_t count)> WouldExceedHeartMax;

    // The day's quests, the seconds left of their period and whether it is
    // over, and whether quests are open to the player yet.
    std::function<const ZKUserQuestList*()> Quests;
    std::function<int64_t()> QuestRemainSec;
    std::function<bool()> IsQuestTimeOver;
    std::function<bool()> IsQuestUnlocked;
    std::function<bool()> HasQuestRewardReady;
    // The lobby's new-reward marks of quests and achievements are cleared.
    std::function<void()> ClearMissionRewardMarks;
    std::function<const ZKAchievementCategory*()> Achievements;
    // The account's current step and value of an achievement.
    std::function<std::pair<int32_t, int64_t>(uint32_t uid)> AchievementProgress;
    std::function<ZKAchievementState(uint32_t uid)> AchievementState;
    std::function<uint32_t(uint32_t uid)> AchievementRewardID;
    // The first item a reward drop names and its least count; 0 for none.
    std::function<std::pair<uint32_t, int32_t>(uint32_t dropID)> FirstRewardItem;
    // The completed collections' bonus of an effect kind and calculation.
    std::function<int32_t(int32_t effect, int32_t calc)> CollectionEffectValue;

    // The feed's posts, a post's date in words, the album in use (its index
    // in the album table), and an album's stored photo: its file and its share.
    std::function<ZKSNSState*()> Feed;
    std::function<std::string(int64_t unixSeconds)> FormatDate;
    std::function<int32_t()> CurrentAlbumIndex;
    std::function<std::string(int32_t albumIndex)> DecoImagePath;
    std::function<void(int32_t albumIndex)> ShareDecoImage;
    // The lobby's home takes a new photo of that album.
    std::function<void(int32_t albumIndex)> CaptureAlbum;

    // The jukebox: every music item in table order, the playlist in its
    // order, ownership and new marks, the playlist's changes (taking out
    // the last song is refused: false), the play option, and the player.
    std::function<std::vector<const ZKItemData*>()> MusicItems;
    std::function<std::vector<uint32_t>()> MusicPlaylist;
    std::function<bool(uint32_t uid)> HasMusic;
    std::function<bool(uint32_t uid)> IsMusicNew;
    std::function<void(uint32_t uid)> ClearMusicNew;
    std::function<bool(uint32_t uid)> AddMusicInUse;
    std::function<bool(uint32_t uid)> RemoveMusicInUse;
    std::function<int32_t()> MusicPlayOption;
    std::function<void(int32_t option)> SetMusicPlayOption;
    std::function<uint32_t()> CurrentTrack;
    std::function<void(uint32_t uid)> PlayTrack;
    // Playback time over total time; 0 without a player.
    std::function<float()> PlaybackProgress;

    // The collections: the table, the player's entry of one, whether its
    // completion reward waits, the avatar items held and what the shop
    // allows of one, the star chest's season (a next season still to start,
    // and the ticket season whose collections show), and the avatar preview
    // (onBought after a purchase there).
    std::function<const ZKCollectionCategory*()> Collections;
    std::function<const ZKCollectionEntry*(uint32_t uid)> CollectionEntry;
    std::function<bool(uint32_t uid)> IsCollectionRewardPending;
    std::function<bool(uint32_t itemUID)> HasAvatar;
    std::function<bool(const ZKItemData& item)> IsShopAvatarBuyable;
    std::function<bool(const ZKItemData& item)> IsShopAvatarLevelLocked;
    std::function<bool()> IsStarChestNextSeasonWaiting;
    std::function<int32_t()> StarChestTicketSeasonRewardIndex;
    std::function<void(uint32_t itemUID, std::function<void()> onBought)> OpenAvatarPreview;

    // The profile: how many of a portrait the player holds, the portrait in
    // use, and the best PvP score.
    std::function<int32_t(uint32_t uid)> PortraitCount;
    std::function<uint32_t()> EquippedPortraitID;
    std::function<int64_t()> BestPvpScore;
    // Every portrait and emotion of the inventory, held or not, in its order;
    // the portrait put in use; how many of an emotion are held; the emotion
    // slots (0 for an empty slot or one past the saved list) and their change
    // (a slot past the saved list keeps nothing).
    std::function<std::vector<uint32_t>()> PortraitItems;
    std::function<std::vector<uint32_t>()> EmotionItems;
    std::function<void(uint32_t uid)> SetEquippedPortraitID;
    std::function<int32_t(uint32_t uid)> EmotionCount;
    std::function<uint32_t(int32_t slot)> EquippedEmotionID;
    std::function<bool(uint32_t uid)> IsEmotionEquipped;
    std::function<void(int32_t slot, uint32_t uid)> SetEquippedEmotionID;

    static ZKSocialServices& Get();
    static void Reset();

    int64_t Now() const { return UnixNow ? UnixNow() : 0; }
};

// Opens the record's popup with onClosed run after it closed (confirmed or
// not); false when it did not open.
bool ZKOpenSocialPopup(const std::shared_ptr<ZKPopupArgs>& args, std::function<void()> onClosed);

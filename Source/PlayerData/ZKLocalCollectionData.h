/*
 * Describes the saved collections as plain structs that a visitor can walk, that compare by value
 * and that reset by assignment. A section passes its lists to the visitor whole, and each element
 * type has a Fields of its own for the members inside. Adding and finding go through ZKSaveList,
 * bound to the member that serves as the element's key. Clear puts a whole section back to its
 * initial values, while SetDefault empties the list in the tutorial and achievement sections and
 * does nothing in the others that have it.
 */
#pragma once

#include "ZKSaveJson.h"
#include "ZKSaveList.h"

#include <cstdint>
#include <string>
#include <vector>

// The collection sections of the account save and their elements. Every
// section owns its lists; Find and GetAt return the stored element.

struct ZKLocalPortraitItemData
{
    // One layout serves three sections: emotion and music items are aliases of this struct, so a
    // change here reaches all of them. Member order matters too, because the AddItem overloads
    // fill it by position as {id, isNew, {}}.
    uint32_t ID = 0;
    bool IsNew = false;
    // Fields does not name this member to the visitor, yet the defaulted operator== compares it,
    // so two items with equal ID and IsNew can still be unequal.
    ZKSaveUnknownMembers Unknown;
    // Passes each member by reference with its key, so one list of members can serve a visitor
    // that reads them and one that fills them. A new member stays out of the visited data until it
    // gets a line here.
    template <class V> void Fields(V& v)
    {
        // The key is separate text: renaming the C++ member does not change it, and changing the
        // text means the visitor sees a different key.
        v("ID", ID);
        v("IsNew", IsNew);
    }
    bool operator==(const ZKLocalPortraitItemData&) const = default;
};
using ZKLocalEmotionItemData = ZKLocalPortraitItemData;
using ZKLocalMusicItemData = ZKLocalPortraitItemData;

struct ZKLocalAlbumDecoData
{
    // Looked up within one album's list, so two albums may each hold a deco with the same ID.
    uint32_t ID = 0;
    int32_t SelectItemOrder = 0;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("SelectItemOrder", SelectItemOrder);
    }
    bool operator==(const ZKLocalAlbumDecoData&) const = default;
};

struct ZKLocalAlbumData
{
    uint32_t ID = 0;
    uint32_t EquipCostumeUID = 0;
    uint32_t EquipGuitarUID = 0;
    uint32_t EquipAccessoryUID = 0;
    // The defaulted operator== compares both floats exactly: the smallest change makes two albums
    // unequal, and a NaN makes an album unequal even to itself.
    float AlbumScale = 0.0f;
    float AlbumPosX = 0.0f;
    std::vector<ZKLocalAlbumDecoData> AlbumDecoList;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("EquipCostumeUID", EquipCostumeUID);
        v("EquipGuitarUID", EquipGuitarUID);
        v("EquipAccessoryUID", EquipAccessoryUID);
        v("AlbumScale", AlbumScale);
        v("AlbumPosX", AlbumPosX);
        // The nested list goes over as one value; the visitor has to reach each deco through that
        // element's own Fields.
        v("AlbumDecoList", AlbumDecoList);
    }
    using Decos = ZKSaveList<ZKLocalAlbumDecoData, &ZKLocalAlbumDecoData::ID>;
    // An int to match GetDecoAt, whose valid indexes run from 0 to DecoCount() - 1.
    int DecoCount() const { return static_cast<int>(AlbumDecoList.size()); }
    bool AddDeco(ZKLocalAlbumDecoData deco) { return Decos::Add(AlbumDecoList, std::move(deco)); }
    bool HasDeco(uint32_t id) { return Decos::Has(AlbumDecoList, id); }
    // Points into AlbumDecoList itself, so edits through it change the album. Adding or removing a
    // deco can move the elements, after which the pointer must be fetched again.
    ZKLocalAlbumDecoData* FindDeco(uint32_t id) { return Decos::Find(AlbumDecoList, id); }
    ZKLocalAlbumDecoData* GetDecoAt(int index) { return Decos::GetAt(AlbumDecoList, index); }
    bool RemoveDeco(uint32_t id) { return Decos::Remove(AlbumDecoList, id); }
    bool operator==(const ZKLocalAlbumData&) const = default;
};

struct ZKLocalMailItemData
{
    // Signed, unlike the other ID keys here, and matched by the int32_t parameters of the mail
    // section's lookups.
    int32_t ID = 0;
    int32_t Type = 0;
    int64_t SendTimeSec = 0;
    int64_t LifeTimeSec = 0;
    int32_t Count = 0;
    std::string Text;
    bool IsNewMail = false;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("Type", Type);
        v("SendTimeSec", SendTimeSec);
        v("LifeTimeSec", LifeTimeSec);
        v("Count", Count);
        v("Text", Text);
        v("IsNewMail", IsNewMail);
    }
    bool operator==(const ZKLocalMailItemData&) const = default;
};

struct ZKLocalAvatarItemData
{
    uint32_t ID = 0;
    // The short AddItem of the avatar section stores the caller's current unix seconds here, by
    // position, so this must stay the second member.
    int64_t EarnGlobalUtcDiffTimeSec = 0;
    bool IsNew = false;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("EarnGlobalUtcDiffTimeSec", EarnGlobalUtcDiffTimeSec);
        v("IsNew", IsNew);
    }
    bool operator==(const ZKLocalAvatarItemData&) const = default;
};

struct ZKLocalAvatarCollectionItemData
{
    uint32_t ID = 0;
    bool IsRewardComplete = false;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("IsRewardComplete", IsRewardComplete);
    }
    bool operator==(const ZKLocalAvatarCollectionItemData&) const = default;
};

struct ZKLocalAchievementItemData
{
    // The list key of this element. It has no member named ID, so its section names ZKSaveList
    // with this member directly instead of using ZKLocalItemSection.
    uint32_t AchievenemtUID = 0;
    int32_t DuringIndex = 0;
    int32_t AccumUseValue = 0;
    int32_t DuringValue = 0;
    bool IsNewCanGetReward = false;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("AchievenemtUID", AchievenemtUID);
        v("DuringIndex", DuringIndex);
        v("AccumUseValue", AccumUseValue);
        v("DuringValue", DuringValue);
        v("IsNewCanGetReward", IsNewCanGetReward);
    }
    bool operator==(const ZKLocalAchievementItemData&) const = default;
};

struct ZKLocalSNSItemData
{
    // The list key, 64 bits wide like the section's NextUID counter that supplies new values.
    int64_t UID = 0;
    int32_t Type = 0;
    int64_t TypeValue01 = 0;
    int64_t TypeValue02 = 0;
    int64_t CreatedUtcSec = 0;
    int64_t LikeModifyUtcSec = 0;
    bool IsGetRewarded = false;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("UID", UID);
        v("Type", Type);
        v("TypeValue01", TypeValue01);
        v("TypeValue02", TypeValue02);
        v("CreatedUtcSec", CreatedUtcSec);
        v("LikeModifyUtcSec", LikeModifyUtcSec);
        v("IsGetRewarded", IsGetRewarded);
    }
    bool operator==(const ZKLocalSNSItemData&) const = default;
};

struct ZKLocalWeaponItemData
{
    // The weapon section's AddItem fills these members by position, so reordering them would put
    // values in the wrong place, and types that convert to one another may let it compile.
    uint32_t ID = 0;
    int32_t Count = 0;
    int32_t Level = 0;
    int64_t LastUseUtcTimeSec = 0;
    bool IsNew = false;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("Count", Count);
        v("Level", Level);
        v("LastUseUtcTimeSec", LastUseUtcTimeSec);
        v("IsNew", IsNew);
    }
    bool operator==(const ZKLocalWeaponItemData&) const = default;
};

struct ZKLocalQuestData
{
    int32_t QuestGroupID = 0;
    uint32_t DuringQuestID = 0;
    int32_t QuestValue = 0;
    bool IsComplete = false;
    bool IsNewCanGetReward = false;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("QuestGroupID", QuestGroupID);
        v("DuringQuestID", DuringQuestID);
        v("QuestValue", QuestValue);
        v("IsComplete", IsComplete);
        v("IsNewCanGetReward", IsNewCanGetReward);
    }
    // Starts the same quest over: the group and quest ids stay, as does Unknown, so only progress
    // and the two flags are lost.
    void Reset()
    {
        QuestValue = 0;
        IsComplete = false;
        IsNewCanGetReward = false;
    }
    bool operator==(const ZKLocalQuestData&) const = default;
};

struct ZKLocalItemShopAdsTimeData
{
    // With no member named ID, a list of these needs ZKSaveList with ShopItemID as its key.
    uint32_t ShopItemID = 0;
    int64_t EndAdsWaitTimeSec = 0;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("ShopItemID", ShopItemID);
        v("EndAdsWaitTimeSec", EndAdsWaitTimeSec);
    }
    bool operator==(const ZKLocalItemShopAdsTimeData&) const = default;
};

struct ZKLocalTutorialData
{
    // Holds bare ids instead of elements, so the methods search it with std::find. The order is
    // the order of completion as long as ids enter through AddComplete.
    std::vector<uint32_t> CompleteTutorialIDList;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v) { v("CompleteTutorialIDList", CompleteTutorialIDList); }
    int CompleteTutorialIDCount() const { return static_cast<int>(CompleteTutorialIDList.size()); }
    bool IsComplete(uint32_t id) const;
    bool AddComplete(uint32_t id);
    bool RemoveComplete(uint32_t id);
    // Returns 0 for an index outside the list, so a 0 alone does not tell a stored 0 from a
    // missing entry.
    uint32_t GetCompleteIDAt(int index) const;
    // Empties the list but keeps Unknown, whereas Clear resets both.
    void SetDefault() { CompleteTutorialIDList.clear(); }
    void Clear() { *this = {}; }
    bool operator==(const ZKLocalTutorialData&) const = default;
};

// One section that owns a single list keyed by its elements' ID.
template <class Element> struct ZKLocalItemSection
{
    using Items = ZKSaveList<Element, &Element::ID>;
    // Static, because this template holds no data: sections take only its Items alias and keep
    // their own vector. The alias needs an element member named exactly ID.
    static int Count(const std::vector<Element>& list) { return static_cast<int>(list.size()); }
};

struct ZKLocalPortraitData
{
    // Starts at 0 and is not tied to the list: AddItem does not equip the new portrait, and
    // nothing here checks that this id is held.
    uint32_t EquipID = 0;
    std::vector<ZKLocalPortraitItemData> PortraitItemList;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("EquipID", EquipID);
        v("PortraitItemList", PortraitItemList);
    }
    using Items = ZKLocalItemSection<ZKLocalPortraitItemData>::Items;
    int PortraitItemCount() const { return static_cast<int>(PortraitItemList.size()); }
    // Takes the item by value and moves it into the list call. The result is the list helper's
    // answer, passed on unchanged.
    bool AddItem(ZKLocalPortraitItemData item) { return Items::Add(PortraitItemList, std::move(item)); }
    // The braces build one item, so the call goes to the overload above and does not recurse.
    bool AddItem(uint32_t id, bool isNew) { return AddItem({id, isNew, {}}); }
    bool HasItem(uint32_t id) { return Items::Has(PortraitItemList, id); }
    ZKLocalPortraitItemData* FindItem(uint32_t id) { return Items::Find(PortraitItemList, id); }
    ZKLocalPortraitItemData* GetItemAt(int index) { return Items::GetAt(PortraitItemList, index); }
    // Leaves the section as it is; Clear is the call that empties it.
    void SetDefault() {}
    void Clear() { *this = {}; }
    bool operator==(const ZKLocalPortraitData&) const = default;
};

struct ZKLocalAlbumCollectionData
{
    std::vector<ZKLocalAlbumData> AlbumList;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v) { v("AlbumList", AlbumList); }
    using Items = ZKLocalItemSection<ZKLocalAlbumData>::Items;
    int AlbumCount() const { return static_cast<int>(AlbumList.size()); }
    // Moving the album carries its deco list along without copying each deco.
    bool AddAlbum(ZKLocalAlbumData album) { return Items::Add(AlbumList, std::move(album)); }
    bool HasAlbum(uint32_t id) { return Items::Has(AlbumList, id); }
    ZKLocalAlbumData* FindAlbum(uint32_t id) { return Items::Find(AlbumList, id); }
    ZKLocalAlbumData* GetAlbumAt(int index) { return Items::GetAt(AlbumList, index); }
    void SetDefault() {}
    // Decos live inside their albums, so this destroys them too, and every pointer from FindAlbum
    // or FindDeco ends here.
    void Clear() { *this = {}; }
    bool operator==(const ZKLocalAlbumCollectionData&) const = default;
};

struct ZKLocalMailData
{
    std::vector<ZKLocalMailItemData> MailItemList;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v) { v("MailItemList", MailItemList); }
    using Items = ZKLocalItemSection<ZKLocalMailItemData>::Items;
    int MailCount() const { return static_cast<int>(MailItemList.size()); }
    // Does not choose an id: the caller sets ID first, normally from GetNextMailID, because a
    // default item has ID 0.
    bool AddItem(ZKLocalMailItemData item) { return Items::Add(MailItemList, std::move(item)); }
    bool HasItem(int32_t id) { return Items::Has(MailItemList, id); }
    ZKLocalMailItemData* FindItem(int32_t id) { return Items::Find(MailItemList, id); }
    ZKLocalMailItemData* GetItemAt(int index) { return Items::GetAt(MailItemList, index); }
    // Removing the mail with the largest id frees that id: with 1, 2 and 3 stored, removing 3
    // makes GetNextMailID return 3 again. Don't keep a mail id elsewhere as a lasting reference.
    bool RemoveItem(int32_t id) { return Items::Remove(MailItemList, id); }
    // One above the largest id, counting from 0; stops at the largest id.
    int32_t GetNextMailID() const;
    void SetDefault() {}
    void Clear() { *this = {}; }
    bool operator==(const ZKLocalMailData&) const = default;
};

struct ZKLocalAvatarData
{
    std::vector<ZKLocalAvatarItemData> AvatarItemList;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v) { v("AvatarItemList", AvatarItemList); }
    using Items = ZKLocalItemSection<ZKLocalAvatarItemData>::Items;
    int AvatarItemCount() const { return static_cast<int>(AvatarItemList.size()); }
    // Keeps the item's own time value as given; only the overload below sets it from a clock
    // reading.
    bool AddItem(ZKLocalAvatarItemData item) { return Items::Add(AvatarItemList, std::move(item)); }
    // Stamped with the device's unix seconds, which the caller passes.
    bool AddItem(uint32_t id, bool isNew, int64_t unixNow) { return AddItem({id, unixNow, isNew, {}}); }
    bool HasItem(uint32_t id) { return Items::Has(AvatarItemList, id); }
    ZKLocalAvatarItemData* FindItem(uint32_t id) { return Items::Find(AvatarItemList, id); }
    ZKLocalAvatarItemData* GetItemAt(int index) { return Items::GetAt(AvatarItemList, index); }
    void SetDefault() {}
    void Clear() { *this = {}; }
    bool operator==(const ZKLocalAvatarData&) const = default;
};

struct ZKLocalAvatarCollectionData
{
    std::vector<ZKLocalAvatarCollectionItemData> AvatarCollectionItemList;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v) { v("AvatarCollectionItemList", AvatarCollectionItemList); }
    using Items = ZKLocalItemSection<ZKLocalAvatarCollectionItemData>::Items;
    int AvatarCollectionItemCount() const { return static_cast<int>(AvatarCollectionItemList.size()); }
    bool AddItem(ZKLocalAvatarCollectionItemData item)
    {
        return Items::Add(AvatarCollectionItemList, std::move(item));
    }
    // A new entry starts with its reward not complete. The three braced values can only form an
    // item, so the call picks the item overload and not this one again.
    bool AddItem(uint32_t id) { return AddItem({id, false, {}}); }
    bool HasItem(uint32_t id) { return Items::Has(AvatarCollectionItemList, id); }
    // The way to mark a reward complete: set IsRewardComplete through the returned pointer, after
    // checking it for null.
    ZKLocalAvatarCollectionItemData* FindItem(uint32_t id)
    {
        return Items::Find(AvatarCollectionItemList, id);
    }
    ZKLocalAvatarCollectionItemData* GetItemAt(int index)
    {
        return Items::GetAt(AvatarCollectionItemList, index);
    }
    bool RemoveItem(uint32_t id) { return Items::Remove(AvatarCollectionItemList, id); }
    void SetDefault() {}
    void Clear() { *this = {}; }
    bool operator==(const ZKLocalAvatarCollectionData&) const = default;
};

struct ZKLocalMusicData
{
    std::vector<ZKLocalMusicItemData> MusicItemList;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v) { v("MusicItemList", MusicItemList); }
    using Items = ZKLocalItemSection<ZKLocalMusicItemData>::Items;
    int MusicItemCount() const { return static_cast<int>(MusicItemList.size()); }
    bool AddItem(ZKLocalMusicItemData item) { return Items::Add(MusicItemList, std::move(item)); }
    // Builds the shared portrait layout, so the second value lands in IsNew.
    bool AddItem(uint32_t id, bool isNew) { return AddItem({id, isNew, {}}); }
    bool HasItem(uint32_t id) { return Items::Has(MusicItemList, id); }
    ZKLocalMusicItemData* FindItem(uint32_t id) { return Items::Find(MusicItemList, id); }
    ZKLocalMusicItemData* GetItemAt(int index) { return Items::GetAt(MusicItemList, index); }
    void SetDefault() {}
    void Clear() { *this = {}; }
    bool operator==(const ZKLocalMusicData&) const = default;
};

struct ZKLocalAchievementData
{
    // This section has no add method, so new entries go straight into the list, and the code that
    // adds them must keep AchievenemtUID unique for FindItem to be unambiguous.
    std::vector<ZKLocalAchievementItemData> AchievementDataList;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v) { v("AchievementDataList", AchievementDataList); }
    ZKLocalAchievementItemData* FindItem(uint32_t id)
    {
        // Keyed by AchievenemtUID, so the id passed in is an achievement uid and not a position in
        // the list.
        return ZKSaveList<ZKLocalAchievementItemData, &ZKLocalAchievementItemData::AchievenemtUID>::Find(
            AchievementDataList, id);
    }
    // Drops all progress entries but keeps Unknown, unlike Clear.
    void SetDefault() { AchievementDataList.clear(); }
    void Clear() { *this = {}; }
    bool operator==(const ZKLocalAchievementData&) const = default;
};

struct ZKLocalSNSData
{
    // Saved with the list, so numbering goes on after a reload instead of starting again. It
    // begins at 1, and TakeNextUID also turns a stored 0 into 1.
    int64_t NextUID = 1;
    std::vector<ZKLocalSNSItemData> SNSItemList;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("NextUID", NextUID);
        v("SNSItemList", SNSItemList);
    }
    using Items = ZKSaveList<ZKLocalSNSItemData, &ZKLocalSNSItemData::UID>;
    int SNSCount() const { return static_cast<int>(SNSItemList.size()); }
    // Does not assign a UID: take one with TakeNextUID and put it in the item first, or the item
    // goes in with UID 0.
    bool AddItem(ZKLocalSNSItemData item) { return Items::Add(SNSItemList, std::move(item)); }
    bool HasItem(int64_t uid) { return Items::Has(SNSItemList, uid); }
    ZKLocalSNSItemData* FindItem(int64_t uid) { return Items::Find(SNSItemList, uid); }
    ZKLocalSNSItemData* GetItemAt(int index) { return Items::GetAt(SNSItemList, index); }
    // Each call uses up a number, even if no item is added afterwards; call it once per new item.
    int64_t TakeNextUID();
    void SetDefault() {}
    // Also sets NextUID back to 1, so uids given out before can appear again; this fits only
    // because the list is emptied with it.
    void Clear() { *this = {}; }
    bool operator==(const ZKLocalSNSData&) const = default;
};

struct ZKLocalWeaponData
{
    // Stored apart from the list: adding a weapon does not select it, and nothing here checks that
    // the selected id is held.
    uint32_t SelectWeaponID = 0;
    std::vector<ZKLocalWeaponItemData> WeaponItemList;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("SelectWeaponID", SelectWeaponID);
        v("WeaponItemList", WeaponItemList);
    }
    using Items = ZKLocalItemSection<ZKLocalWeaponItemData>::Items;
    int WeaponItemCount() const { return static_cast<int>(WeaponItemList.size()); }
    bool AddItem(ZKLocalWeaponItemData item) { return Items::Add(WeaponItemList, std::move(item)); }
    // The argument order differs from the member order: AddItem(7, true, 3) stores ID 7, Count 3,
    // Level 0, last use 0 and IsNew true.
    bool AddItem(uint32_t id, bool isNew, int32_t count) { return AddItem({id, count, 0, 0, isNew, {}}); }
    bool HasItem(uint32_t id) { return Items::Has(WeaponItemList, id); }
    ZKLocalWeaponItemData* FindItem(uint32_t id) { return Items::Find(WeaponItemList, id); }
    ZKLocalWeaponItemData* GetItemAt(int index) { return Items::GetAt(WeaponItemList, index); }
    void SetDefault() {}
    void Clear() { *this = {}; }
    bool operator==(const ZKLocalWeaponData&) const = default;
};

struct ZKLocalEmotionData
{
    // One entry per slot, the index being the slot number. It starts empty, and SetEquipIDAt only
    // replaces entries, so the slots must be put in directly or come from a loaded save.
    std::vector<uint32_t> EquipIDList;
    std::vector<ZKLocalEmotionItemData> EmotionItemList;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("EquipIDList", EquipIDList);
        v("EmotionItemList", EmotionItemList);
    }
    using Items = ZKLocalItemSection<ZKLocalEmotionItemData>::Items;
    int EmotionItemCount() const { return static_cast<int>(EmotionItemList.size()); }
    bool AddItem(ZKLocalEmotionItemData item) { return Items::Add(EmotionItemList, std::move(item)); }
    bool AddItem(uint32_t id, bool isNew) { return AddItem({id, isNew, {}}); }
    bool HasItem(uint32_t id) { return Items::Has(EmotionItemList, id); }
    ZKLocalEmotionItemData* FindItem(uint32_t id) { return Items::Find(EmotionItemList, id); }
    ZKLocalEmotionItemData* GetItemAt(int index) { return Items::GetAt(EmotionItemList, index); }
    // Looks through the slots and not the held items, so an id can be equipped without being in
    // EmotionItemList.
    bool IsEquipped(uint32_t id) const;
    // Returns 0 both for a slot out of range and for a slot that holds 0.
    uint32_t GetEquipIDAt(int slot) const;
    // Never adds a slot; false when the slot is out of range or holds the id.
    bool SetEquipIDAt(int slot, uint32_t id);
    // Returns a copy, so changing it does not alter the slots; use SetEquipIDAt for that.
    std::vector<uint32_t> GetEquipIDList() const { return EquipIDList; }
    void SetDefault() {}
    // Removes the slots as well as the items, after which SetEquipIDAt returns false for every
    // slot until the list is filled again.
    void Clear() { *this = {}; }
    bool operator==(const ZKLocalEmotionData&) const = default;
};

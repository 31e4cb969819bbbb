// What the player owns and has chosen: avatar items, music, emotions, the
// chocolate avatars, the current album's outfit and the profile.

#include "ZKContentsRules.h"

#include "ZKContentsTables.h"
#include "ZKGameConstants.h"

#include <algorithm>

using namespace ZKContentsTables;

namespace
{
// Shared by avatar items and music, whose entries both carry IsNew. Null means the lookup found no
// entry, and it ends the call just as an already cleared mark does. Save runs only when the mark
// really changes, so screens may call this repeatedly without extra writes.
template <class Entry> bool ClearNew(Entry* entry)
{
    if (!entry || !entry->IsNew)
        return false;
    entry->IsNew = false;
    ZKContentsRules::Save();
    return true;
}

// Finds the player's own record of the selected album, which holds outfit and view, whereas
// CurrentAlbumRow finds the table row. The result may be null, so every caller tests it before
// use.
ZKLocalAlbumData* CurrentAlbumRecord()
{
    ZKLocalData_Account& a = ZKContentsRules::Account();
    return a.AlbumCollectionData.FindAlbum(a.UserData.CurrAlbumUID);
}

// Skips the write and the Save when the value is the same, so choosing the current option again
// costs nothing.
template <class Value> void SetAndSaveIfChanged(Value& field, Value value)
{
    if (field == value)
        return;
    field = value;
    ZKContentsRules::Save();
}

bool IsChocoShopAvatar(const ZKItemData& item)
{
    return item.IsAvatar() && item.GetterOwnType() == ZKGetterOwnType::Shop &&
           item.BuyPriceType() == ZKBuyPriceType::Chocolate && item.BuyPrice() > 0;
}

// Walks the item table and lets pick narrow the chocolate shop avatars. A UID already on the list
// is passed over, so repeated calls add no duplicates and return false. Save runs once after the
// loop, however many were added.
template <class Pick> bool UnlockChocoAvatars(Pick pick)
{
    ZKItemCategory* items = Items();
    if (!items)
        return false;
    auto& list = ZKContentsRules::Account().OnlyClientData.NewChocoLockOpenAvatarIDList;
    bool added = false;
    for (const ZKItemData* item : items->GetAvatarItemList())
        if (IsChocoShopAvatar(*item) && pick(*item) &&
            std::find(list.begin(), list.end(), item->UID) == list.end())
        {
            list.push_back(item->UID);
            added = true;
        }
    if (added)
        ZKContentsRules::Save();
    return added;
}
} // namespace

bool ZKContentsRules::HasAvatarItem(uint32_t uid)
{
    return Account().AvatarData.HasItem(uid);
}

bool ZKContentsRules::HasMusic(uint32_t uid)
{
    return Account().MusicData.HasItem(uid);
}

bool ZKContentsRules::IsEmotionEquipped(uint32_t uid)
{
    return Account().EmotionData.IsEquipped(uid);
}

// UID 0 stands for no item and is answered without a lookup. An item the player does not hold is
// not new either.
bool ZKContentsRules::IsAvatarItemNew(uint32_t uid)
{
    const ZKLocalAvatarItemData* entry = uid == 0 ? nullptr : Account().AvatarData.FindItem(uid);
    return entry && entry->IsNew;
}

void ZKContentsRules::ClearAvatarItemNew(uint32_t uid)
{
    ClearNew(Account().AvatarData.FindItem(uid));
}

bool ZKContentsRules::IsMusicNew(uint32_t uid)
{
    const ZKLocalMusicItemData* entry = uid == 0 ? nullptr : Account().MusicData.FindItem(uid);
    return entry && entry->IsNew;
}

void ZKContentsRules::ClearMusicNew(uint32_t uid)
{
    ClearNew(Account().MusicData.FindItem(uid));
}

bool ZKContentsRules::HasNewMusic()
{
    const auto& list = Account().MusicData.MusicItemList;
    return std::any_of(list.begin(), list.end(), [](const ZKLocalMusicItemData& m) { return m.IsNew; });
}

// Two sources can light the mark: held items still flagged new, and unlocked chocolate avatars the
// player can afford now. Both must fit the current album's avatar state, so a standing costume
// does not show while a sitting album is selected.
bool ZKContentsRules::HasNewAvatarOfType(ZKItemType itemType)
{
    const auto state = static_cast<ZKAvatarStateType>(GetCurrentAlbumAvatarState());
    auto matches = [&](const ZKItemData* item)
    { return item && item->itemType() == itemType && item->GetAvatarState() == state; };
    for (const ZKLocalAvatarItemData& held : Account().AvatarData.AvatarItemList)
        if (held.IsNew && matches(Item(held.ID)))
            return true;
    for (uint32_t uid : Account().OnlyClientData.NewChocoLockOpenAvatarIDList)
        if (matches(Item(uid)) && IsNewAffordableChocoAvatar(uid))
            return true;
    return false;
}

// The balance may equal the price: with a price of 50, holding 50 chocolate is enough and 49 is
// not.
bool ZKContentsRules::IsNewAffordableChocoAvatar(uint32_t uid)
{
    const ZKItemData* item = Item(uid);
    return item && IsChocoUnlockedAvatar(uid) && Account().UserData.Chocolate >= item->BuyPrice();
}

// The level must match exactly. Level 12 unlocks items whose value is 12 but not those at 11, so a
// jump over several levels needs one call for each. Items tied to a collection are left to
// UnlockChocoAvatarsOfCollection.
bool ZKContentsRules::UnlockChocoAvatarsAtLevel(int32_t level)
{
    return UnlockChocoAvatars([level](const ZKItemData& item)
                              { return item.GetterOwnValue() == level && item.LockCollecionUID() == 0; });
}

// Expects a nonzero collection. Passing 0 would match the items tied to no collection and unlock
// them whatever their level.
bool ZKContentsRules::UnlockChocoAvatarsOfCollection(uint32_t collectionUID)
{
    return UnlockChocoAvatars([collectionUID](const ZKItemData& item)
                              { return item.LockCollecionUID() == collectionUID; });
}

bool ZKContentsRules::IsChocoUnlockedAvatar(uint32_t uid)
{
    const auto& list = Account().OnlyClientData.NewChocoLockOpenAvatarIDList;
    return std::find(list.begin(), list.end(), uid) != list.end();
}

// Beyond the unlock and the balance, a standing avatar also needs an album opened past index 0.
// LastOpenAlbumIndex is a callback that may be unset, and then standing avatars cannot be bought.
bool ZKContentsRules::CanBuyChocoAvatar(uint32_t uid)
{
    const ZKItemData* item = Item(uid);
    if (!item || !IsChocoUnlockedAvatar(uid) || Account().UserData.Chocolate < item->BuyPrice())
        return false;
    if (item->GetAvatarState() != ZKAvatarStateType::Stand)
        return true;
    const auto& lastOpen = Context().LastOpenAlbumIndex;
    return lastOpen && lastOpen() > 0;
}

// Call this while the chocolate is still in the account. With a price of 50 and a balance of 60,
// paying first leaves 10, CanBuyChocoAvatar fails and the mark stays on the list.
void ZKContentsRules::ConsumeChocoUnlockMark(uint32_t uid)
{
    if (!CanBuyChocoAvatar(uid))
        return;
    auto& list = Account().OnlyClientData.NewChocoLockOpenAvatarIDList;
    list.erase(std::remove(list.begin(), list.end(), uid), list.end());
    Save();
}

uint32_t ZKContentsRules::GetCurrentAlbumUID()
{
    return Account().UserData.CurrAlbumUID;
}

namespace
{
const ZKAlbumData* CurrentAlbumRow()
{
    const ZKAlbumDataCategory* albums = Albums();
    return albums ? albums->GetAlbumDataByUID(ZKContentsRules::GetCurrentAlbumUID()) : nullptr;
}

// A missing record gives empty equips, so callers need no null test. The braces fill the struct by
// position: costume, guitar, accessory.
ZKContentsRules::AlbumEquips EquipsOf(const ZKLocalAlbumData* record)
{
    if (!record)
        return {};
    return {record->EquipCostumeUID, record->EquipGuitarUID, record->EquipAccessoryUID};
}
} // namespace

// Returns -1 when the album table is not available, since 0 would look like a real position.
int32_t ZKContentsRules::GetCurrentAlbumIndex()
{
    const ZKAlbumDataCategory* albums = Albums();
    return albums ? albums->GetAlbumDataIndexByAlbumID(GetCurrentAlbumUID()) : -1;
}

// An album the table does not know shows the sitting avatar.
int32_t ZKContentsRules::GetCurrentAlbumAvatarState()
{
    const ZKAlbumData* album = CurrentAlbumRow();
    return album ? static_cast<int32_t>(album->UseAvatarStateType) : 0;
}

int32_t ZKContentsRules::GetCurrentAlbumSkinType()
{
    const ZKAlbumData* album = CurrentAlbumRow();
    return album ? static_cast<int32_t>(album->UseAvatarSkinType) : 0;
}

ZKContentsRules::AlbumEquips ZKContentsRules::GetCurrentAlbumEquips()
{
    return EquipsOf(CurrentAlbumRecord());
}

// Reads the outfit from the first standing or first sitting album, whichever album is selected
// now. Any state other than Stand takes the sitting one.
ZKContentsRules::AlbumEquips ZKContentsRules::GetStateAlbumEquips(int32_t avatarState)
{
    const uint32_t album = avatarState == static_cast<int32_t>(ZKAvatarStateType::Stand)
                               ? ZKGameConstants::Table.FirstStandAlbumUID
                               : ZKGameConstants::Table.FirstSitAlbumUID;
    return EquipsOf(Account().AlbumCollectionData.FindAlbum(album));
}

// Changes the record in memory without calling Save, unlike the outfit setters below.
void ZKContentsRules::SetAlbumView(float scale, float x)
{
    if (ZKLocalAlbumData* record = CurrentAlbumRecord())
    {
        record->AlbumScale = scale;
        record->AlbumPosX = x;
    }
}

// Both outputs are written in every case. A scale of 0 can mean there is no record, so test it
// before using it as a size.
void ZKContentsRules::GetAlbumView(float& scale, float& x)
{
    const ZKLocalAlbumData* record = CurrentAlbumRecord();
    scale = record ? record->AlbumScale : 0.0f;
    x = record ? record->AlbumPosX : 0.0f;
}

// Uses the same type and state match as HasNewAvatarOfType, but touches held items only. Unlocked
// chocolate avatars keep their mark, so HasNewAvatarOfType may still return true afterwards. One
// Save covers all cleared items.
void ZKContentsRules::ClearAvatarNewMarksOfType(ZKItemType itemType)
{
    const auto state = static_cast<ZKAvatarStateType>(GetCurrentAlbumAvatarState());
    bool cleared = false;
    for (ZKLocalAvatarItemData& held : Account().AvatarData.AvatarItemList)
    {
        const ZKItemData* item = Item(held.ID);
        if (held.IsNew && item && item->itemType() == itemType && item->GetAvatarState() == state)
        {
            held.IsNew = false;
            cleared = true;
        }
    }
    if (cleared)
        Save();
}

// Returns the collection UID only when the item belongs to one and HasAvatarCollection confirms
// it. The 0 covers unknown items, non-avatars, items without a collection and unfinished
// collections alike.
uint32_t ZKContentsRules::GetCompletedCollectionOfItem(uint32_t uid)
{
    const ZKItemData* item = Item(uid);
    if (!item || !item->IsAvatar() || item->CollectionUID() == 0 ||
        !HasAvatarCollection(item->CollectionUID()))
        return 0;
    return item->CollectionUID();
}

// Counts held items that the table sells for chocolate; no purchase record is consulted. Other
// item types, such as accessories, are ignored. The outputs are reset first, so earlier totals do
// not carry over.
void ZKContentsRules::CountChocoBoughtAvatars(int32_t& guitars, int32_t& costumes)
{
    guitars = 0;
    costumes = 0;
    for (const ZKLocalAvatarItemData& held : Account().AvatarData.AvatarItemList)
    {
        const ZKItemData* item = Item(held.ID);
        if (!item || !IsChocoShopAvatar(*item))
            continue;
        if (item->itemType() == ZKItemType::Guitar)
            ++guitars;
        else if (item->itemType() == ZKItemType::Costume)
            ++costumes;
    }
}

// UID 0 is refused because it would otherwise match a slot that holds 0.
bool ZKContentsRules::IsEquippedInCurrentAlbum(uint32_t uid)
{
    const ZKLocalAlbumData* record = CurrentAlbumRecord();
    return record && uid != 0 &&
           (record->EquipCostumeUID == uid || record->EquipGuitarUID == uid ||
            record->EquipAccessoryUID == uid);
}

// Stores the UID without checking ownership or item type, so the caller must have done that.
// Without an album record nothing changes and nothing is saved.
void ZKContentsRules::SetAlbumCostume(uint32_t uid)
{
    if (ZKLocalAlbumData* record = CurrentAlbumRecord())
    {
        record->EquipCostumeUID = uid;
        Save();
    }
}

void ZKContentsRules::SetAlbumGuitar(uint32_t uid)
{
    if (ZKLocalAlbumData* record = CurrentAlbumRecord())
    {
        record->EquipGuitarUID = uid;
        Save();
    }
}

void ZKContentsRules::SetAlbumAccessory(uint32_t uid)
{
    if (ZKLocalAlbumData* record = CurrentAlbumRecord())
    {
        record->EquipAccessoryUID = uid;
        Save();
    }
}

uint32_t ZKContentsRules::GetSelectedWeaponID()
{
    return Account().WeaponData.SelectWeaponID;
}

// Only sets the value in memory; unlike the portrait setter it does not call Save.
void ZKContentsRules::SetSelectedWeaponID(uint32_t uid)
{
    Account().WeaponData.SelectWeaponID = uid;
}

uint32_t ZKContentsRules::GetEquippedPortraitID()
{
    return Account().PortraitData.EquipID;
}

void ZKContentsRules::SetEquippedPortraitID(uint32_t uid)
{
    SetAndSaveIfChanged(Account().PortraitData.EquipID, uid);
}

uint32_t ZKContentsRules::GetEquippedEmotionID(int32_t slot)
{
    return Account().EmotionData.GetEquipIDAt(slot);
}

// SetEquipIDAt decides whether the slot takes the emotion, and Save follows only when it reports
// true.
void ZKContentsRules::SetEquippedEmotionID(int32_t slot, uint32_t uid)
{
    if (Account().EmotionData.SetEquipIDAt(slot, uid))
        Save();
}

int32_t ZKContentsRules::GetMusicPlayOption()
{
    return Account().OnlyClientData.CurrMusicOption;
}

void ZKContentsRules::SetMusicPlayOption(int32_t option)
{
    SetAndSaveIfChanged(Account().OnlyClientData.CurrMusicOption, option);
}

uint32_t ZKContentsRules::GetCurrentMusicID()
{
    return Account().OnlyClientData.CurrMusicItemID;
}

void ZKContentsRules::SetCurrentMusicID(uint32_t uid)
{
    SetAndSaveIfChanged(Account().OnlyClientData.CurrMusicItemID, uid);
}

bool ZKContentsRules::IsInMusicPlayList(uint32_t uid)
{
    const auto& list = Account().OnlyClientData.UseMusicItemIDList;
    return std::find(list.begin(), list.end(), uid) != list.end();
}

// New tracks go to the end, and each UID is added only once, which lets RemoveFromMusicPlayList
// erase a single match.
void ZKContentsRules::AddToMusicPlayList(uint32_t uid)
{
    if (IsInMusicPlayList(uid))
        return;
    Account().OnlyClientData.UseMusicItemIDList.push_back(uid);
    Save();
}

// With tracks 5 and 8 listed, removing 5 leaves 8, and removing 8 after that does nothing. A UID
// that is not listed is ignored as well.
void ZKContentsRules::RemoveFromMusicPlayList(uint32_t uid)
{
    auto& list = Account().OnlyClientData.UseMusicItemIDList;
    const auto it = std::find(list.begin(), list.end(), uid);
    // The play list never empties this way.
    if (it == list.end() || list.size() <= 1)
        return;
    list.erase(it);
    Save();
}

/*
 * Works straight on the account save: a handler checks the request against the save and the
 * tables, and a refusal comes before it has changed anything. A request that passes changes the
 * save, marks the account dirty and fills the response. The handlers keep no state of their own;
 * Register binds them to the processor, and the frame brings in request, response and save.
 */
#include "ZKCollectionHandlers.h"

#include "ZKICollectionRules.h"
#include "ZKLocalDataManager.h"
#include "ZKLocalRequestProcessor.h"

#include "engine/Log.h"

#include <string>

namespace
{
using Kind = ZKRequestKind;

// Null when the save has no entry for the current album, so the caller has to test it.
ZKLocalAlbumData* CurrentAlbum(ZKLocalData_Account& account)
{
    return account.AlbumCollectionData.FindAlbum(account.UserData.CurrAlbumUID);
}

// The three equip kinds differ in the item type and the album's field.
template <Kind K>
void Equip(ZKRequestFrame<K>& frame, ZKICollectionRules& rules, ZKItemType type,
           uint32_t ZKLocalAlbumData::*slot)
{
    using E = typename ZKResponseOfKind<K>::Error;
    const uint32_t uid = frame.GetRequest().ItemID;
    auto& data = frame.Processor().Data();
    auto& account = data.Account;
    const auto item = rules.FindAvatarItem(uid);
    // The uid must be owned and of the type this request kind handles: a guitar sent as a costume
    // is refused even when the player owns it.
    if (!item || item->Type != type || !account.AvatarData.HasItem(uid))
        return frame.Refuse(E::CantEquipable);
    ZKLocalAlbumData* album = CurrentAlbum(account);
    // A missing album skips this test and is refused below, so the slots are not read through a
    // null pointer.
    if (album &&
        (album->EquipCostumeUID == uid || album->EquipGuitarUID == uid || album->EquipAccessoryUID == uid))
        return frame.Refuse(E::AlreadyEquip);
    const auto row = rules.FindAlbum(account.UserData.CurrAlbumUID);
    // Without its album the look has nowhere to go.
    if (!album || !row || row->AvatarState != item->AvatarState)
        return frame.Refuse(E::CantEquipable);
    // The result of FindItem is used untested because HasItem has already passed above.
    account.AvatarData.FindItem(uid)->IsNew = false;
    // The member pointer from Register picks the one field to write; the other two slots keep
    // their items.
    album->*slot = uid;
    data.MarkAccountDirty();
    frame.GetResponse().ItemID = uid;
}

void ChangeAlbum(ZKRequestFrame<Kind::ChangeAlbum>& frame, ZKICollectionRules& rules)
{
    using E = ZKChangeAlbumResponse::Error;
    const uint32_t uid = frame.GetRequest().AlbumUID;
    auto& data = frame.Processor().Data();
    auto& user = data.Account.UserData;
    const auto next = rules.FindAlbum(uid);
    // An album the table does not know would leave the save naming none.
    if (uid == user.CurrAlbumUID || !next)
        return frame.Refuse(E::DataError);
    // Looked up before CurrAlbumUID is overwritten, since the direction below compares the old
    // album with the new one.
    const auto old = rules.FindAlbum(user.CurrAlbumUID);
    user.CurrAlbumUID = uid;
    data.MarkAccountDirty();
    auto& r = frame.GetResponse();
    r.AlbumUID = uid;
    // An old album the table lacks counts as index -1, so a move to index 0 is still forward. From
    // index 2 to 1 the test is 2 < 1, which is not forward.
    r.IsForward = (old ? old->Index : -1) < next->Index;
}

void BuyAlbumDeco(ZKRequestFrame<Kind::BuyAlbumDeco>& frame, ZKICollectionRules& rules)
{
    using E = ZKBuyAlbumDecoResponse::Error;
    const auto& q = frame.GetRequest();
    auto& r = frame.GetResponse();
    auto& processor = frame.Processor();
    auto& data = processor.Data();
    auto& account = data.Account;
    const auto price = rules.DecoPrice(q.AlbumID, q.DecoID);
    const auto row = rules.FindAlbum(q.AlbumID);
    if (!price || !row)
        return frame.Refuse(E::DataError);
    // Tested before the album itself, so a decoration already placed answers IsNotEnoughStar when
    // the stars are short and DataError otherwise.
    if (rules.FreeDecoStars() < *price)
        return frame.Refuse(E::IsNotEnoughStar);
    ZKLocalAlbumData* album = account.AlbumCollectionData.FindAlbum(q.AlbumID);
    // Only the current album takes decorations, and each just once; a repeat would also inflate
    // the count that completes the album.
    if (q.AlbumID != account.UserData.CurrAlbumUID || !album || album->HasDeco(q.DecoID))
        return frame.Refuse(E::DataError);
    album->AddDeco({q.DecoID, 0, {}});
    r.NextAlbumUID = 0;
    // The count includes the decoration just added: with 4 of 5 placed, this purchase makes 5 and
    // completes the album.
    if (album->DecoCount() == row->DecoCount)
    {
        r.IsAlbumComplete = true;
        r.Reward = processor.GrantRewardDrop(row->CompleteRewardUID, true, false);
        // Only reported to the caller; the current album stays until a ChangeAlbum request. It is
        // 0 after the last album too, so IsAlbumComplete is what tells completion.
        r.NextAlbumUID = row->NextAlbumUID;
        r.NewSNSPost = rules.AddSNSPost(ZKSNSPostType::AlbumDeco, row->Index, 0);
    }
    rules.AddAlbumDecoUseStars(*price);
    rules.AddAchievementProgress(ZKAchievementType::DecoCollect, 1);
    data.MarkAccountDirty();
    r.AlbumID = q.AlbumID;
    r.UseStar = *price;
    r.DecoID = q.DecoID;
    r.SelectItemOrder = 0;
}

void AvatarCollectionReward(ZKRequestFrame<Kind::GetAvatarCollectionReward>& frame, ZKICollectionRules& rules)
{
    const uint32_t id = frame.GetRequest().CollectionID;
    auto& processor = frame.Processor();
    auto& data = processor.Data();
    ZKLocalAvatarCollectionItemData* entry = data.Account.AvatarCollectionData.FindItem(id);
    // A collection has no entry in the save until it is complete, so null and already rewarded are
    // separate cases, told apart only in the log.
    if (!entry || entry->IsRewardComplete)
    {
        engine::Log::Warning("GetAvatarCollectionReward refused: collection " + std::to_string(id) +
                             (entry ? " was rewarded" : " is not complete"));
        return frame.Refuse();
    }
    auto& r = frame.GetResponse();
    r.Reward = processor.GrantRewardDrop(rules.CollectionRewardID(id), true, false);
    // This flag makes a second request for the same collection end in the refusal above.
    entry->IsRewardComplete = true;
    data.MarkAccountDirty();
    r.CollectionID = id;
}
} // namespace

void ZKCollectionHandlers::Register(ZKLocalRequestProcessor& processor, ZKICollectionRules& rules)
{
    // The handlers capture the rules by reference, so the rules must outlive the processor's use
    // of them.
    processor.Register<Kind::EquipCharacterCostume>(
        [&rules](ZKRequestFrame<Kind::EquipCharacterCostume>& f)
        { Equip(f, rules, ZKItemType::Costume, &ZKLocalAlbumData::EquipCostumeUID); });
    processor.Register<Kind::EquipCharacterGuitar>(
        [&rules](ZKRequestFrame<Kind::EquipCharacterGuitar>& f)
        { Equip(f, rules, ZKItemType::Guitar, &ZKLocalAlbumData::EquipGuitarUID); });
    processor.Register<Kind::EquipCharacterAccessory>(
        [&rules](ZKRequestFrame<Kind::EquipCharacterAccessory>& f)
        { Equip(f, rules, ZKItemType::Accessory, &ZKLocalAlbumData::EquipAccessoryUID); });
    processor.Register<Kind::ChangeAlbum>([&rules](ZKRequestFrame<Kind::ChangeAlbum>& f)
                                          { ChangeAlbum(f, rules); });
    processor.Register<Kind::BuyAlbumDeco>([&rules](ZKRequestFrame<Kind::BuyAlbumDeco>& f)
                                           { BuyAlbumDeco(f, rules); });
    processor.Register<Kind::GetAvatarCollectionReward>(
        [&rules](ZKRequestFrame<Kind::GetAvatarCollectionReward>& f) { AvatarCollectionReward(f, rules); });
}
